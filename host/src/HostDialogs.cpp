/*
 * Shows the host's questions and message boxes as Qt widget dialogs, and settles the documents a
 * command left changed. RealDisplayAvailable and EnsureDialogApplication decide whether a widget
 * application can show anything; one made here is held in a function-local static until
 * EndDialogApplication resets it. ShowMessageBox, AskSaveChanges and AskAfterFailedSave each run a
 * modal QMessageBox under whatever window is active. SettleChangedDocuments walks the state's
 * documents, asks through the callbacks it is given (which may be these dialogs), and saves
 * through SaveDocumentAs, checking StopSignal before each document and after each answer.
 */
#include "host/src/HostDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <clocale>
#include <filesystem>
#include <memory>

#include "host/src/HostClient.h"
#include "host/src/HostSignals.h"
#include "host/src/HostSupport.h"

namespace tessaly::hostimpl {

namespace {

bool IsInvisiblePlatform(const QString& Name) {
    // Only the text before the first ':' names the platform, so a name followed by ':' and options
    // still matches; case is ignored.
    const QString Platform = Name.section(':', 0, 0).trimmed();
    return Platform.compare("offscreen", Qt::CaseInsensitive) == 0 ||
           Platform.compare("minimal", Qt::CaseInsensitive) == 0;
}

// The application the host made for its dialogs; it lives until EndDialogApplication.
std::unique_ptr<QApplication>& HostApplication() {
    // Made on first use; EndDialogApplication resets it before the static destructors run.
    static std::unique_ptr<QApplication> Application;
    return Application;
}

QWidget* DialogParent() {
    // Either may be null, and then the box is a top-level window.
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    return QApplication::activeWindow();
}

}  // namespace

bool RealDisplayAvailable() {
    // Once a GUI application runs, its actual platform decides. A plain QCoreApplication fails
    // this cast and falls through to the environment checks.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return !IsInvisiblePlatform(QGuiApplication::platformName());
    const QString Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!Platform.isEmpty()) {
        // A list of platforms to try ("xcb;offscreen") shows on the first one that starts.
        return !IsInvisiblePlatform(Platform.section(';', 0, 0));
    }
    // With no platform named, a window can only be seen when an X11 or Wayland display is named.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool EnsureDialogApplication() {
    if (!RealDisplayAvailable()) return false;
    // Only a QApplication shows widgets. A running QGuiApplication or core application answers
    // false, since a second application cannot be made.
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // A display that cannot be reached must not end the program: the offscreen platform takes over,
    // and then nobody can be asked.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "wayland;xcb;offscreen" : "xcb;offscreen");
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int Argc = 1;
    static char Name[] = "tessaly-host";
    static char* Argv[] = {Name, nullptr};
    HostApplication() = std::make_unique<QApplication>(Argc, Argv);
    std::setlocale(LC_ALL, "C");  // Qt takes the environment's locale at start
    // Checked again after start: if the list fell through to offscreen, the platform name now says
    // so and the answer is false. The application is still kept until EndDialogApplication.
    return RealDisplayAvailable();
}

void EndDialogApplication() { HostApplication().reset(); }

host::TDialogButton ShowMessageBox(const std::string& Caption, const std::string& Message,
                                   host::TDialogType Type, uint32_t Buttons,
                                   host::TDialogButton DefaultButton) {
    QMessageBox Box(DialogParent());
    Box.setWindowTitle(QString::fromStdString(Caption));
    Box.setText(QString::fromStdString(Message));
    switch (Type) {
        case host::TDialogType::eWarning:
            Box.setIcon(QMessageBox::Warning);
            break;
        case host::TDialogType::eError:
            Box.setIcon(QMessageBox::Critical);
            break;
        case host::TDialogType::eInformation:
            Box.setIcon(QMessageBox::Information);
            break;
        case host::TDialogType::eConfirmation:
            Box.setIcon(QMessageBox::Question);
            break;
    }
    const struct {
        host::TDialogButton Button;
        QMessageBox::StandardButton Standard;
    } Map[] = {{host::eButtonYes, QMessageBox::Yes},
               {host::eButtonNo, QMessageBox::No},
               {host::eButtonOK, QMessageBox::Ok},
               {host::eButtonCancel, QMessageBox::Cancel}};
    QMessageBox::StandardButtons Standard;
    // Yes|No gives QMessageBox Yes|No. With no known bit the box gets Ok alone, so it always has a
    // button.
    for (const auto& Entry : Map)
        if ((Buttons & Entry.Button) != 0) Standard |= Entry.Standard;
    if (Standard == QMessageBox::NoButton) Standard = QMessageBox::Ok;
    Box.setStandardButtons(Standard);
    for (const auto& Entry : Map)
        if (Entry.Button == DefaultButton && (Standard & Entry.Standard))
            Box.setDefaultButton(Entry.Standard);
    QMessageBox::StandardButton Escape = QMessageBox::NoButton;
    // The first of Cancel, No, Ok that is shown. For Yes|No, Escape answers No; a box with Yes
    // alone has no escape button.
    for (QMessageBox::StandardButton Candidate : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (Escape == QMessageBox::NoButton && (Standard & Candidate)) Escape = Candidate;
    Box.setEscapeButton(Escape);
    const auto Answer = static_cast<QMessageBox::StandardButton>(Box.exec());
    // A box closed without a button (by its window) answers as Escape does.
    for (QMessageBox::StandardButton Given : {Answer, Escape})
        for (const auto& Entry : Map)
            if (Entry.Standard == Given) return Entry.Button;
    // Reached only when neither the answer nor Escape maps to a host button, such as a Yes-only
    // box closed by its window.
    return DefaultButton;
}

TUnsavedChoice AskSaveChanges(const std::string& Path) {
    QMessageBox Box(DialogParent());
    Box.setWindowTitle("Tessaly Host");
    Box.setIcon(QMessageBox::Question);
    Box.setText(QString::fromStdString("Save the changes to \"" + Path + "\"?"));
    Box.setInformativeText("The command has ended; changes that are not saved end with this program.");
    QPushButton* Save = Box.addButton(QMessageBox::Save);
    QPushButton* Discard = Box.addButton(QMessageBox::Discard);
    Box.setDefaultButton(Save);
    // No escape button: Escape and the window's close do nothing, and the question stays.
    while (StopSignal() == 0) {
        // The question asks for the keyboard each time it is shown: it comes back after a box
        // that the window manager may have closed without handing the focus on.
        QTimer::singleShot(0, &Box, [&Box] {
            Box.raise();
            Box.activateWindow();
        });
        // Escape and the window's close leave clickedButton null, so the loop asks again unless a
        // stop signal came meanwhile.
        Box.exec();
        if (Box.clickedButton() == Save) return TUnsavedChoice::eSave;
        if (Box.clickedButton() == Discard) return TUnsavedChoice::eDiscard;
    }
    return TUnsavedChoice::eNoAnswer;
}

std::string AskAfterFailedSave(const std::string& Path, const std::string& Reason) {
    QMessageBox Box(DialogParent());
    Box.setWindowTitle("Tessaly Host");
    Box.setIcon(QMessageBox::Warning);
    Box.setText(QString::fromStdString("\"" + Path + "\" could not be saved."));
    Box.setInformativeText(QString::fromStdString(
        Reason + "\n\nSave it as another file, or go back to the question; nothing is lost either way."));
    QPushButton* SaveAs = Box.addButton("Save As...", QMessageBox::AcceptRole);
    QPushButton* Back = Box.addButton("Back", QMessageBox::RejectRole);
    Box.setDefaultButton(SaveAs);
    Box.setEscapeButton(Back);
    Box.exec();
    // A stop signal that came while the box was open answers empty too, and no file dialog is
    // shown.
    if (Box.clickedButton() != SaveAs || StopSignal() != 0) return {};
    QFileDialog Dialog(DialogParent(), "Save As");
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter("PcbLib files (*.PcbLib)");
    Dialog.setDefaultSuffix("PcbLib");
    // It opens where the library is, or the nearest folder above it that is still there.
    const std::filesystem::path File(Path);
    std::filesystem::path Folder = File.parent_path();
    std::error_code Error;
    // Walks up to the nearest folder that exists, ending at the root, whose parent is itself. For
    // "/a/b/x.PcbLib" with /a/b gone, it opens in /a. A failing is_directory counts as no folder.
    while (!Folder.empty() && !std::filesystem::is_directory(Folder, Error) && Folder != Folder.parent_path())
        Folder = Folder.parent_path();
    if (!Folder.empty()) Dialog.setDirectory(QString::fromStdString(Folder.string()));
    Dialog.selectFile(QString::fromStdString(File.filename().string()));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    return Dialog.selectedFiles().front().toStdString();
}

namespace {

// Saves Document to Target (its own file, or another): false with the reason when it fails.
bool SaveDocumentAs(THostClient& Client, THostDocument& Document, const std::string& Target,
                    std::ostream& Out, std::string& Reason) {
    if (Target == Document.Path()) {
        // The document's own save reports through the Messages panel. The count taken before the
        // save marks which lines are new.
        const size_t Said = Client.Messages()->Lines().size();
        const bool Saved = Document.DoFileSave("PCBLIB");
        const auto& Lines = Client.Messages()->Lines();
        // What the save itself said: a file of a dead save that it removed, or why it failed.
        if (Saved)
            for (size_t I = Said; I < Lines.size(); ++I) Out << ConsoleText(Lines[I].ToText()) << "\n";
        else if (Lines.size() > Said)
            Reason = Lines.back().MessageText;
        return Saved;
    }
    try {
        SaveLibraryFile(*Document.Library(), Target);
        // Writing elsewhere goes straight to the library file, so the changed flag is cleared
        // here.
        Document.Library()->Board().Changed = false;
        return true;
    } catch (const host::HostError& E) {
        Reason = E.what();
        return false;
    }
}

}  // namespace

bool SettleChangedDocuments(THostClient& Client, bool ASave, const TUnsavedQuestion& Ask, std::ostream& Out,
                            std::ostream& Err, const TFailedSaveQuestion& AskFailed) {
    bool Settled = true;
    for (const auto& Document : Client.State()->Documents) {
        // Only documents whose board is marked changed are settled.
        if (!Document->Library()->Board().Changed) continue;
        const std::string Path = ConsoleText(Document->Path());
        const auto NotSaved = [&](const std::string& Why) {
            Err << "tessaly-host: \"" << Path << "\" was changed but not saved; " << Why << "\n";
            Settled = false;
        };
        if (StopSignal() != 0) {
            NotSaved("the host was stopped (" + SignalName(StopSignal()) + ")");
            continue;
        }
        // Headless without --save, nobody can choose, so the document is named unsaved.
        if (!ASave && !Ask) {
            NotSaved("its changes end with this run (--save keeps them)");
            continue;
        }
        // Asked until the user saves it somewhere or gives it up; a failed save goes back to the
        // question unless the user picks another file.
        for (bool Answered = false; !Answered;) {
            // With ASave the answer is always save, and nothing is asked.
            const TUnsavedChoice Choice = ASave ? TUnsavedChoice::eSave : Ask(Document->Path());
            if (Choice == TUnsavedChoice::eDiscard) {
                Out << "Changes to \"" << Path << "\" discarded\n";
                break;
            }
            // Choosing Save does not save once a stop signal has come.
            if (Choice == TUnsavedChoice::eNoAnswer || StopSignal() != 0) {
                NotSaved("the host was stopped (" + SignalName(StopSignal()) + ")");
                break;
            }
            // The first target is the document's own path. An empty target from AskFailed leaves
            // Answered false, so the outer loop asks Ask again.
            for (std::string Target = Document->Path(); !Target.empty();) {
                Target = NormalisePath(Target);
                std::string Reason;
                if (SaveDocumentAs(Client, *Document, Target, Out, Reason)) {
                    Out << "Saved \"" << Path << "\""
                        << (Target == Document->Path() ? std::string()
                                                       : " as \"" + ConsoleText(Target) + "\"")
                        << "\n";
                    Answered = true;
                    break;
                }
                // With ASave, or with no AskFailed, a failed save is final: the document is named,
                // and the run fails.
                if (ASave || !AskFailed) {
                    Err << "tessaly-host: \"" << ConsoleText(Target) << "\" could not be saved"
                        << (Reason.empty() ? std::string() : ": " + ConsoleText(Reason)) << "\n";
                    Settled = false;
                    Answered = true;
                    break;
                }
                Target = AskFailed(Target, Reason);
            }
        }
    }
    // True only if no document was left changed or failed its save without the user discarding it.
    return Settled;
}

}  // namespace tessaly::hostimpl
