#include "host/src/HostState.h"

#include <algorithm>
#include <filesystem>

#include "host/files/FileSystem.h"
#include "host/files/TestPoints.h"
#include "host/src/HostSupport.h"
#include "host/src/PcbLibFormat.h"

namespace tessaly::hostimpl {

std::string TMessageLine::ToText() const {
    std::string text = MessageClass.empty() ? MessageText : MessageClass + " " + MessageText;
    return text;
}

void TMessagesPanel::AddMessage(const std::string& MessageClass, const std::string& MessageText,
                                const std::string& MessageSource, const std::string& MessageDocument,
                                const std::string& CallBackProcess, const std::string& CallBackParameters,
                                int32_t ImageIndex, bool ReplaceLastMessageIfSameClass,
                                const std::string& CallBackProcess2, const std::string& CallBackParameters2) {
    TMessageLine line{MessageClass,     MessageText,         MessageSource,
                      MessageDocument,  CallBackProcess,     CallBackParameters,
                      CallBackProcess2, CallBackParameters2, ImageIndex};
    if (ReplaceLastMessageIfSameClass && !FLines.empty() && FLines.back().MessageClass == MessageClass)
        FLines.back() = std::move(line);
    else
        FLines.push_back(std::move(line));
}

void TMessagesPanel::AddHostLine(const std::string& MessageClass, const std::string& Text,
                                 const std::string& Document, int32_t ImageIndex) {
    AddMessage(MessageClass, Text, "tessaly-host", Document, "", "", ImageIndex, false, "", "");
    if (MessageClass == "[Error]") FHostErrors.push_back(Text);
}

std::vector<std::string> TMessagesPanel::GetHostErrorsFrom(size_t First) {
    if (First >= FHostErrors.size()) return {};
    return {FHostErrors.begin() + static_cast<std::ptrdiff_t>(First), FHostErrors.end()};
}

THostDocument::THostDocument(std::string Path, std::shared_ptr<TLibrary> Library,
                             std::shared_ptr<TMessagesPanel> Messages, std::unique_ptr<TFileLock> Lock)
    : FPath(std::move(Path)),
      FLibrary(std::move(Library)),
      FMessages(std::move(Messages)),
      FLock(std::move(Lock)) {
    FLibrary->Board().SetFileName(FPath);
    std::weak_ptr<TMessagesPanel> messages = FMessages;
    const std::string path = FPath;
    FLibrary->SetErrorSink([messages, path](const std::string& Text) {
        if (auto m = messages.lock()) m->AddHostLine("[Error]", Text, path, cErrorImage);
    });
    FLibrary->SetWarningSink([messages, path](const std::string& Text) {
        if (auto m = messages.lock()) m->AddHostLine("[Warning]", Text, path, cWarningImage);
    });
}

bool THostDocument::DoFileSave(const std::string& Kind) {
    if (!SameTextAscii(Kind, "PCBLIB")) {
        if (FMessages)
            FMessages->AddHostLine("[Error]",
                                   "Cannot save \"" + FPath + "\" as a document of kind \"" + Kind + "\"",
                                   FPath, cErrorImage);
        return false;
    }
    try {
        SaveLibraryFile(*FLibrary, FPath);
        FLibrary->Board().Changed = false;
        return true;
    } catch (const host::HostError& e) {
        if (FMessages) FMessages->AddHostLine("[Error]", e.what(), FPath, cErrorImage);
        return false;
    }
}

THostState::THostState() : Messages(std::make_shared<TMessagesPanel>()) {}

std::shared_ptr<THostDocument> THostState::FindDocument(const std::string& Path) const {
    const std::string path = NormalisePath(Path);
    if (path.empty()) return nullptr;
    for (const auto& d : Documents)
        if (d->Path() == path) return d;
    return nullptr;
}

std::shared_ptr<THostDocument> THostState::OpenLibraryDocument(const std::string& Path) {
    const std::string path = NormalisePath(Path);
    if (path.empty()) {
        ReportError("Cannot open a library without a file name");
        return nullptr;
    }
    if (auto open = FindDocument(path)) return open;
    // Taken before the file is read: what is read then stays what is there while the document is
    // open, and a lock held by another is seen before anything is read.
    // A working file (a batch builds a library from empty under such a name and saves it at the
    // library's own path, which it locks) is nobody's document: it gets no lock file.
    // A document opened by a link is locked where the link leads, as it is saved there.
    auto lock = std::make_unique<TFileLock>();
    std::string name, resolved;
    int error = 0;
    const TFolderHandle folder = OpenFolderOfFile(path, name, resolved, error);
    const bool lockFree =
        TAtomicFileWriter::IsWorkingFileName(std::filesystem::path(path).filename().string()) ||
        (folder ? lock->TakeIn(folder.Get(), name) : lock->Take(path));
    std::error_code ec;
    std::shared_ptr<TLibrary> library;
    if (std::filesystem::exists(path, ec)) {
        try {
            TestPoint("library-reading");  // the lock taken, the file not read yet
            library = LoadPcbLibFile(path);
        } catch (const host::HostError& e) {
            ReportError(e.what(), path);
            return nullptr;
        }
    } else {
        // A new library bound to the path; DoFileSave writes it.
        library = std::make_shared<TLibrary>();
        library->AddDefaultComponent();
    }
    if (!lockFree && !lock->Problem().empty()) {
        // Nobody holds it, and nobody can while that stands there: its save is refused, as no lock
        // keeps others out meanwhile.
        Messages->AddHostLine("[Warning]", lock->RefusalText(path), path, cWarningImage);
    } else if (!lockFree) {
        const std::string held = lock->RefusalText(path);
        library->SetSaveRefusal("Cannot save \"" + path + "\": it was opened while " + held);
        Messages->AddMessage("[Locked File]", held, ProductName, path, "Kestrane:OpenObject",
                             "FileName=" + path, cWarningImage, false, "", "");
    }
    auto document = std::make_shared<THostDocument>(path, library, Messages, std::move(lock));
    Documents.push_back(document);
    return document;
}

void THostState::CloseDocument(const std::shared_ptr<THostDocument>& Document) {
    if (!Document) return;
    Document->ReleaseLock();
    Documents.erase(std::remove(Documents.begin(), Documents.end(), Document), Documents.end());
    if (Focused == Document) Focused.reset();
}

void THostState::ReportError(const std::string& Text, const std::string& Document) {
    Messages->AddHostLine("[Error]", Text, Document, cErrorImage);
}

}  // namespace tessaly::hostimpl
