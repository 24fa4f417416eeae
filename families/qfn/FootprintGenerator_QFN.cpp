/*
 * Specialises the quad no-lead generator for QFN. The constructor hands the base fresh QFN
 * records, the family name and a sample footprint name. The overrides supply the fillet goals, the
 * columns behind each pad dimension, the pull-back name mark, the pair readings for the column
 * reference, the value checks and the 3D model parameters. The base owns both records, which are
 * reached through PackageDef and FootprintDef, and it calls these overrides as it works.
 */
#include "families/qfn/FootprintGenerator_QFN.h"

#include <QImage>

#include "core/FootprintUtilities.h"
#include "core/Ipc7351.h"
#include "core/RunModeler.h"
#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

// A pull-back package: either bound of the pull-back other than 0, each taken by itself. The
// pull-back enters no land; it only marks the name and the description.
const TChainTest<TQFNPackageDefinition> cPullbackLeads{
    {"`L1min` or `L1max` other than 0, either by itself",
     "pull-back leads: \"P\" begins the name and the description"},
    [](const TQFNPackageDefinition& Pkg) { return Pkg.L1min != 0 || Pkg.L1max != 0; }};

// The pads' width from the lead width and the side goal; their length from the spans of the body
// and the leads, the toe and heel goals, and the thermal pad that may shorten them.
constexpr std::string_view cPadWidthColumns[] = {"Bmin", "Bmax", "JSmin", "F", "P"};
constexpr std::string_view cPadLengthColumns[] = {"Emin",  "Emax",  "Dmin",  "Dmax", "Lmin",
                                                  "Lmax",  "JTmin", "JHmin", "F",    "P",
                                                  "E2min", "E2max", "D2min", "D2max"};

}  // namespace

// The base constructor has already loaded or reset both records by the time the body runs, so the
// pages are created from filled records.
TFootprintGenerator_QFN::TFootprintGenerator_QFN(const std::string& ADefsPrefix,
                                                 const host::HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TQuadNoLeadGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::make_unique<TQFNPackageDefinition>(),
                           std::make_unique<TQFNFootprintDefinition>(), AStoreMode, "QFN", "QFN127P600-8N") {
    // Last: the first page runs the chain on the records as they now are.
    if (CreateFrames) CreatePages("QFN");
}

std::string TFootprintGenerator_QFN::GetGeneratorName() { return "QFN"; }

std::string TFootprintGenerator_QFN::GetGeneratorDescription() { return "Quad Flat No-Lead"; }

std::string TFootprintGenerator_QFN::GetIncludedPackages() { return "QFN, LLP"; }

std::unique_ptr<QImage> TFootprintGenerator_QFN::GetState_PackageBitmap() {
    return LoadPackageBitmap("QFN_PACKAGE_BITMAP");
}

// The level is tested before anything is written, so a false return leaves the goals, the prefix
// and the density letter as they were. With the fillet switch off, the stored JT, JH and JS values
// are kept, but the prefix and the letter are still set.
bool TFootprintGenerator_QFN::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyFilletGoals(*PackageDef(), NoLeadFilletGoals, DensityLevel);
    SetPrefix("QFN");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

// The goals are read back from the package record, so they are whatever ApplyFilletGoals or the
// batch last wrote there.
TQuadNoLeadGenerator::TLandGoals TFootprintGenerator_QFN::LandGoals() const {
    const TQFNPackageDefinition& Pkg = *PackageDef();
    return {Pkg.JTmin, Pkg.JHmin, Pkg.JSmin};
}

// Both column lists are namespace-scope constant arrays, so the views returned stay valid after
// the call.
TQuadNoLeadGenerator::TPadColumns TFootprintGenerator_QFN::PadColumns() const {
    return {cPadWidthColumns, cPadLengthColumns};
}

// Example: L1min 0.05 with L1max 0 and the prefix "QFN" gives "PQFN". Both bounds 0 return the
// prefix unchanged.
std::string TFootprintGenerator_QFN::NamePrefix() const {
    const TQFNPackageDefinition& Pkg = *PackageDef();
    return (cPullbackLeads(Pkg) ? "P" : "") + Prefix();
}

std::vector<TChainTestText> TFootprintGenerator_QFN::ChainTests() const { return {cPullbackLeads}; }

// Each entry names two columns, the kind of reading and the text shown in the column reference.
// The last three entries are predefined and used as they are.
std::vector<TPairReading> TFootprintGenerator_QFN::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span ZE and the heel "
         "spacing that GE starts from; where the row gives the land spans (ZE, ZD, GE, GD, Y), the pair "
         "is read only as its mean, for the name and description"},
        {"Dmin", "Dmax", eCompared,
         "`Dmin` is read on its own beside the tolerance of D, for the outer land span ZD and the heel "
         "spacing that GD starts from; where the row gives the land spans, the pair is read only as its "
         "mean, "
         "for the name and description"},
        {"Lmin", "Lmax", eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the heel spacings that GE and GD start "
         "from"},
        cNoLeadLeadWidthPair,
        cQuadThermalWidthPair,
        cQuadThermalLengthPair,
    };
}

// The package record is checked first, then the quad rules run on the same checker. The result is
// whether that checker passed both.
bool TFootprintGenerator_QFN::CheckPackageValues() {
    TValueChecks Checks(*this);
    Checks.PackageRecord(*PackageDef());
    CheckQuadPackageValues(Checks);
    return Checks.Passed();
}

// Tolerance pairs enter the model as their means, so Lmin 0.35 and Lmax 0.75 give a lead length of
// 0.55. The body width and length come from the footprint record, not the package. Pin 1 at "C1"
// gives mark location 5, and any other value gives 0.
std::string TFootprintGenerator_QFN::GetModelParameters() {
    const TQFNPackageDefinition& Pkg = *PackageDef();
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_ChamferCorner, Pkg.CH)
        .Length(cStepParameter_ThermalWidth, Mean(Pkg.E2min, Pkg.E2max))
        .Length(cStepParameter_ThermalLength, Mean(Pkg.D2min, Pkg.D2max))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_PinHeight, Mean(Pkg.Cmin, Pkg.Cmax))
        .Length(cStepParameter_PitchE, Pkg.PitchE)
        .Length(cStepParameter_PitchD, Pkg.PitchD)
        .Integer(cStepParameter_PinCountE, Pkg.NEref)
        .Integer(cStepParameter_PinCountD, Pkg.NDref)
        .Integer(cStepParameter_MarkLocation, Fp.Pin1 == "C1" ? 5 : 0)
        .Str();
}

}  // namespace tessaly
