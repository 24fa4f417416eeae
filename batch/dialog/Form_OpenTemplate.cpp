/*
 * One drop-down chooser serves both "Open Template" and "Help On". It is a group box holding a
 * drop-down-only combo, plus OK (default, mrOk) and Cancel (mrCancel). The caller passes the
 * caption and the items, shows the form modally and, after mrOk, reads GetState for the chosen
 * index.
 */
#include "batch/dialog/Form_OpenTemplate.h"

#include "ui/WinXPButtons.h"
#include "ui/XPCombo.h"
#include "ui/XPGroups.h"

namespace tessaly {

TTemplateTypeForm::TTemplateTypeForm(const QString& Caption, const QStringList& Items, QWidget* Owner)
    : TServerDialog(Owner) {
    setWindowTitle(Caption);
    resize(300, 118);
    {
        TFormLoadScope Scope;
        GroupBox_TemplateType = new TXPGroupBox(this);
        GroupBox_TemplateType->SetCaption("Template Type");
        GroupBox_TemplateType->setGeometry(8, 8, 284, 62);
        TemplateCombo = new TXPComboBox(GroupBox_TemplateType);
        TemplateCombo->setGeometry(12, 24, 260, 22);
        TemplateCombo->SetStyle(csDropDownList);
        TemplateCombo->SetDropDownCount(16);

        Button_OK = new TXPBitBtn(this);
        Button_OK->SetCaption("OK");
        Button_OK->SetDefault(true);
        Button_OK->SetModalResult(mrOk);
        Button_OK->setGeometry(132, 82, 75, 25);
        Button_Cancel = new TXPBitBtn(this);
        Button_Cancel->SetCaption("Cancel");
        Button_Cancel->SetCancel(true);
        Button_Cancel->SetModalResult(mrCancel);
        Button_Cancel->setGeometry(216, 82, 75, 25);
    }
    // Items are set once the controls exist. Selecting index 0 means that OK without touching the
    // list picks the first item. An empty list leaves no item selected.
    TemplateCombo->SetItems(Items);
    if (!Items.isEmpty()) TemplateCombo->SetItemIndex(0);
}

int TTemplateTypeForm::GetState() const { return TemplateCombo->GetItemIndex(); }

}  // namespace tessaly
