// The generator of the small outline no-lead packages, which SON and its pull-back sibling PSON
// share: the steps of their chains, the thermal land and its paste windows, the footprint name and
// description, and the drawing (two rows of pads numbered down the first row and up the second, a
// paste window on each when asked, the thermal pad with its paste windows and vias, silkscreen end
// marks and edges, the pin-1 dot, courtyard, assembly outline with its pin-1 mark, 3D body). Each
// family keeps its chain (the order of its steps), its fillet goals, the spans Z and G start from,
// its pages, prefix and model parameters.
//
// Drawing frame: x across the rows, y along them, pad position 1 at (0, 0), the first row going
// down. Lengths are millimetres as long double.
//
// Input the chain cannot work with (a pin count outside cMinDualNoLeadPinCount ..
// cMaxDualNoLeadPinCount, a pitch that is not positive, a density level outside 0..2, a length
// without a host coordinate, a pad that comes out zero or negative) is refused: the generator
// reports "Invalid quantity <value> in field <name>" (code 0) and draws no footprint.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "families/kits/nolead/DualNoLeadDefinitions.h"

namespace tessaly {

class TDualNoLeadGenerator : public TFamilyGeneratorBase {
public:
    TDualNoLeadPackageDefinition* PackageDef() const override {
        return static_cast<TDualNoLeadPackageDefinition*>(FPackageDef.get());
    }
    TSONFootprintDefinition* FootprintDef() const override {
        return static_cast<TSONFootprintDefinition*>(FFootprintDef.get());
    }

    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The terminals, absent ones too, and the thermal pad.
    std::optional<TNamedPads> NamedPads() const override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;
    std::optional<TPinList> PinList() const override;
    // Besides the pitch and terminal widths, the columns that size and place the pads (the body, the
    // terminals and the thermal land given) for an overlap; the body and the outer land span for the
    // courtyard, the largest body and the outlines' own columns for the silkscreen.
    TLandColumns LandColumns() const override;
    // A thermal pad with any limit of 0.01 or less is none.
    std::vector<TChainTestText> ChainTests() const override;

    // The thermal land from the package's thermal pad, kept 0.2 inside the inner edges of both rows;
    // nothing while the footprint step is off or the land was given.
    void Calculate2t();
    // The paste windows of the thermal land while the fill switch is on: true when the land is large
    // enough for them (more than 2.6 one way and 2.1 the other) and they were computed. A land too
    // small clears the windows an earlier run computed, so that none is drawn.
    bool CalculateFills();
    // Copies the package values the pattern is drawn with into it: the pitch and height. The chain
    // does not copy them; the batch controller calls this once the row is read, the package pages once
    // their values are.
    void AdoptPackageValues();

protected:
    // Loads or resets the records (see TFootprintGenerator), then the page entries (with their texts
    // only when CreateFrames), the name prefix, the rectangular pads and InitialName.
    TDualNoLeadGenerator(const std::string& ADefsPrefix,
                         const host::HostRef<host::IExternalForm>& AModelPainter,
                         TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                         std::unique_ptr<TDualNoLeadPackageDefinition> APackageDef,
                         std::unique_ptr<TSONFootprintDefinition> AFootprintDef, TStoreMode AStoreMode,
                         std::span<const TPageText> PageTexts, const std::string& CaptionPrefix,
                         const std::string& InitialName);

    // The goals the land equations add once per side: at the toe (Z), the heel (G), the side (X).
    struct TLandGoals {
        long double Toe, Heel, Side;
    };
    virtual TLandGoals LandGoals() const = 0;
    // The package list columns the chain sizes the pads from: their width X and their length Y.
    struct TPadColumns {
        std::span<const std::string_view> Width, Length;
    };
    virtual TPadColumns PadColumns() const = 0;
    // The smallest outer terminal span that Z starts from, and the largest inner one G starts from.
    // Not const: a span reads the pairs it is made of (Range, Unordered).
    virtual long double OuterSpanMin() = 0;
    virtual long double InnerSpanMax() = 0;
    // The pair at Min and Max where the chain reads its minimum or maximum on its own beside the
    // pair's tolerance: compared (Range) while the chain takes that tolerance from the pair
    // (CalculateCompTolerances), so that the order of the bounds changes the land; with the user's
    // tolerance the bound is a length read by itself, taken as it stands.
    TLengthRange BesideItsTolerance(const long double& Min, const long double& Max);

    // F := P := 0.05 while the default tolerances are switched on.
    void Calc_DefaultTolerances() override;

    // The shared steps; each tests its own switch and Given flags first.
    void Calc_CompTolerances();
    void Calc_Zmax();
    void Calc_Gmin();
    void Calc_Xmax();
    void Calc_Yref();
    void Calc_Cref();
    void Calc_AssemblyValues();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();
    void Calc_SilkscreenValues();

    // Reports every package value that the chain cannot work with; true when there is none. The
    // family's starts with Checks.PackageRecord of its own record, then CheckDualNoLeadPackageValues.
    virtual bool CheckPackageValues() = 0;
    void CheckDualNoLeadPackageValues(TValueChecks& Checks) const;
    // Reports a land value that cannot be drawn; true when there is none.
    bool CheckLandValues() override;
};

// The pages of SON, captions without the family's prefix: eleven, or ten without the heel-spacing
// page (PSON).
std::span<const TPageText> DualNoLeadPageTexts(bool WithHeelSpacingPage);

}  // namespace tessaly
