// The footprint generator of the ball grid array family (BGA): one round pad per ball of the ball
// map, a land diameter chosen from the ball diameter by a table of bands or by one of three land
// options, silkscreen with a chamfered pin-1 corner and a pin-1 dot, assembly and courtyard outlines,
// a 3D body, an IPC-style name and description, and the parameters of the STEP model. The land grid
// array generator (LGA) derives from it.
//
// Drawing frame: x along the columns (E), y along the rows (D), ball A1 at (0, 0) when C1 and C2 span
// the pitch grid, rows going down; the reference point is the package centre. Lengths are
// millimetres as long double.
//
// The calculation never builds the ball map: whoever changes the rows, columns or layout calls
// FillPadArray (the pages, the batch controller). Input that the chain cannot work with (rows or
// columns outside 1..cMaxBallGridLines, a ball count outside 1..rows x columns, a pitch or ball
// diameter that is not positive, a density level outside 0..2, a length without a host coordinate,
// a land that comes out zero or negative, a map not built for the grid, a map without a ball) is
// refused: the generator reports "Invalid quantity <value> in field <name>" (code 0), or what the
// layout left, and draws no footprint. D1ave and E1ave only name the grid: the pads and the 3D
// model lie on the pitches, and a length that is not the grid's span is warned as drawn.
// A pair whose two bounds the chain reads together (a mean, a tolerance) is refused when the row
// gives a bound below zero or the minimum above the maximum; a bound read alone is taken as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "families/bga/Definitions_BGA.h"

namespace tessaly {

class TFootprintGenerator_BGA : public TFamilyGeneratorBase {
public:
    // Loads both records from the options store under ADefsPrefix ("BGA"), or starts them from their
    // start values in batch mode, and builds the ball map. CreateFrames gives the six page entries
    // their captions and instructions, and their pages when the wizard installed the family's page
    // factory.
    TFootprintGenerator_BGA(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            TStoreMode AStoreMode = eStoreMode_OptionsStore);

    TBGAPackageDefinition* PackageDef() const override {
        return static_cast<TBGAPackageDefinition*>(FPackageDef.get());
    }
    const TFamilyColumns& FamilyColumns() const override {
        return FamilyColumnsOf<TBGAPackageDefinition, TBGAFootprintDefinition>();
    }
    TBGAFootprintDefinition* FootprintDef() const override {
        return static_cast<TBGAFootprintDefinition*>(FFootprintDef.get());
    }

    // The columns found by their names, each as the row wrote it ("Pitch" for both pitches), and
    // the grid's lengths beside the courtyard's: they place the grid within it.
    TLandColumns LandColumns() const override;
    // The body's pairs, each read as its mean.
    std::vector<TPairReading> PairReadings() const override;

    // Builds the ball map afresh from the package's rows, columns and layout counts and the
    // footprint's matrix kind, grid kind and removed balls (TBallMap::FromLayout).
    void FillPadArray();
    const TBallMap& PadArray() const { return FootprintDef()->PadArray; }
    // Copies the package values the pattern is drawn with into it: the pitches, height and ball
    // count. The chain does not copy them; the batch controller calls this once the row is read, the
    // package page once its values are.
    void AdoptPackageValues();

    // Runs the whole chain; see the step order in the source. Refused input leaves the records as
    // they were and marks the generator so that it draws nothing.
    void CalculateEverything() override;
    // "<prefix>[S]<balls>C<pitch>P<columns>X<rows>_<width>X<length>X<height>", the figures in
    // hundredths of a millimetre; "S" for a staggered grid.
    void CalculateFootprintName() override;
    void CalculateFootprintDescription() override;
    // The balls present, counted apart from the grid.
    std::optional<TNamedPads> NamedPads() const override;
    std::string GetGeneratorName() override;
    std::string GetGeneratorDescription() override;
    std::string GetIncludedPackages() override;
    std::unique_ptr<QImage> GetState_PackageBitmap() override;
    // Raises EFootprintOutputError, drawing nothing, when the records were refused.
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>& PcbComp) override;

    // The land limits of the maximum and least material conditions and the land-to-ball ratio, from
    // the ball diameter's band. Nothing while the land is given.
    void Calc_XOptionsValues();

    // The spans of the pads' grid: first to last column centre (along E) and first to last row
    // centre (along D), by the pads' pitches. The pads and the 3D model's balls lie on this grid.
    long double PadColumnSpan() const;
    long double PadRowSpan() const;
    // D1ave and E1ave where they are not the spans of the pads' grid beyond the rounding of C2 and
    // C1 to 0.001; none where the row gave C1 and C2 in their place.
    struct TOffGridSpan {
        const char* Field;  // "D1ave" or "E1ave"
        long double Given, Span, Pitch;
        int32_t Lines;
    };
    std::vector<TOffGridSpan> OffGridSpans() const;

    // The clearance (mm) between the silkscreen outline's inner edge and the first pad column and
    // row, the smaller of the two, with the current line width: the drawing leaves the outline out
    // below 0.25.
    long double SilkscreenPadGap() const;

    // The six pages' texts, captions without the family's prefix; the LGA's pages have them too.
    static std::span<const TPageText> PageTexts();

protected:
    // For a family made of this one: its own records, derived from these. The family then calls
    // SetUpGenerator.
    TFootprintGenerator_BGA(const std::string& ADefsPrefix,
                            const host::HostRef<host::IExternalForm>& AModelPainter,
                            TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                            std::unique_ptr<TBGAPackageDefinition> APackageDef,
                            std::unique_ptr<TBGAFootprintDefinition> AFootprintDef, TStoreMode AStoreMode);

    // By the density level, or by the body size when the level was not given.
    void Calc_CourtyardExcess() override;
    std::string GetModelParameters() override;

    // The family's steps; each tests its own switch and Given flag first.
    void Calc_Cref();
    void Calc_AssemblyValues();
    void Calc_SilkscreenValues();
    void Calc_Xref();
    void Calc_XrefFromOptions();
    void Calc_CourtyardValues();
    void Calc_ComponentBodyValues();

    // Reports every package value that the chain cannot work with; true when there is none.
    bool CheckPackageValues();
    // Reports a land value, pad grid or ball map that cannot be drawn; true when there is none. A
    // land calculated too small to draw is told by the columns it was calculated from.
    bool CheckLandValues() override;
    // The columns the land diameter is calculated from when the row does not give it: the ball's.
    virtual std::vector<std::string> LandDiameterColumns() const { return {"Bnom"}; }
    // The land is the ball reduced by the percentage (ReductionValue) the pages give: the reduction
    // option chosen and no land given. Never for a family without the land options.
    virtual bool LandFromPercentage() const;

    // The fields of the layout that removed balls: the cavity's counts, the removed balls' column,
    // the staggered grid; named where no ball is left.
    std::vector<std::string> BallRemovers() const;
    // Warns of each of OffGridSpans, naming it: drawn on the pads' grid all the same.
    void WarnOffGridSpans();

    // "TrimmedPins" of the STEP parameters: the 0-based row-major index (row x Columns + column) of
    // every grid position without a ball, ascending, joined by ",".
    std::string TrimmedPinsParameter() const;

    // "<Family>, <n>-Leads, Body <W>x<L>mmx<H>mm, Pitch <P>mm" into the description.
    void SetGridArrayDescription(const std::string& Family);

    // Where the pin-1 dot goes: beside the silkscreen outline (or off the assembly corner) by the
    // dot's size, or on the corner itself.
    enum TPin1DotPlace { eDotBesideCorner, eDotOnCorner };
    // The pads in the given shape, silkscreen, pin-1 dot, assembly, courtyard and body.
    void DrawGridArray(const host::HostRef<host::IPCB_LibComponent>& PcbComp, host::TShape PadShape,
                       TPin1DotPlace DotPlace);

    // The six page entries (captions after Family, and the pages of Family's factory, with
    // CreateFrames), the options prefix as the name prefix, the ball map and the name before the
    // next calculation ("<Family>100P9X9-81A").
    void SetUpGenerator(const std::string& Family, bool CreateFrames);
};

}  // namespace tessaly
