// The footprint wizard dialog: the welcome page, the family list, the chosen family's pages with
// the footprint preview, the destination page and the last page. Its logic is TWizardFlow; the
// dialog shows the flow's state and forwards the user's actions.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/Dialogs.h"
#include "shell/WizardFlow.h"

class QLabel;
class QRadioButton;
class QTreeWidget;

namespace tessaly {

class TXPButton;
class TXPCheckBox;
class TXPComboBox;
class TXPEdit;
class TXPImageList;
class TXPPageControl;
class TXPRadioButton;
class TXPTabSheet;
class TXPWizard;

// A wizard picture of the host's wizard-images folder resampled (Lanczos) to Width x Height, each
// scaled by the form's font height (ScaleByFontHeight); a null image when the file is missing.
QImage LoadScaledWizardPicture(TCustomForm* Form, const std::string& Name, int Width, int Height);

class TForm_Tessaly : public TServerDialog {
public:
    TForm_Tessaly(const std::string& ATargetFileName, bool AReplaceCurrentComponent, bool ANeedSave);
    // Stores the chosen family as the last used, then frees the generators with their pages.
    ~TForm_Tessaly() override;

    TWizardFlow& Flow() { return *FFlow; }
    TXPWizard* Wizard() const { return XPWizard; }
    TXPPageControl* PageControl() const { return Pages; }
    QTreeWidget* FamilyList() const { return TreeList_FootprintTypes; }

    // Runs the dialog modally; then ends the flow's run (default component or opened library).
    TModalResult ShowModal();

    // The help's links into the package list reference open at the chosen family.
    std::string HelpSection() const override;

    // No smaller than its least page needs (TFamilyPage::MinimumPageSize), within the screen's
    // available area.
    void PositionDialog() override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The fixed pages' texts and list, and the preview check box, within the dialog as it is now.
    void LayOutFixedPages();
    void BuildStartPage();
    void BuildFamilyPage();
    void BuildDestinationPage();
    void BuildFinishPage();
    void CreateModelPainter();
    void AddGenerators();
    void SizeFamilyColumns();
    void RebuildGeneratorSheets();
    void UpdateWizardButtons();
    void FamilyChanged();
    void UpdatePackagePicture();
    void LoadDestinationControls();
    void StoreDestinationControls();
    // The full path of the library the footprint goes into, on the destination and last pages.
    void UpdateDestinationPath();
    void BrowseForPcbLib();
    void Save3DModelFile();
    void SetCaptions();

    std::unique_ptr<TWizardFlow> FFlow;
    TExternalFormComponent* FModelPainterComponent = nullptr;
    host::HostRef<host::IExternalForm> FModelPainter;
    std::unique_ptr<TXPImageList> ImageList_CaptionImages;
    bool FLoadingControls = false;

    TXPWizard* XPWizard;
    TXPPageControl* Pages;
    TXPTabSheet* Sheet_Start;
    TXPTabSheet* Sheet_FootprintType;
    TXPTabSheet* Sheet_Destination;
    TXPTabSheet* Sheet_Finish;
    QLabel* Panel_StartBitmap;
    QLabel* Panel_FinishBitmap;
    QTreeWidget* TreeList_FootprintTypes = nullptr;
    QLabel* Image_PackageType;
    QLabel* Label_SupportedPackages;
    TXPCheckBox* CheckBox_GenerateStepModel = nullptr;

    QRadioButton* RadioButton_ExistingPcbLib;
    TXPEdit* Edit_ExistingPcbLib;
    TXPButton* Button_BrowseForPcbLib;
    QRadioButton* RadioButton_NewPcbLib;
    TXPEdit* Edit_NewPcbLib;
    QRadioButton* RadioButton_CurrentPcbLib;
    QLabel* Label_CurrentPcbLib;
    TXPCheckBox* CheckBox_Create3DModel;
    TXPComboBox* ComboBox_Format;
    TXPRadioButton* RadioButton_Embbeded;
    TXPRadioButton* RadioButton_ExternalFile;
    TXPEdit* Edit_3DModelFile;
    TXPButton* Button_Save3DModelFile;
    QLabel* Label_DestinationPath;
    QLabel* Label_FinishPath;
    // The fixed pages' texts that wrap, with their designed widths.
    std::vector<std::pair<QLabel*, int>> FWrappedLabels;
};

}  // namespace tessaly
