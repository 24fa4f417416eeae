// The list of problems found while files were added to the batch dialog: one row per message,
// under the file it belongs to.
#pragma once

#include <string>

#include "ui/ServerDialog.h"

namespace tessaly {

class TTreeList;
class TTreeListColumn;
class TXPBitBtn;

class TForm_AddFileMessages : public TServerDialog {
public:
    explicit TForm_AddFileMessages(QWidget* Owner = nullptr);

    void ClearMessages();
    void AddMessage(const std::string& AFileName, const std::string& AMessage);
    int MessageCount() const;
    // The rows as "file: message" lines, in the list's order.
    std::string MessagesText() const;

    TTreeList* TreeList() const { return TreeList_AddFileMessages; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    TTreeList* TreeList_AddFileMessages;
    TTreeListColumn* Column_FileName;
    TTreeListColumn* Column_Message;
    TXPBitBtn* Button_Close;
};

}  // namespace tessaly
