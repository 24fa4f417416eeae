/*
 * Builds the read-only two-column list ("File Name", "Message") that the batch dialog fills while
 * files are added, with one Close button that is both default and cancel. The batch dialog clears
 * the list at the start of each add, appends one row per message and shows the form only when
 * MessageCount is above zero. MessagesText gives the same rows as text, which the batch dialog
 * shows instead of the form when no display is available.
 */
#include "batch/dialog/Form_AddFile_Messages.h"

#include <QResizeEvent>

#include "ui/TreeList.h"
#include "ui/WinXPButtons.h"

namespace tessaly {

TForm_AddFileMessages::TForm_AddFileMessages(QWidget* Owner) : TServerDialog(Owner, true) {
    setWindowTitle("Add File Messages");
    resize(640, 300);
    setMinimumSize(320, 160);
    {
        TFormLoadScope Scope;
        TreeList_AddFileMessages = new TTreeList(this);
        TreeList_AddFileMessages->SetOptions(aoColumnSizing | aoRowSelect | aoMultiSelect | aoAutoWidth);
        TreeList_AddFileMessages->SetShowRoot(false);
        TreeList_AddFileMessages->SetShowLines(false);
        TreeList_AddFileMessages->SetReadOnly(true);
        Column_FileName = TreeList_AddFileMessages->CreateColumn("File Name", 260);
        Column_Message = TreeList_AddFileMessages->CreateColumn("Message", 360);
        Column_FileName->SetSorted(soUp);

        Button_Close = new TXPBitBtn(this);
        Button_Close->SetCaption("Close");
        Button_Close->SetCancel(true);
        Button_Close->SetDefault(true);
        // The form's only answer is mrCancel, the same result the no-display path returns for it.
        Button_Close->SetModalResult(mrCancel);
    }
}

// Placed by hand: the Close button is 80×25 in the bottom-right corner with an 8-pixel margin, and
// the list fills the rest above it. Example: at 640×300 the button sits at (552, 267) and the list
// is 624×251.
void TForm_AddFileMessages::resizeEvent(QResizeEvent* Event) {
    TServerDialog::resizeEvent(Event);
    const int W = width(), H = height();
    Button_Close->setGeometry(W - 8 - 80, H - 8 - 25, 80, 25);
    TreeList_AddFileMessages->setGeometry(8, 8, W - 16, H - 16 - 25 - 8);
}

void TForm_AddFileMessages::ClearMessages() { TreeList_AddFileMessages->ClearNodes(); }

// Each call adds one row; nothing merges repeated messages for a file.
void TForm_AddFileMessages::AddMessage(const std::string& AFileName, const std::string& AMessage) {
    TreeList_AddFileMessages->Add()->SetTexts(
        {QString::fromStdString(AFileName), QString::fromStdString(AMessage)});
}

int TForm_AddFileMessages::MessageCount() const { return TreeList_AddFileMessages->Count(); }

// Joins the visible rows as "file: message", one per line, with no trailing newline.
std::string TForm_AddFileMessages::MessagesText() const {
    std::string Text;
    for (TTreeListNode* Node : TreeList_AddFileMessages->VisibleNodes()) {
        if (!Text.empty()) Text += "\n";
        Text += Node->Strings(0).toStdString() + ": " + Node->Strings(1).toStdString();
    }
    return Text;
}

}  // namespace tessaly
