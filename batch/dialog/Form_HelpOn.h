// The help topic chooser of the batch dialog.
#pragma once

#include "batch/dialog/Form_OpenTemplate.h"

namespace tessaly {

class THelpOnForm : public TTemplateTypeForm {
public:
    explicit THelpOnForm(const QStringList& Items, QWidget* Owner = nullptr)
        : TTemplateTypeForm("Help On", Items, Owner) {}
};

}  // namespace tessaly
