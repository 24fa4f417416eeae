#include "batch/BatchSummary.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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

std::vector<TBatchMessageLine> BatchMessageLines(const std::vector<TBatchMessage>& AMessages) {
    constexpr size_t cShownPackages = 3;
    const auto Grouped = [](const TBatchMessage& Message) {
        return Message.Kind == eWarning || Message.Kind == eComment;
    };
    // Each package once, however often it had the message (a clean-up's note for each of two
    // leftovers of its library reads the same). The messages' own texts are the keys; a group
    // is written at its first message and marked so.
    using TKey = std::pair<std::string_view, std::string_view>;
    struct TKeyHash {
        size_t operator()(const TKey& Key) const {
            const std::hash<std::string_view> Hash;
            return Hash(Key.first) * 31 + Hash(Key.second);
        }
    };
    struct TPackages {
        std::vector<std::string_view> Labels;
        std::unordered_set<std::string_view> Seen;  // Labels, once there are more than a few
        bool Written = false;
    };
    constexpr size_t cLookedThrough = 8;
    std::unordered_map<TKey, TPackages, TKeyHash> Warnings;
    for (const TBatchMessage& Message : AMessages)
        if (Grouped(Message)) {
            TPackages& Group = Warnings[{Message.FileName, Message.Text}];
            const std::string_view Label = Message.PackageLabel;
            // Most groups hold a package or two: a set only for the larger ones.
            if (Group.Labels.size() < cLookedThrough) {
                if (std::find(Group.Labels.begin(), Group.Labels.end(), Label) != Group.Labels.end())
                    continue;
                Group.Labels.push_back(Label);
                if (Group.Labels.size() == cLookedThrough)
                    Group.Seen.insert(Group.Labels.begin(), Group.Labels.end());
            } else if (Group.Seen.insert(Label).second) {
                Group.Labels.push_back(Label);
            }
        }
    std::vector<TBatchMessageLine> Lines;
    std::string Where;
    for (const TBatchMessage& Message : AMessages) {
        Where = Message.FileName;
        if (Grouped(Message)) {
            TPackages& Group = Warnings.find({Message.FileName, Message.Text})->second;
            if (Group.Written) continue;  // its line is written
            Group.Written = true;
            const std::vector<std::string_view>& Labels = Group.Labels;
            if (Labels.size() > 1) {
                Where += ", " + IntToStr(static_cast<int64_t>(Labels.size())) + " packages (";
                for (size_t I = 0; I < Labels.size() && I < cShownPackages; ++I) {
                    if (I > 0) Where += ", ";
                    AppendLineLabel(Where, Labels[I]);
                }
                if (Labels.size() > cShownPackages)
                    Where +=
                        " and " + IntToStr(static_cast<int64_t>(Labels.size() - cShownPackages)) + " more";
                Where += ")";
            } else if (!Message.PackageLabel.empty()) {
                Where += ", ";
                AppendLineLabel(Where, Message.PackageLabel);
            }
            Where += ": ";
            Where +=
                Message.Kind == eWarning ? WithoutKindPrefix(Message.Text) : std::string_view(Message.Text);
            Lines.push_back({Message.Kind, Where});
            continue;
        }
        if (!Message.PackageLabel.empty()) {
            Where += ", ";
            AppendLineLabel(Where, Message.PackageLabel);
        }
        Where += ": ";
        Where += WithoutKindPrefix(Message.Text);
        Lines.push_back({Message.Kind, Where});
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
           (AReportEnabled && ASummary.ReportFileName.empty()) || ASummary.Stopped ||
           !ASummary.Failures.empty();
}

}  // namespace tessaly
