// The plug-in's two commands, as the command table calls them. The parameter text is passed by
// reference: a command answers the host by rewriting it.
#pragma once

#include <string>
#include <vector>

#include "host/api/Client.h"

namespace tessaly {

// "PCBLibCreate": the footprint wizard.
void ExecutePCBLibCreate(const host::HostRef<host::IServerDocumentView>& AContext, std::string& AParameters);

// "BatchPCBLibCreate": footprints from package list files. With "FileName" (or in the host's test
// mode) it runs headless over the files it names, without any window; otherwise it shows the batch
// dialog with the "FootprintMode" it was given, and without a display it says it needs one and
// fails. Writes nothing back into its parameters. Unknown parameter names and values get a warning
// naming the accepted ones (the defaults stand). A headless run puts every error and warning of the
// report on the Messages panel with its file and package (identical warnings of a file on one
// line with their count), then its summary, then each library or report that could not be
// written, naming its file and the system's reason; it fails (raises, after saying why) when a
// "FileName" names no package list, the output folder cannot be made, or the run reported a fatal
// error or an error, wrote no footprint, or could not write a library or its report.
void ExecuteBatchPCBLibCreate(const host::HostRef<host::IServerDocumentView>& AContext,
                              std::string& AParameters);
void RunBatchPCBLibCreate(const std::string& AParameters);

// The package list files that FileName names: one file, a pattern ("lists/*.csv") or a folder
// ("lists/", or an existing folder named without the separator), "\" and "/" alike. The name of an
// existing file is that file alone; any other name is a pattern. Only ".csv" and ".xls" files
// directly in the folder, a pattern matching in any letter case, sorted by name so that a run does
// not depend on the file system's order; a bare name is looked up in the current folder. False when
// none is found. An empty OutputFolder becomes the first file's folder + "Output/".
bool CollectPackageListFiles(std::vector<std::string>& Files, const std::string& FileName,
                             std::string& OutputFolder);

}  // namespace tessaly
