// The pages that the gull-wing transistor families (SOT223, SOT23, SOT143/343, SOTFL) share, page
// for page: heel spacing, solder fillets, component tolerances, IPC tolerances, footprint
// dimensions, silkscreen, courtyard/assembly/body, and the footprint's name and description. A
// family gives each its own fields (where the records differ) and pictures, and names its page
// classes after itself:
//
//     class TFrame_SOT23HeelSpacing final : public THeelSpacingPage { ... };
//
// Every calculation check box refreshes the page after the chain; the pictures are chosen afresh
// whenever a page is written.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "families/common/pages/PageKit.h"

namespace tessaly {

// An edit of a page's table: its name, label and field.
struct TPageValue {
    const char* Name;
    const char* Label;
    TValueRef<long double> Value;
};

// How the page explains the two values: from which package ranges each is calculated.
struct THeelSpacingTexts {
    const char* Minimum =
        "The minimum heel spacing is calculated by subtracting twice the Maximum Lead Length Range from the "
        "Minimum Body Width Range.";
    const char* Maximum =
        "The maximum heel spacing is calculated by adding the tolerance on the inner distance between the "
        "heels of the opposing rows of leads to the minimum heel spacing.";
};

// Refresh: whether unticking the box shows the page again, or leaves the values as they were.
class THeelSpacingPage : public TFamilyPage {
public:
    THeelSpacingPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> Smin,
                     TValueRef<long double> Smax, std::vector<TPagePicture> Pictures = {},
                     THeelSpacingTexts Texts = {}, TRefresh Refresh = eRefreshAlways);

    TXPCheckBox* checkbox_HeelSpacing = nullptr;
    TXPEdit* ecSmin = nullptr;
    TXPEdit* ecSmax = nullptr;
};

// The toe, heel and side pictures of the gull-wing leads.
inline constexpr std::array<const char*, 3> cGullWingFilletPictures = {
    "SOIC_FILLETTOE_PNG", "SOIC_FILLETHEEL_PNG", "SOIC_FILLETSIDE_PNG"};

// The goals and the density level. The level list is stored by its change, which loads the
// level's goals; the page reads the three goal edits only. SideGoal is where the side goal edit
// goes (SOT143/343 keeps two).
class TFilletsPage : public TFamilyPage {
public:
    TFilletsPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> SideGoal,
                 std::array<const char*, 3> Pictures = cGullWingFilletPictures);
    void cbDensityLevelChange();

    TXPEdit* ecJTmin = nullptr;
    TXPEdit* ecJHmin = nullptr;
    TXPEdit* ecJSmin = nullptr;
    TXPCheckBox* checkbox_Fillets = nullptr;
    TXPComboBox* cbDensityLevel = nullptr;

protected:
    // Where a family keeps the goals, the "Use default values" switch and the level the list shows.
    struct TFilletValues {
        TValueRef<long double> Toe, Heel, Side;
        TValueRef<bool> UseDefaults;
        TValueRef<int32_t> Level;
    };
    TFilletsPage(TFamilyGeneratorBase& AGenerator, TFilletValues Values, std::array<const char*, 3> Pictures);

    void ControlsWritten() override;
    // The chosen level into the records, with its goals while the defaults are used.
    virtual void UpdateFromDensityLevel();

private:
    TFamilyGeneratorBase& FGen;
};

// A component tolerance given for each side of a quad package: the row's text, then its edits
// side by side under it, each with its own label ("Side E", "Side D").
struct TSideTolerances {
    const char* Text;
    std::vector<TPageValue> Sides;
};

// How the component tolerances page starts; most families add the sentence that announces the rows.
inline constexpr const char* cComponentTolerancesText =
    "Component manufacturers usually specify the minimum and maximum value for each package dimension. "
    "Component tolerance ranges are derived by subtracting the minimum value from the maximum. These "
    "ranges may be adjusted based upon experience from suppliers.";

// The component tolerances, one edit per row. Hundredths: shown rounded to 0.01 mm (the field
// keeps its digits until the page is read back).
class TPackageCalcPage : public TFamilyPage {
public:
    TPackageCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Rows, bool Hundredths = false);
    // Under Heading alone; Refresh as for the heel spacing page.
    TPackageCalcPage(TFamilyGeneratorBase& AGenerator, const char* Heading, std::vector<TPageValue> Rows,
                     TRefresh Refresh);
    // Rows of side tolerances, then the rows of one edit under their texts.
    TPackageCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TSideTolerances> SideRows,
                     std::vector<TPageValue> Rows);
    TXPEdit* Edit(const char* Name) const;

    TXPCheckBox* checkbox_CompTolerance = nullptr;
    std::vector<TXPEdit*> Edits;

private:
    TPackageCalcPage(TFamilyGeneratorBase& AGenerator, const QString& Heading);
    void AddRows(std::vector<TPageValue> Rows, bool Hundredths);
    void BindEdits(TFamilyGeneratorBase& AGenerator, TRefresh Refresh = eRefreshAlways);
};

class TTolerancesPage : public TFamilyPage {
public:
    explicit TTolerancesPage(TFamilyGeneratorBase& AGenerator);
    // A family that keeps its courtyard excess elsewhere than in the footprint record.
    TTolerancesPage(TFamilyGeneratorBase& AGenerator, TValueRef<long double> CourtyardExcess);

    TXPCheckBox* checkbox_Tolerances = nullptr;
    TXPEdit* ecF = nullptr;
    TXPEdit* ecP = nullptr;
    TXPEdit* ecCYExcess = nullptr;
};

// The land dimensions: pad sizes (Pads) and pad spacing (Spacing), the heading with the lead count
// and pitch, and the warning when the pads were trimmed under the body.
class TFootprintCalcPage : public TFamilyPage {
public:
    TFootprintCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPageValue> Pads,
                       std::vector<TPageValue> Spacing, std::function<int32_t()> LeadCount,
                       std::function<long double()> Pitch, std::function<bool()> PadsTrimmed,
                       std::vector<TPagePicture> Pictures = {});
    TXPEdit* Edit(const char* Name) const;

    TXPLabel* Label_Heading = nullptr;
    TXPLabel* Label_Warning = nullptr;
    TXPCheckBox* checkbox_Footprint = nullptr;
    std::vector<TXPEdit*> Edits;

protected:
    void ControlsWritten() override;

private:
    std::function<int32_t()> FLeadCount;
    std::function<long double()> FPitch;
    std::function<bool()> FPadsTrimmed;
};

class TSilkscreenPage : public TFamilyPage {
public:
    // The line width is the generator's unless LineWidth names another field.
    TSilkscreenPage(TFamilyGeneratorBase& AGenerator, std::vector<TPagePicture> Pictures = {},
                    std::optional<TValueRef<long double>> LineWidth = {});

    // For a family whose drawing leaves some of the outline out: Drawn tells what the footprint
    // gets, under the values, whenever the preview is drawn again.
    void TellWhatIsDrawn(std::function<std::string()> Drawn);
    void DrawModel() override;

    TXPEdit* ecFootprint_R1 = nullptr;
    TXPEdit* ecFootprint_R2 = nullptr;
    TXPEdit* ecSilkscreenWidth = nullptr;
    TXPCheckBox* checkbox_SilkscreenDimension = nullptr;
    TXPLabel* Label_SilkscreenDrawn = nullptr;

private:
    std::function<std::string()> FDrawn;
};

class TMechanicalCalcPage : public TFamilyPage {
public:
    TMechanicalCalcPage(TFamilyGeneratorBase& AGenerator, std::vector<TPagePicture> Pictures = {});
    void cbCourtyardLayerChange();

    TXPCheckBox* CheckBox_CourtyardEnabled = nullptr;
    TXPCheckBox* CheckBox_Courtyard = nullptr;
    TXPEdit* ecV1 = nullptr;
    TXPEdit* ecV2 = nullptr;
    TXPEdit* ecCourtyardWidth = nullptr;
    TXPComboBox* cbCourtyardLayer = nullptr;
    TXPCheckBox* CheckBox_AssemblyEnabled = nullptr;
    TXPCheckBox* CheckBox_Assembly = nullptr;
    TXPEdit* ecA = nullptr;
    TXPEdit* ecB = nullptr;
    TXPEdit* ecAssemblyWidth = nullptr;
    TXPComboBox* cbAssemblyLayer = nullptr;
    TXPCheckBox* CheckBox_ComponentBodyEnabled = nullptr;
    TXPCheckBox* CheckBox_ComponentBody = nullptr;
    TXPEdit* ecWidth = nullptr;
    TXPEdit* ecLength = nullptr;
    TXPComboBox* cbComponentBodyLayer = nullptr;
};

// No preview; the page validates only when the wizard leaves it.
class TCompDetailsPage : public TFamilyPage {
public:
    explicit TCompDetailsPage(TFamilyGeneratorBase& AGenerator);
    void DrawModel() override {}

    TXPCheckBox* checkbox_Parameters = nullptr;
    TXPEdit* edCompName = nullptr;
    TXPEdit* edCompDesc = nullptr;
};

}  // namespace tessaly
