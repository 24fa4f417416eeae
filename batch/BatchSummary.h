// What a finished batch run tells its user, the same on the console and in the batch dialog: each
// error and warning on a line of its own with its file and package (identical warnings and
// comments of a file on one line, with their count), the one-line summary (what was written, the
// counts of each kind, where the report is), and whether the run failed.
#pragma once

#include <functional>
#include <string>

#include "batch/BatchManager.h"
#include "core/MessageManager.h"

namespace tessaly {

struct TBatchMessageLine {
    TMessageType Kind = eWarning;
    std::string Text;  // "FILE, Package #7 (SO8): TEXT", without the kind's prefix for errors and warnings
};

// Gives AWrite the run's messages as lines, one at a time, in the report's order; a grouped line
// stands where its first message stood. Nothing of all the lines is held at once.
void WriteBatchMessageLines(const TBatchMessages& AMessages,
                            const std::function<void(const TBatchMessageLine& ALine)>& AWrite);

// "Batch: 3 footprint(s) written into 1 PcbLib file(s); 0 fatal error(s), 2 error(s), 0 warning(s);
// report: PATH" ("Batch stopped: ..." for a stopped run). Footprints added to the host's open
// library are "2 footprint(s) added to the open PcbLib "PATH", left for the host to save", after the files
// written when there are any.
std::string BatchSummaryText(const TBatchRunSummary& ASummary, bool AReportEnabled);

// Warnings alone leave a run that did its work; an error, no footprint, a library or report that
// could not be written, or a stop fail it.
bool BatchRunFailed(const TBatchRunSummary& ASummary, bool AReportEnabled);

}  // namespace tessaly
