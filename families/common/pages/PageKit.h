// What every family's wizard pages share: the page base with its preview panel, the loading and
// storing of edits, validation with its warning box and the focus rule, the calculation check
// boxes, the density-level list and the layer lists. A page builds its controls in code, in the
// order its values are read.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Layers.h"
#include "ui/FormSupport.h"
#include "ui/UiTypes.h"

namespace tessaly {

class TXPEdit;
class TXPCheckBox;
class TXPRadioButton;
class TXPComboBox;
class TXPExtPanel;
class TXPGroupBox;
class TXPLabel;

inline constexpr const char* cInvalidPageDataText = "Invalid data on page, please review it...";
inline constexpr const char* cPageWarningCaption = "Tessaly";

// The warning box shown when a page does not parse (also by the wizard on a page change).
void ShowInvalidPageWarning();

// The widget of the preview component, which lives with the wizard; installed by the wizard when
// it starts. Without it (or with a null component) the pages show no preview.
using TPreviewWidgetResolver = std::function<QWidget*(TExternalFormComponent*)>;
void SetPreviewWidgetResolver(TPreviewWidgetResolver Resolver);
QWidget* PreviewWidgetOf(TExternalFormComponent* Component);

// A length edit's text and back: "1.27mm"; a bare number counts as millimetres.
QString LengthText(long double Value);
long double ReadLength(const TXPEdit& Edit);  // raises EInvalidLengthText
// A whole number edit: digits with an optional sign, nothing else; raises std::invalid_argument.
int32_t ReadInteger(const TXPEdit& Edit);

// The three levels, item index = density level.
void FillDensityLevelCombo(TXPComboBox& Combo);
// The layers 0..82 that pass Filter, each with its number as data; selects Current when listed.
void FillLayerCombo(TXPComboBox& Combo, bool (*Filter)(TV6_Layer), TV6_Layer Current);
// The layer number of the selected entry; raises std::out_of_range when nothing is selected.
TV6_Layer SelectedLayer(TXPComboBox& Combo);

class TFamilyPage : public TFrame {
public:
    // APreview gives the page the preview panel at the right side.
    TFamilyPage(TFootprintGenerator& AGenerator, bool APreview, int AHeight = 426);
    // Hands the preview component back (unparented) when it sits on this page.
    ~TFamilyPage() override;

    // Controls -> definitions and the chain; false when a value does not parse (the values read
    // before it are kept).
    virtual bool GetState_Controls() = 0;
    // Definitions -> controls, then the preview; false when something failed.
    virtual bool SetState_Controls() = 0;
    // Moves the preview onto this page and redraws it; values the calculation refuses leave it blank.
    virtual void DrawModel();
    void ClearFootprintPreview();

    // GetState_Controls; on failure the warning box. Then always DrawModel.
    bool ValidatePage();

    TXPExtPanel* Panel_Preview = nullptr;
    TXPLabel* Label_Preview = nullptr;

    // The edit that last took the focus; null until one did.
    QWidget* LastControl() const { return FLastControl; }

protected:
    // Runs Body and answers true, or false when it raised anything.
    static bool Guarded(const std::function<void()>& Body);

    // Builders: the control with its object name, caption and design state, at (X, Y).
    TXPLabel* AddLabel(const QString& Caption, int X, int Y, int Width = 0, bool WordWrap = false);
    // A section title with a line under it.
    void AddSection(const QString& Caption, int X, int Y, int Width);
    // An edit bound to the page's enter, exit and key handlers; Label stands left of it.
    TXPEdit* AddEdit(const char* Name, const QString& Label, const QString& DesignText, int X, int Y,
                     bool Enabled = true, int LabelWidth = 190);
    TXPCheckBox* AddCheckBox(const char* Name, const QString& Caption, bool Checked, int X, int Y,
                             std::function<void()> OnClick, int Width = 260);
    TXPRadioButton* AddRadioButton(const char* Name, const QString& Caption, bool Checked, int X, int Y,
                                   std::function<void()> OnClick);
    TXPComboBox* AddComboBox(const char* Name, const QString& Label, int X, int Y, int LabelWidth = 190);
    // A group box holding the named picture resource (nothing shown when it is missing).
    TXPGroupBox* AddPicture(const char* ImageResource, int X, int Y, int W, int H, bool Png = true);
    // Replaces the picture of a group box made by AddPicture.
    void SetPicture(TXPGroupBox* Group, const char* ImageResource, bool Png);

    void EditEnter(QObject* Sender);
    void EditExit(QObject* Sender);
    void EditKeyUp(QObject* Sender, int& Key, TShiftState Shift);
    void FocusLastControl();

private:
    TFootprintGenerator& FGenBase;
    QWidget* FLastControl = nullptr;
};

}  // namespace tessaly
