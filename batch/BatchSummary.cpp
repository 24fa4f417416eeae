#include "batch/BatchSummary.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// Appends "Package #   7 (SO8)" as a line writes it: "Package #7 (SO8)"; "Package #7" for a row
// without a footprint name.
void AppendLineLabel(std::string& Text, std::string_view Label) {
    const size_t Start = Text.size();
    for (char Ch : Label)
        if (!(Ch == ' ' && Text.size() > Start && (Text.back() == ' ' || Text.back() == '#'))) Text += Ch;
    if (Text.size() - Start >= 3 && Text.compare(Text.size() - 3, 3, " ()") == 0)
        Text.resize(Text.size() - 3);
}

std::string_view WithoutKindPrefix(std::string_view Text) {
    for (std::string_view Prefix : {"Fatal Error: ", "Error: ", "Warning: "})
        if (Text.starts_with(Prefix)) return Text.substr(Prefix.size());
    return Text;
}

}  // namespace

void WriteBatchMessageLines(const TBatchMessages& AMessages,
                            const std::function<void(const TBatchMessageLine& ALine)>& AWrite) {
    constexpr size_t cShownPackages = 3;
    const auto Grouped = [](const TBatchMessage& Message) {
        return Message.Kind == eWarning || Message.Kind == eComment;
    };
    // The warnings and comments of a file by their text: how many packages have each, and the
    // first of them. Each package once, however often it had the message (a clean-up's note for
    // each of two leftovers of its library reads the same): a package's messages come together.
    struct TPackages {
        size_t Count = 0;
        std::string_view Shown[cShownPackages];
        std::string_view Last;  // the label counted last
        bool Written = false;   // its line is written, at its first message
    };
    std::unordered_map<std::string_view, TPackages> Warnings;
    TBatchMessageLine Line;
    std::string& Where = Line.Text;
    for (const auto& [FileName, File] : AMessages.Files()) {
        // A file's warnings are grouped among its own messages only: held for one file at a time.
        Warnings.clear();
        TBatchMessages::ForEachOfFile(FileName, *File, [&](const TBatchMessage& Message) {
            if (!Grouped(Message)) return;
            TPackages& Group = Warnings[Message.Text];
            if (Group.Count > 0 && Group.Last == Message.PackageLabel) return;
            if (Group.Count < cShownPackages) Group.Shown[Group.Count] = Message.PackageLabel;
            Group.Last = Message.PackageLabel;
            ++Group.Count;
        });
        TBatchMessages::ForEachOfFile(FileName, *File, [&](const TBatchMessage& Message) {
            size_t Count = 1;
            const std::string_view* Shown = &Message.PackageLabel;
            if (Grouped(Message)) {
                TPackages& Group = Warnings.find(Message.Text)->second;
                if (Group.Written) return;
                Group.Written = true;
                Count = Group.Count;
                Shown = Group.Shown;
            }
            Line.Kind = Message.Kind;
            Where = Message.FileName;
            if (Count > 1) {
                Where += ", " + IntToStr(static_cast<int64_t>(Count)) + " packages (";
                for (size_t I = 0; I < Count && I < cShownPackages; ++I) {
                    if (I > 0) Where += ", ";
                    AppendLineLabel(Where, Shown[I]);
                }
                if (Count > cShownPackages)
                    Where += " and " + IntToStr(static_cast<int64_t>(Count - cShownPackages)) + " more";
                Where += ")";
            } else if (!Message.PackageLabel.empty()) {
                Where += ", ";
                AppendLineLabel(Where, Message.PackageLabel);
            }
            // The kind's prefix goes: the line's kind says it (a comment has none).
            Where += ": ";
            Where += WithoutKindPrefix(Message.Text);
            AWrite(Line);
        });
    }
}

std::string BatchSummaryText(const TBatchRunSummary& ASummary, bool AReportEnabled) {
    std::string Text = ASummary.Stopped ? "Batch stopped: " : "Batch: ";
    const int32_t Written = ASummary.FootprintCount - ASummary.OpenPcbLibFootprintCount;
    if (Written > 0 || !ASummary.PcbLibFiles.empty() || ASummary.OpenPcbLib.empty())
        Text += IntToStr(Written) + " footprint(s) written into " +
                IntToStr(static_cast<int64_t>(ASummary.PcbLibFiles.size())) + " PcbLib file(s)";
    // The host saves the open library after the command, or says that it did not: true here is
    // only that the run left it unsaved.
    if (!ASummary.OpenPcbLib.empty())
        Text += std::string(Written > 0 || !ASummary.PcbLibFiles.empty() ? ", " : "") +
                IntToStr(ASummary.OpenPcbLibFootprintCount) + " footprint(s) added to the open PcbLib \"" +
                ASummary.OpenPcbLib + "\", left for the host to save";
    Text += "; " + IntToStr(ASummary.FatalErrorCount) + " fatal error(s), " + IntToStr(ASummary.ErrorCount) +
            " error(s), " + IntToStr(ASummary.WarningCount) + " warning(s)";
    if (ASummary.CommentCount > 0) Text += ", " + IntToStr(ASummary.CommentCount) + " comment(s)";
    if (!ASummary.ReportFileName.empty())
        Text += "; report: " + ASummary.ReportFileName;
    else if (AReportEnabled)
        Text += "; the report could not be written";
    return Text;
}

bool BatchRunFailed(const TBatchRunSummary& ASummary, bool AReportEnabled) {
    return ASummary.FatalErrorCount + ASummary.ErrorCount > 0 || ASummary.FootprintCount == 0 ||
           (AReportEnabled && ASummary.ReportFileName.empty()) || ASummary.Stopped ||
           !ASummary.Failures.empty();
}

}  // namespace tessaly
