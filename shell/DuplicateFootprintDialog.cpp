/*
 * Builds and runs the dialog that reports a footprint name already held by a library and, when
 * renaming is allowed, asks for another name. ShowFootprintExistsDialog fills the public fields
 * (the names and the wizard's geometry), hides the rename controls when renaming is not allowed,
 * and shows the dialog modally. showEvent turns those fields into the label texts and the edit's
 * starting text each time the dialog is shown, then centres it. OK, Cancel and a released Escape
 * end it through SetModalResult, and the caller reads EnteredName only after OK with renaming
 * allowed.
 */
#include "shell/DuplicateFootprintDialog.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include "core/Rt_TessalyUtil.h"
#include "shell/WizardFlow.h"
#include "ui/XPButton.h"
#include "ui/XPEdits2.h"

namespace tessaly {

namespace {

// Shortens Path with ShortenPathToWidth to the label's current width, measuring each candidate
// text in the label's own font.
std::string ShortenedToLabel(const QLabel* Label, const std::string& Path) {
    const QFontMetrics Metrics(Label->font());
    return ShortenPathToWidth(
        Path,
        [&](std::string_view Text) {
            return Metrics.horizontalAdvance(QString::fromUtf8(Text.data(), static_cast<int>(Text.size())));
        },
        Label->width());
}

}  // namespace

// The layout is in fixed pixels. OK is the default button, so Enter chooses it; each button ends
// the modal run with its own result.
TForm_FootprintExists::TForm_FootprintExists() : TServerDialog(nullptr, false) {
    setWindowTitle("Tessaly - Duplicate Footprint Name");
    resize(567, 177);
    Label_FootprintName = new QLabel(this);
    Label_FootprintName->setGeometry(16, 14, 535, 18);
    Label_LibraryName = new QLabel(this);
    Label_LibraryName->setGeometry(16, 36, 535, 18);
    Label_NewFootprintName = new QLabel("Please choose another footprint name", this);
    Label_NewFootprintName->setGeometry(16, 66, 535, 18);
    Edit_NewFootprintName = new TXPEdit(this);
    Edit_NewFootprintName->setGeometry(16, 88, 535, 22);
    Button_OK = new TXPButton(this);
    Button_OK->SetCaption("Ok");
    Button_OK->SetDefault(true);
    Button_OK->setGeometry(390, 136, 75, 25);
    Button_OK->OnClick = [this](QObject*) { SetModalResult(mrOk); };
    Button_Cancel = new TXPButton(this);
    Button_Cancel->SetCaption("Cancel");
    Button_Cancel->setGeometry(476, 136, 75, 25);
    Button_Cancel->OnClick = [this](QObject*) { SetModalResult(mrCancel); };
}

// OK takes Cancel's place at x 476, so the single button sits at the right edge where Cancel was.
void TForm_FootprintExists::DisallowRename() {
    Button_Cancel->hide();
    Button_OK->move(Button_Cancel->x(), Button_OK->y());
    Edit_NewFootprintName->hide();
    Label_NewFootprintName->hide();
}

std::string TForm_FootprintExists::EnteredName() const {
    return Edit_NewFootprintName->GetText().toStdString();
}

// Worked example: a wizard at 100,50 of 1080 x 660 and this 567 x 177 dialog give x = 100 + 513/2
// = 356 and y = 50 + 483/2 = 291, in integer division.
void TForm_FootprintExists::PositionDialog() {
    // Centred over the wizard; before the wizard's size is known, on the monitor.
    if (WizardWidth <= 0 || WizardHeight <= 0) return TServerDialog::PositionDialog();
    move(WizardLeft + (WizardWidth - width()) / 2, WizardTop + (WizardHeight - height()) / 2);
}

void TForm_FootprintExists::showEvent(QShowEvent* Event) {
    // The texts are set on every show from NewFootprintName and LibraryName, so those fields must
    // be assigned before ShowModal. An empty name changes the prompt from "another" to "a".
    Label_FootprintName->setText(QString::fromStdString(FootprintExistsText(NewFootprintName)));
    Label_NewFootprintName->setText(NewFootprintName.empty() ? "Please choose a footprint name"
                                                             : "Please choose another footprint name");
    Label_LibraryName->setText(QString::fromStdString(ShortenedToLabel(Label_LibraryName, LibraryName)));
    Edit_NewFootprintName->SetText(QString::fromStdString(NewFootprintName));
    TServerDialog::showEvent(Event);
    // Runs after the base handler returns, so the centring over the wizard is the last placement
    // made in this handler.
    PositionDialog();
    // The edit is hidden after DisallowRename, and then it gets no focus.
    if (Edit_NewFootprintName->isVisible()) Edit_NewFootprintName->setFocus();
}

void TForm_FootprintExists::keyReleaseEvent(QKeyEvent* Event) {
    // Escape ends the dialog as Cancel when the key is released, and the event is not passed on to
    // the base class.
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        SetModalResult(mrCancel);
        return;
    }
    TServerDialog::keyReleaseEvent(Event);
}

bool ShowFootprintExistsDialog(QWidget* Wizard, const std::string& FootprintName,
                               const std::string& LibraryName, bool AllowRename, std::string& NewName) {
    TForm_FootprintExists Dialog;
    // With a null Wizard the geometry fields stay 0, and PositionDialog falls back to the base
    // placement.
    if (Wizard) {
        Dialog.WizardWidth = Wizard->width();
        Dialog.WizardHeight = Wizard->height();
        Dialog.WizardLeft = Wizard->x();
        Dialog.WizardTop = Wizard->y();
    }
    Dialog.NewFootprintName = FootprintName;
    Dialog.LibraryName = LibraryName;
    if (!AllowRename) Dialog.DisallowRename();
    if (Dialog.ShowModal() != mrOk) return false;
    // NewName is written only on OK with renaming allowed; otherwise the caller's string is left
    // as it was.
    if (AllowRename) NewName = Dialog.EnteredName();
    return true;
}

}  // namespace tessaly
