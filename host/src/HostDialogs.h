// The host's dialogs: message boxes and questions as real modal dialogs whenever a user can see
// them, the question of what becomes of changed documents when a command ends, and what is said
// when nobody can be asked.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "host/api/Client.h"

namespace tessaly::hostimpl {

class THostClient;

// A window shown now could be seen. With a GUI application: its platform is not the offscreen or
// minimal one (which draw into memory). Before one exists: QT_QPA_PLATFORM names a platform other
// than those two, or it is unset and DISPLAY or WAYLAND_DISPLAY is set.
bool RealDisplayAvailable();

// A widget application to show dialogs with: the running one, else one made here on the real
// display and kept until EndDialogApplication. False when there is no real display, the running
// application shows no widgets, or the display cannot be reached.
bool EnsureDialogApplication();

// Ends the application EnsureDialogApplication made, if any. The program calls it before main
// returns: left to the static destructors, the application would end after Qt's own statics made
// since (the icon cache of a question's icon), which its clean-up still uses.
void EndDialogApplication();

// A modal message box: Caption as its title, the icon of Type, the buttons of Buttons (OK, Cancel,
// Yes, No) with DefaultButton focused; Escape answers Cancel, else No, else OK. Needs
// EnsureDialogApplication().
host::TDialogButton ShowMessageBox(const std::string& Caption, const std::string& Message,
                                   host::TDialogType Type, uint32_t Buttons,
                                   host::TDialogButton DefaultButton);

// eNoAnswer: the host was stopped while it asked.
enum class TUnsavedChoice { eSave, eDiscard, eNoAnswer };

// Asks about one changed document when the command has ended: Save or Discard.
using TUnsavedQuestion = std::function<TUnsavedChoice(const std::string& Path)>;

// Says that Path could not be saved and why (Reason), and answers another file to save it to, or
// empty to go back to the question.
using TFailedSaveQuestion = std::function<std::string(const std::string& Path, const std::string& Reason)>;

// The question as a modal dialog ("Save changes to ... ?", Save and Discard). Only a button
// answers it: Escape and the window's close leave it asked, for nothing made is thrown away
// without the user's word. Answers eNoAnswer when the host was stopped. Needs
// EnsureDialogApplication().
TUnsavedChoice AskSaveChanges(const std::string& Path);

// A failed save as a modal dialog that names the file and the reason: "Save As..." answers the
// file the user then chooses, "Back" (Escape, the window's close, or no file chosen) answers
// empty. Needs EnsureDialogApplication().
std::string AskAfterFailedSave(const std::string& Path, const std::string& Reason);

// What becomes of the documents a command left changed: with ASave each is saved; otherwise, when
// Ask is given (a user can be asked), each is saved or dropped as the user answers, and a save
// that fails goes to AskFailed, which may give another file to save it to or go back to Ask;
// otherwise each is named on Err as unsaved. After a stop signal nothing more is saved or asked,
// and each document still changed is named on Err as not saved. Saves are named on Out, failures
// on Err. False when a document stays changed without the user's word or could not be saved:
// nothing is lost in silence. A saved document is never named unsaved.
bool SettleChangedDocuments(THostClient& Client, bool ASave, const TUnsavedQuestion& Ask, std::ostream& Out,
                            std::ostream& Err, const TFailedSaveQuestion& AskFailed = {});

}  // namespace tessaly::hostimpl
