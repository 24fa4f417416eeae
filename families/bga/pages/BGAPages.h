// The six wizard pages of the BGA family, and the ones the LGA family shares (its generator makes
// the layout, silkscreen, mechanical and description pages of these classes, and its own package
// and land pages on the same base). The ball map is rebuilt whenever the grid or the layout
// changes: when the package page is read, and at every change of the layout page's lists and
// counts. A handler that cannot read a value leaves the record as it was; reading the page then
// fails, so the wizard does not leave it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "families/bga/FootprintGenerator_BGA.h"
#include "families/common/pages/CommonPages.h"

namespace tessaly {

class TXPUpDown;

// The up-down steps that give Count balls on Lines rows or columns (StepsToBallCount backwards):
// half the count on an even number of lines, half of one more on an odd number; 0 stays 0.
int32_t BallCountToSteps(int32_t Lines, int32_t Count);

// The words of a package page: "ball" for BGA, "lead" for LGA.
struct TGridArrayPackageTexts {
    const char* GroupCaption;  // "Ball Information"
    const char* SizeLabel;     // "Nominal Ball Diameter (B)"
    const char* CountLabel;    // "Actual number of balls present"
    const char* Noun;          // "balls", in the maximum and the correction message
};

// Body, height, pitch, ball size and the grid. The first page: its constructor runs the chain.
// Reading it copies the pitches, ball count and height into the footprint record, marks the ball
// diameter as newly entered and rebuilds the ball map before the chain. An empty row or column
// edit counts as 0 (which the chain refuses); a ball count above the grid is corrected, with a
// message, when its edit is left. The grid's maximum ball count is shown afresh whenever the page
// is read, written or checked; a count that filled the grid fills the grid read in its place. So
// do the grid lengths D1 and E1: when the rows (D1), the columns (E1) or the pitch read differ from
// those last shown, each becomes the span of its lines at the pitch, unless it was typed since it
// was last shown: a length typed stays until its grid next changes.
class TGridArrayPackagePage : public TFamilyPage {
public:
    TGridArrayPackagePage(TFootprintGenerator_BGA& AGenerator, const TGridArrayPackageTexts& Texts,
                          std::vector<TPagePicture> Pictures);

    // Also shows the grid's maximum ball count (Label_Nm), whatever the outcome.
    bool ValidatePage() override;
    // Rows x columns as the two edits hold them; 0 when either is not a whole number.
    int32_t GetMaxBallCount() const;
    void edNpExit();
    void ecBnomChange();

    TXPEdit *ecDmin, *ecDmax, *ecEmin, *ecEmax, *ecAmax, *ecA1Min;
    TXPEdit *ecPitch, *ecBnom, *edRows, *edColumns, *ecD1ave, *ecE1ave, *edNp;
    TXPLabel* Label_Nm;

protected:
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    void ShowMaxBallCount();
    // D1 and E1 follow a grid changed since it was last shown.
    void FollowGrid();
    // The grid, and D1 and E1 in the page's words, as the page last showed or read them: a length
    // typed and shown again as read ("9.5" as "9.5mm") is not typed afresh.
    struct TShownGrid {
        int32_t Rows = 0, Columns = 0;
        long double Pitch = 0;
        QString D1, E1;
    };
    void NoteShownGrid();
    TFootprintGenerator_BGA& FGen;
    TGridArrayPackageTexts FTexts;
    TShownGrid FShown;
};

class TFrame_BGAPackage final : public TGridArrayPackagePage {
public:
    explicit TFrame_BGAPackage(TFootprintGenerator_BGA& AGenerator);
};

// The grid kind, the matrix kind and the eight counts of the cavity, the thermal array and the
// cavity border, each set with its up-down buttons in steps that keep a block centred. The lists
// and the buttons' positions are the only record of the layout: writing the page takes the counts
// from the positions (so a new page starts from a full plain grid) and rebuilds the map. The
// preview leaves the component body out.
class TFrame_BGADrawingOptions final : public TFamilyPage {
public:
    // In the order of the counts' tags.
    enum TCount { eCavityD, eCavityE, eCenterD, eCenterE, eEdgeMidD, eEdgeMidE, eEdgeCorD, eEdgeCorE };
    // One count: its buttons, the step they stand at (0 .. Max) and the edit showing the count.
    struct TCounter {
        TXPUpDown* UpDown = nullptr;
        TXPEdit* Edit = nullptr;
        int32_t Position = 0;
        int32_t Max = 100;
    };

    explicit TFrame_BGADrawingOptions(TFootprintGenerator_BGA& AGenerator);
    void DrawModel() override;

    // The maxima from the grid and the cavity, the positions kept within them, the counts stored
    // through their setters and shown.
    void SyncArrayCounts();
    // The kinds from the lists, the groups the matrix kind uses enabled, the map rebuilt; with
    // Redraw, the preview.
    void ApplyMatrixOptions(bool Redraw = true);
    void cbGridTypeChange() { ApplyMatrixOptions(); }
    void cbMatrixTypeChange() { ApplyMatrixOptions(); }
    // Any count's buttons released.
    void udCavityDMouseUp();

    TCounter& Counter(TCount Which) { return FCounters[Which]; }

    TXPComboBox* cbGridType = nullptr;
    TXPComboBox* cbMatrixType = nullptr;

protected:
    void ControlsWritten() override;

private:
    void Step(TCount Which, int32_t Delta);
    void ShowCounts();
    TFootprintGenerator_BGA& FGen;
    std::array<TCounter, 8> FCounters;
    // The widgets of the cavity, thermal array and border groups.
    std::array<std::vector<QWidget*>, 3> FGroups;
};

// The land diameter: by the maximum or the least material condition, or the ball diameter reduced
// by a percentage (a whole number as every count is read; an empty one is 0). The land follows
// every keystroke in the percentage.
class TFrame_BGAPadDimensions final : public TFamilyPage {
public:
    explicit TFrame_BGAPadDimensions(TFootprintGenerator_BGA& AGenerator);
    // The handlers wait while the page writes its controls.
    bool SetState_Controls() override;
    void rbMMCClick();
    void edReductionChange();

    TXPRadioButton *rbMMC, *rbLMC, *rbReduction;
    TXPEdit* edReduction;
    TXPLabel* Label_X;

protected:
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    void ReadLandOption();
    // The land the option gives in Label_X; none where the chain refused the values (a percentage
    // that leaves no land, refused by the percentage) or the land cannot be drawn.
    void ShowLand();
    TFootprintGenerator_BGA& FGen;
    bool FWriting = false;
};

// The outline sizes show 0 where the outline would come within 0.2 of the pads.
class TFrame_BGASilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_BGASilkscreen(TFootprintGenerator_BGA& AGenerator);

protected:
    void ControlsWritten() override;

private:
    TFootprintGenerator_BGA& FGen;
};

class TFrame_BGAMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_BGAMechanicalCalc(TFootprintGenerator_BGA& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("BGA_MECHANICALCALC_PNG")}) {}
};

class TFrame_BGACompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_BGACompDetails(TFootprintGenerator_BGA& AGenerator) : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterBGAPages();

}  // namespace tessaly
