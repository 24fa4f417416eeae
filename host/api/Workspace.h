// Messages panel, project manager, workspace preferences, usage statistics and report output.
#pragma once

#include <cstdint>
#include <string>

#include "HostRef.h"

namespace tessaly::host {

class IOptionsReader;
class IOptionsWriter;

// The host's messages panel, reached through IZarnWorkSpace::DM_MessagesManager; messages are
// added one at a time through AddMessage.
class TESSALY_HOST_API IZarnMessagesManager : public virtual IUnknownInterface {
public:
    // Adds one message with its class, text, source and document; the two callback process and
    // parameter pairs and ImageIndex go to the host as given, and ReplaceLastMessageIfSameClass
    // asks for the last message of the same class to be replaced instead of a new one added.
    virtual void AddMessage(const std::string& MessageClass, const std::string& MessageText,
                            const std::string& MessageSource, const std::string& MessageDocument,
                            const std::string& CallBackProcess, const std::string& CallBackParameters,
                            int32_t ImageIndex, bool ReplaceLastMessageIfSameClass,
                            const std::string& CallBackProcess2, const std::string& CallBackParameters2) = 0;
};

// Declared ahead because a document names its project and a project hands out its documents.
class IZarnProject;

class TESSALY_HOST_API IZarnDocument : public virtual IUnknownInterface {
public:
    virtual HostRef<IZarnProject> DM_Project() = 0;
    virtual std::string DM_FullPath() = 0;
    virtual std::string DM_FileName() = 0;
};

class TESSALY_HOST_API IZarnProject : public virtual IUnknownInterface {
public:
    virtual std::string DM_ProjectFullPath() = 0;
    virtual std::string DM_GetOutputPath() = 0;
    virtual void DM_AddGeneratedDocument(const std::string& FileName) = 0;
    // DM_LogicalDocuments takes an index and DM_LogicalDocumentCount gives how many documents
    // there are.
    virtual int32_t DM_LogicalDocumentCount() = 0;
    virtual HostRef<IZarnDocument> DM_LogicalDocuments(int32_t Index) = 0;
};

// The workspace's way to the messages manager, to showing the message view, and to a document by
// its path.
class TESSALY_HOST_API IZarnWorkSpace : public virtual IUnknownInterface {
public:
    virtual HostRef<IZarnMessagesManager> DM_MessagesManager() = 0;
    virtual void DM_ShowMessageView() = 0;
    virtual HostRef<IZarnDocument> DM_GetDocumentFromPath(const std::string& Path) = 0;
};

// Answers the default template file of a given kind as a path text.
class TESSALY_HOST_API IWorkspacePreferences : public virtual IUnknownInterface {
public:
    virtual std::string GetDefaultTemplateFile(const std::string& Kind) = 0;
};

class TESSALY_HOST_API IProject : public virtual IUnknownInterface {
public:
    virtual std::string DM_ProjectFullPath() = 0;
};

// A second workspace interface, reached through the export "GetWorkspace".
class TESSALY_HOST_API IWorkspace : public virtual IUnknownInterface {
public:
    virtual HostRef<IWorkspacePreferences> DM_Preferences() = 0;
    virtual HostRef<IProject> DM_FocusedProject() = 0;
};

// GetEnabled says whether usage is tracked; TrackFeature records one use of a feature under a
// category.
class TESSALY_HOST_API IAnalyticsMonitor : public virtual IUnknownInterface {
public:
    virtual bool GetEnabled() = 0;
    // Answers a code; a failure code makes the caller raise.
    virtual int32_t TrackFeature(const std::string& Category, const std::string& Feature) = 0;
};

// Implemented by the plug-in's report writer; the host only declares them.
class IReportOutputTransformation;

// Every member answers an int32_t status code, and values come back through reference parameters
// rather than as results.
class TESSALY_HOST_API IReportOutputOptions : public virtual IUnknownInterface {
public:
    virtual int32_t GetReportName(std::string& Value) = 0;
    virtual int32_t SetReportName(const std::string& Value) = 0;
    virtual int32_t GetBitmapFile(std::string& Value) = 0;
    virtual int32_t SetBitmapFile(const std::string& Value) = 0;
    virtual int32_t GetBitmapFileMaskColor(int32_t& Value) = 0;
    virtual int32_t SetBitmapFileMaskColor(int32_t Value) = 0;
    // Result receives the transformation just added, whose settings are then made through
    // IReportOutputTransformation.
    virtual int32_t AddOutputTransformation(HostRef<IReportOutputTransformation>& Result) = 0;
    virtual int32_t GetAvailableTransformationCount(int32_t& Value) = 0;
    virtual int32_t AvailableTransformations(int32_t Index, HostRef<IReportOutputTransformation>& Result) = 0;
    virtual int32_t RemoveOutputTransformations() = 0;
    // The whole set of options, with its transformations, is read from or written to a host
    // options reader or writer.
    virtual int32_t Import_FromOptionsReader(const HostRef<IOptionsReader>& Reader) = 0;
    virtual int32_t Export_ToOptionsWriter(const HostRef<IOptionsWriter>& Writer) = 0;
};

// One output of a report: its name, whether it is generated and shown, its XSLT file and bitmap
// settings, each read and set through a status-returning member like those of
// IReportOutputOptions.
class TESSALY_HOST_API IReportOutputTransformation : public virtual IUnknownInterface {
public:
    virtual int32_t GetOutputName(std::string& Value) = 0;
    virtual int32_t SetOutputName(const std::string& Value) = 0;
    virtual int32_t GetGenerate(bool& Value) = 0;
    virtual int32_t SetGenerate(bool Value) = 0;
    virtual int32_t GetShow(bool& Value) = 0;
    virtual int32_t SetShow(bool Value) = 0;
    virtual int32_t GetXSLTFilename(std::string& Value) = 0;
    virtual int32_t SetXSLTFilename(const std::string& Value) = 0;
    virtual int32_t GetReportName(std::string& Value) = 0;
    virtual int32_t GetBitmapFile(std::string& Value) = 0;
    virtual int32_t SetBitmapFile(const std::string& Value) = 0;
    virtual int32_t GetBitmapFileMaskColor(int32_t& Value) = 0;
    virtual int32_t SetBitmapFileMaskColor(int32_t Value) = 0;
    virtual int32_t Import_FromOptionsReader(const HostRef<IOptionsReader>& Reader) = 0;
    virtual int32_t Export_ToOptionsWriter(const HostRef<IOptionsWriter>& Writer) = 0;
};

}  // namespace tessaly::host
