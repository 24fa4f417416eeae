// What the parts of the substitute host share: the Messages panel and the open PcbLib documents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/api/Client.h"
#include "host/api/MessagesReader.h"
#include "host/api/Workspace.h"
#include "host/files/LockFiles.h"
#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

// Image indexes of Messages-panel lines.
inline constexpr int32_t cWarningImage = 73;
inline constexpr int32_t cErrorImage = 74;

struct TMessageLine {
    std::string MessageClass, MessageText, MessageSource, MessageDocument;
    std::string CallBackProcess, CallBackParameters, CallBackProcess2, CallBackParameters2;
    int32_t ImageIndex = 0;

    // "[Class] text", as printed.
    std::string ToText() const;
};

// The Messages panel: keeps its lines in order, and tells the plug-in the host's own errors.
class TMessagesPanel : public host::IZarnMessagesManager, public host::IHostErrorLines {
public:
    void AddMessage(const std::string& MessageClass, const std::string& MessageText,
                    const std::string& MessageSource, const std::string& MessageDocument,
                    const std::string& CallBackProcess, const std::string& CallBackParameters,
                    int32_t ImageIndex, bool ReplaceLastMessageIfSameClass,
                    const std::string& CallBackProcess2, const std::string& CallBackParameters2) override;
    // A line of the host itself.
    void AddHostLine(const std::string& MessageClass, const std::string& Text, const std::string& Document,
                     int32_t ImageIndex);
    const std::vector<TMessageLine>& Lines() const { return FLines; }
    size_t GetHostErrorCount() override { return FHostErrors.size(); }
    std::vector<std::string> GetHostErrorsFrom(size_t First) override;

private:
    std::vector<TMessageLine> FLines;
    std::vector<std::string> FHostErrors;
};

// An open PcbLib document: a library bound to a normalised absolute path, and the lock of that
// path (its lock file beside it) for as long as the document is open.
class THostDocument : public host::IServerDocument, public host::IServerDocument2 {
public:
    THostDocument(std::string Path, std::shared_ptr<TLibrary> Library,
                  std::shared_ptr<TMessagesPanel> Messages, std::unique_ptr<TFileLock> Lock = nullptr);

    // Writes the library to its file atomically; a failure answers false and reaches the Messages panel.
    bool DoFileSave(const std::string& Kind) override;
    std::string GetFileName() override { return FPath; }
    void ReleaseDataFileHandle() override {}  // no handle is kept open
    void AcquireDataFileHandle() override {}
    void ReleaseFileOwnership() override {}
    void SetDisplayName(const std::string& Name) override { FDisplayName = Name; }

    const std::string& Path() const { return FPath; }
    const std::string& DisplayName() const { return FDisplayName; }
    const std::shared_ptr<TLibrary>& Library() const { return FLibrary; }
    // Closed: its lock file goes.
    void ReleaseLock() { FLock.reset(); }

private:
    std::string FPath, FDisplayName;
    std::shared_ptr<TLibrary> FLibrary;
    std::shared_ptr<TMessagesPanel> FMessages;
    std::unique_ptr<TFileLock> FLock;
};

struct THostState {
    THostState();

    std::string ProductName = "Tessaly Host";
    std::shared_ptr<TMessagesPanel> Messages;
    std::vector<std::shared_ptr<THostDocument>> Documents;
    std::shared_ptr<THostDocument> Focused;

    // The open document of that path (normalised here), or null.
    std::shared_ptr<THostDocument> FindDocument(const std::string& Path) const;
    // Opens a PcbLib: the open document of that path, else the file, else (no file there) a new
    // library holding "PCBComponent_1". A file that cannot be read gives null and an error line.
    // The document takes the path's lock; a path another process holds still opens, read as it
    // stands, but the document cannot be saved over it, and a "[Locked File]" line says so.
    std::shared_ptr<THostDocument> OpenLibraryDocument(const std::string& Path);
    void CloseDocument(const std::shared_ptr<THostDocument>& Document);
    void ReportError(const std::string& Text, const std::string& Document = "");
};

}  // namespace tessaly::hostimpl
