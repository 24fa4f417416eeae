#include "batch/BatchSummary.h"

#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// "Package #   7 (SO8)" as a line writes it: "Package #7 (SO8)"; "Package #7" for a row without a
// footprint name.
std::string LineLabel(std::string_view Label) {
    std::string Text;
    Text.reserve(Label.size());
    for (char Ch : Label)
        if (!(Ch == ' ' && !Text.empty() && (Text.back() == ' ' || Text.back() == '#'))) Text += Ch;
    if (Text.size() >= 3 && Text.compare(Text.size() - 3, 3, " ()") == 0) Text.resize(Text.size() - 3);
    return Text;
}

std::string WithoutKindPrefix(const std::string& Text) {
    for (std::string_view Prefix : {"Fatal Error: ", "Error: ", "Warning: "})
        if (Text.compare(0, Prefix.size(), Prefix) == 0) return Text.substr(Prefix.size());
    return Text;
}

}  // namespace

std::vector<TBatchMessageLine> BatchMessageLines(const std::vector<TBatchMessage>& AMessages) {
    constexpr size_t cShownPackages = 3;
    const auto Grouped = [](const TBatchMessage& Message) {
        return Message.Kind == eWarning || Message.Kind == eComment;
    };
    // Each package once, however often it had the message (a clean-up's note for each of two
    // leftovers of its library reads the same). The messages' own texts are the keys.
    struct TPackages {
        std::vector<std::string_view> Labels;
        std::set<std::string_view> Seen;
    };
    std::map<std::pair<std::string_view, std::string_view>, TPackages> Warnings;
    for (const TBatchMessage& Message : AMessages)
        if (Grouped(Message)) {
            TPackages& Packages = Warnings[{Message.FileName, Message.Text}];
            if (Packages.Seen.insert(Message.PackageLabel).second)
                Packages.Labels.push_back(Message.PackageLabel);
        }
    std::vector<TBatchMessageLine> Lines;
    for (const TBatchMessage& Message : AMessages) {
        std::string Where = Message.FileName;
        if (Grouped(Message)) {
            auto Group = Warnings.find({Message.FileName, Message.Text});
            if (Group == Warnings.end()) continue;  // its line is written
            const std::vector<std::string_view>& Labels = Group->second.Labels;
            if (Labels.size() > 1) {
                Where += ", " + IntToStr(static_cast<int64_t>(Labels.size())) + " packages (";
                for (size_t I = 0; I < Labels.size() && I < cShownPackages; ++I)
                    Where += (I > 0 ? ", " : "") + LineLabel(Labels[I]);
                if (Labels.size() > cShownPackages)
                    Where +=
                        " and " + IntToStr(static_cast<int64_t>(Labels.size() - cShownPackages)) + " more";
                Where += ")";
            } else if (!Message.PackageLabel.empty()) {
                Where += ", " + LineLabel(Message.PackageLabel);
            }
            Warnings.erase(Group);
            Lines.push_back(
                {Message.Kind,
                 Where + ": " + (Message.Kind == eWarning ? WithoutKindPrefix(Message.Text) : Message.Text)});
            continue;
        }
        if (!Message.PackageLabel.empty()) Where += ", " + LineLabel(Message.PackageLabel);
        Lines.push_back({Message.Kind, Where + ": " + WithoutKindPrefix(Message.Text)});
    }
    return Lines;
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
           (AReportEnabled && ASummary.ReportFileName.empty()) || ASummary.Stopped;
}

}  // namespace tessaly
