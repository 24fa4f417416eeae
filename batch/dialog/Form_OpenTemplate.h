// The two choosers of the batch dialog, one package family from a drop-down list: the template to
// open ("Open Template") and the help topic to show ("Help On").
#pragma once

#include <QStringList>

#include "ui/ServerDialog.h"

namespace tessaly {

class TXPBitBtn;
class TXPComboBox;
class TXPGroupBox;

class TTemplateTypeForm : public TServerDialog {
public:
    TTemplateTypeForm(const QString& Caption, const QStringList& Items, QWidget* Owner = nullptr);

    // The selected index, -1 when none. The first item is selected from the start.
    int GetState() const;
    TXPComboBox* Combo() const { return TemplateCombo; }

private:
    TXPGroupBox* GroupBox_TemplateType;
    TXPComboBox* TemplateCombo;
    TXPBitBtn* Button_OK;
    TXPBitBtn* Button_Cancel;
};

class TOpenTemplateForm : public TTemplateTypeForm {
public:
    explicit TOpenTemplateForm(const QStringList& Items, QWidget* Owner = nullptr)
        : TTemplateTypeForm("Open Template", Items, Owner) {}
};

}  // namespace tessaly
