// The generator of the quad flat no-lead packages, which QFN and its pull-back sibling PQFN share:
// the calculation chain in its order, the footprint name and description, and the drawing (pads on
// four sides numbered counter-clockwise, the pin-1 dot, power and ground bars, the thermal pad with
// its vias, silkscreen corner marks, courtyard, assembly outline and 3D body, the corners chamfered
// when the body's are). What differs stays with the family: its records' own values, its fillet
// goals, the outer span that Z starts from, its heel spacing, silkscreen and courtyard rules, its
// prefix and its model parameters.
//
// Drawing frame: the corner where the left pad column meets the top pad row at (0, 0), the centre of
// the pattern at (CEref / 2, -CDref / 2). Lengths are millimetres as long double.
//
// Input the chain cannot work with (a side pin count outside 0..cMaxNoLeadSidePinCount, a pitch that
// is not positive, a negative corner chamfer, a density level outside 0..2, a length without a host
// coordinate, a pad that comes out zero or negative) is refused: the generator reports "Invalid
// quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "families/kits/nolead/QuadNoLeadDefinitions.h"

namespace tessaly {

class TQuadNoLeadGenerator : public TFamilyGeneratorBase {
public:
    // The page of the bar lands, skipped while the package has no bars.
    static constexpr int32_t cPowerPadFootprintPage = 8;

    TQuadNoLeadPackageDefinition* PackageDef() const override {
        return static_cast<TQuadNoLeadPackageDefinition*>(FPackageDef.get());
    }
    TQFNFootprintDefinition* FootprintDef() const override {
        return static_cast<TQFNFootprintDefinition*>(FFootprintDef.get());
    }

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The pins of the four sides and the thermal pad; the power bars beside them.
    std::optional<TNamedPads> NamedPads() const override;
    // Besides the pitches and lead widths, the columns that size and place the pads (the body, the
    // leads, the thermal pad and the land values given) for an overlap; the largest body and the
    // outline's own columns for the silkscreen.
    TLandColumns LandColumns() const override;
    // Skips the bar-land page (wizard page = page index + 2) while the package has no bars.
    int32_t GetNewPageIndex(int32_t NewPage, int32_t OldPage) override;
    // Copies the package values the pattern is drawn with into it: the pin counts, pitches and
    // height. The chain does not copy them; the batch controller calls this once the row is read,
    // the package pages once their values are.
    void AdoptPackageValues();
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // Pin 1 sits where its location says: always at the top of the left side ("S2"); in the middle
    // of the top side ("C1") only with an odd count there.
    bool ValidatePin1Location() const;

protected:
    // Loads or resets the records (see TFootprintGenerator), then the page entries (with their texts
    // only when CreateFrames), the name prefix and InitialName.
    TQuadNoLeadGenerator(const std::string& ADefsPrefix,
                         const host::HostRef<host::IExternalForm>& AModelPainter,
                         TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                         std::unique_ptr<TQuadNoLeadPackageDefinition> APackageDef,
                         std::unique_ptr<TQFNFootprintDefinition> AFootprintDef, TStoreMode AStoreMode,
                         const std::string& CaptionPrefix, const std::string& InitialName);

    // The goals the land equations add once per side: at the toe (Z), the heel (G), the side (X).
    struct TLandGoals {
        long double Toe, Heel, Side;
    };
    virtual TLandGoals LandGoals() const = 0;
    // The outer terminal span that Z starts from, across E and across D: the smallest body, beside
    // the body's tolerance. Not const: it reads the body's pair (Range, Unordered).
    virtual long double OuterSpanE();
    virtual long double OuterSpanD();
    // The pair at Min and Max where the chain reads its minimum or maximum on its own beside the
    // pair's tolerance: compared (Range) while the chain takes that tolerance from the pair
    // (CalculateCompTolerances), so that the order of the bounds changes the land; with the user's
    // tolerance the bound is a length read by itself, taken as it stands.
    TLengthRange BesideItsTolerance(const long double& Min, const long double& Max);
    // What comes before the figures of the name and the description: the prefix.
    virtual std::string NamePrefix() const;
    // The package list columns the chain sizes the pads from: their width X and their length Y.
    struct TPadColumns {
        std::span<const std::string_view> Width, Length;
    };
    virtual TPadColumns PadColumns() const = 0;

    // F := P := 0.05 while the default tolerances are switched on.
    void Calc_DefaultTolerances() override;

    // The steps; each tests its own switch and Given flags first.
    void Calc_CompTolerances();
    void Calc_PadRowLengths();
    virtual void Calc_HeelSpacings();
    void Calc_ValuesFromFillets();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_ThermalPad();
    void Calc_Yref();
    void Calc_Xmax();
    void Calc_Cref();
    void Calc_PowerPadLands();
    virtual void Calc_SilkscreenValues();
    void Calc_AssemblyValues();
    virtual void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();

    // Reports every package value that the chain cannot work with; true when there is none. The
    // family's starts with Checks.PackageRecord of its own record, then CheckQuadPackageValues.
    virtual bool CheckPackageValues() = 0;
    // The checks both families make of the shared package values.
    void CheckQuadPackageValues(TValueChecks& Checks) const;
    // Reports a land value that cannot be drawn; true when there is none.
    bool CheckLandValues() override;

private:
    // A direction of the thermal pad: its columns, the package's maxima, the land, the outer and
    // inner land spans across it, and the inner span before the thermal pad widened it (mm).
    // Other: the letter of the other side's columns.
    struct TThermalSpan {
        const char* Side;
        char Other;
        const char *PadMin, *PadMax, *BodyMax;
        long double PadMaxValue, BodyMaxValue, Land, Outer, Inner, OwnInner;
    };
    std::array<TThermalSpan, 2> ThermalSpans() const;
    // The inner land span G from a heel spacing and its tolerance: 0 where long leads on a small
    // body leave none.
    long double InnerLandSpan(long double HeelSpacing, long double Tolerance) const;
    // With pads of no length: names each direction whose thermal pad leaves its own lands none;
    // false when none does.
    bool ExplainPadLengthRefused();
};

}  // namespace tessaly
