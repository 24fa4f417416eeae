// What the quad and flat-pack families (QFP, BQFP, CQFP, CFP) and the J-lead, castellated and tab
// families (SOICJ, PLCCsq, LeadlessCC, DPAK, SOT89) do alike: the fillet step that also gives the
// footprint its density letter, the J-lead fillet goals, the pin-1 location codes and the page
// texts they share. Their batch columns are in batch/controllers/FamilyColumns.h, the pad ring of
// the four-sided ones in families/kits/quad/QuadDrawing.h.
//
// Lengths are millimetres as long double.
#pragma once

#include <cstdint>
#include <string>

#include "core/FamilyGenerator.h"
#include "core/Ipc7351.h"

namespace tessaly {

// ---- Solder fillet goals ----

// J leads (SOICJ, PLCCsq): toe, heel, side per density level. The family's own equations say which
// span each goal enters.
inline constexpr TFilletGoalTable JLeadFilletGoals = {{
    {0.10L, 0.55L, 0.05L},
    {0.00L, 0.35L, 0.03L},
    {-0.10L, 0.15L, 0.01L},
}};

// When the fillet step gives the footprint its density letter.
enum TDensityLetterRule {
    eDensityLetter_Always,     // whatever the fillet switch says (QFP, BQFP, CQFP, PLCCsq)
    eDensityLetter_WithGoals,  // only while the goals come from the table (CFP, SOT89)
};

// The fillet step (GetState_FilletValues) of these families: while the footprint record's
// CalculateFootprintValuesFromFillets is set, row DensityLevel of Table becomes the package
// record's JTmin, JHmin, JSmin; Letter (the footprint record's density letter, which ends the
// footprint name) becomes "M", "N" or "L" as Rule says. A level outside 0..2 is refused through the
// generator's messages ("Invalid quantity <level> in field DensityLevel", code 0) and changes
// nothing: false. True otherwise. The SOT families and SODFL take their goals so too, and set
// their prefix after it.
bool TakeFilletGoals(TFootprintGenerator& Generator, const TFilletGoalTable& Table, int32_t DensityLevel,
                     std::string& Letter, TDensityLetterRule Rule = eDensityLetter_Always);

// ---- Pin 1 ----

// Where pin 1 lies, as the footprint record's Pin1 holds it. With "S2" or "S" pin 1 is the top pad
// of the left column; with "C1" or "C" the pad at the centre of the top row (for an even count, the
// one just left of the centre line).
inline constexpr char cPin1_SideOfD[] = "S2";    // QFP, LeadlessCC
inline constexpr char cPin1_CentreOfE[] = "C1";  // QFP, LeadlessCC
inline constexpr char cPin1_Side[] = "S";        // BQFP, CQFP, PLCCsq
inline constexpr char cPin1_Centre[] = "C";      // BQFP, CQFP, PLCCsq

// ---- Wizard pages ----

// The package pages most of these families open with, and the component tolerance page in its two
// wordings; captions after the family's prefix. The rest are FamilyGenerator.h's cPage_... texts.
inline constexpr TPageText cPage_PackageOverallDimensions = {"Package Overall Dimensions",
                                                             "Enter the required package values."};
inline constexpr TPageText cPage_PackagePinDimensions = {"Package Pin Dimensions",
                                                         "Enter the required package values."};
inline constexpr TPageText cPage_ComponentTolerances = {"Component Tolerances",
                                                        "Enter the required package values."};
inline constexpr TPageText cPage_ComponentToleranceValues = {
    "Component Tolerances", "Enter the required component tolerance values."};

}  // namespace tessaly
