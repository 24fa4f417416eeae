#include "host/src/HostDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <clocale>
#include <memory>

#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"

namespace tessaly::hostimpl {

namespace {

bool IsInvisiblePlatform(const QString& Name) {
    const QString Platform = Name.section(':', 0, 0).trimmed();
    return Platform.compare("offscreen", Qt::CaseInsensitive) == 0 ||
           Platform.compare("minimal", Qt::CaseInsensitive) == 0;
}

// The application the host made for its dialogs; it lives until EndDialogApplication.
std::unique_ptr<QApplication>& HostApplication() {
    static std::unique_ptr<QApplication> Application;
    return Application;
}

QWidget* DialogParent() {
    if (QWidget* Modal = QApplication::activeModalWidget()) return Modal;
    return QApplication::activeWindow();
}

}  // namespace

bool RealDisplayAvailable() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return !IsInvisiblePlatform(QGuiApplication::platformName());
    const QString Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!Platform.isEmpty()) {
        // A list of platforms to try ("xcb;offscreen") shows on the first one that starts.
        return !IsInvisiblePlatform(Platform.section(';', 0, 0));
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool EnsureDialogApplication() {
    if (!RealDisplayAvailable()) return false;
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    // A display that cannot be reached must not end the program: the offscreen platform takes over,
    // and then nobody can be asked.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM",
                !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "wayland;xcb;offscreen" : "xcb;offscreen");
    static int Argc = 1;
    static char Name[] = "tessaly-host";
    static char* Argv[] = {Name, nullptr};
    HostApplication() = std::make_unique<QApplication>(Argc, Argv);
    std::setlocale(LC_ALL, "C");  // Qt takes the environment's locale at start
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
    for (const auto& Entry : Map)
        if ((Buttons & Entry.Button) != 0) Standard |= Entry.Standard;
    if (Standard == QMessageBox::NoButton) Standard = QMessageBox::Ok;
    Box.setStandardButtons(Standard);
    for (const auto& Entry : Map)
        if (Entry.Button == DefaultButton && (Standard & Entry.Standard))
            Box.setDefaultButton(Entry.Standard);
    QMessageBox::StandardButton Escape = QMessageBox::NoButton;
    for (QMessageBox::StandardButton Candidate : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (Escape == QMessageBox::NoButton && (Standard & Candidate)) Escape = Candidate;
    Box.setEscapeButton(Escape);
    const auto Answer = static_cast<QMessageBox::StandardButton>(Box.exec());
    // A box closed without a button (by its window) answers as Escape does.
    for (QMessageBox::StandardButton Given : {Answer, Escape})
        for (const auto& Entry : Map)
            if (Entry.Standard == Given) return Entry.Button;
    return DefaultButton;
}

TUnsavedChoice AskSaveChanges(const std::string& Path) {
    QMessageBox Box(DialogParent());
    Box.setWindowTitle("Tessaly Host");
    Box.setIcon(QMessageBox::Question);
    Box.setText(QString::fromStdString("Save the changes to \"" + Path + "\"?"));
    Box.setInformativeText("The command has ended; changes that are not saved end with this program.");
    Box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard);
    Box.setDefaultButton(QMessageBox::Save);
    Box.setEscapeButton(QMessageBox::Discard);
    return Box.exec() == QMessageBox::Save ? TUnsavedChoice::eSave : TUnsavedChoice::eDiscard;
}

bool SettleChangedDocuments(THostClient& Client, bool ASave, const TUnsavedQuestion& Ask, std::ostream& Out,
                            std::ostream& Err) {
    bool Settled = true;
    for (const auto& Document : Client.State()->Documents) {
        if (!Document->Library()->Board().Changed) continue;
        const std::string Path = ConsoleText(Document->Path());
        if (!ASave && Ask && Ask(Document->Path()) == TUnsavedChoice::eDiscard) {
            Out << "Changes to \"" << Path << "\" discarded\n";
            continue;
        }
        if (!ASave && !Ask) {
            Err << "tessaly-host: \"" << Path
                << "\" was changed but not saved; its changes end with this run (--save keeps them)\n";
            Settled = false;
            continue;
        }
        const size_t Said = Client.Messages()->Lines().size();
        if (Document->DoFileSave("PCBLIB")) {
            // What the save itself said: a file of a dead save that it removed.
            const auto& Lines = Client.Messages()->Lines();
            for (size_t I = Said; I < Lines.size(); ++I) Out << ConsoleText(Lines[I].ToText()) << "\n";
            Out << "Saved \"" << Path << "\"\n";
        } else {
            const auto& Lines = Client.Messages()->Lines();
            Err << "tessaly-host: \"" << Path << "\" could not be saved"
                << (Lines.empty() ? std::string() : ": " + ConsoleText(Lines.back().MessageText)) << "\n";
            Settled = false;
        }
    }
    return Settled;
}

}  // namespace tessaly::hostimpl
