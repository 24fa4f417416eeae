// The question asked when a library holds the footprint's name already: either acknowledge it
// (OK only) or enter another name.
#pragma once

#include <string>

#include "shell/Dialogs.h"

class QLabel;

namespace tessaly {

class TXPButton;
class TXPEdit;

class TForm_FootprintExists : public TServerDialog {
public:
    TForm_FootprintExists();

    // Set before showing.
    std::string NewFootprintName;
    std::string LibraryName;
    int WizardWidth = 0, WizardHeight = 0, WizardLeft = 0, WizardTop = 0;

    // Only the OK button: no renaming.
    void DisallowRename();
    std::string EnteredName() const;

    void PositionDialog() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    QLabel* Label_FootprintName;
    QLabel* Label_LibraryName;
    QLabel* Label_NewFootprintName;
    TXPEdit* Edit_NewFootprintName;
    TXPButton* Button_OK;
    TXPButton* Button_Cancel;
};

// Shows the dialog centred over Wizard (may be null). False for Cancel; on OK with AllowRename,
// NewName is the name entered.
bool ShowFootprintExistsDialog(QWidget* Wizard, const std::string& FootprintName,
                               const std::string& LibraryName, bool AllowRename, std::string& NewName);

}  // namespace tessaly
