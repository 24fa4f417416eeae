/*
 * Finds the package list columns that reading never asked for. The package's column watcher calls
 * ColumnAsked for every name a controller looks up; ColumnRead forwards to it. Each name is
 * handled once: it marks its header column or, when the header lacks it, joins the other names.
 * Once the rows are read, Warnings gathers every name known to mean something and warns about each
 * header column still unmarked, suggesting the nearest known name by NameDistance.
 */
#include "batch/controllers/UnreadColumns.h"

#include <algorithm>
#include <cctype>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

// Goes through unsigned char because std::tolower is undefined for negative char values;
// NameDistance compares letters in this folded form.
char Folded(char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); }

}  // namespace

size_t NameDistance(std::string_view A, std::string_view B) {
    std::vector<size_t> Row(B.size() + 1);
    // The empty prefix of A is J insertions away from B's first J letters.
    for (size_t J = 0; J <= B.size(); ++J) Row[J] = J;
    for (size_t I = 1; I <= A.size(); ++I) {
        size_t Diagonal = Row[0];
        Row[0] = I;
        for (size_t J = 1; J <= B.size(); ++J) {
            const size_t Above = Row[J];
            // The three ways in: delete A's letter (from above), insert B's letter (from the
            // left), or substitute, which is free when the folded letters match.
            Row[J] = std::min(
                {Row[J] + 1, Row[J - 1] + 1, Diagonal + (Folded(A[I - 1]) == Folded(B[J - 1]) ? 0 : 1)});
            Diagonal = Above;
        }
    }
    return Row[B.size()];
}

// FAsked holds one false flag per header column; it can be sized from FColumns because FColumns is
// declared, and so built, first.
TUnreadColumns::TUnreadColumns(const std::vector<std::string>& AHeader)
    : FColumns(AHeader), FAsked(FColumns.Count(), false) {}

void TUnreadColumns::ColumnAsked(std::string_view Name) {
    // Asking again changes nothing, and every row asks the same names.
    if (FSeen.Find(Name) != nullptr) return;
    // Recorded before the recursive "Nref" ask, so that the nested call and any later ask of the
    // same name return at once.
    FSeen.Add(Name, 0);
    const int32_t Index = FColumns.Find(Name);
    if (Index >= 0) {
        FAsked[static_cast<size_t>(Index)] = true;
        // A row without "PinCount" answers it from "Nref".
        if (SameText(Name, "PinCount")) ColumnAsked("Nref");
    } else if (FOtherNames.find(Name) == FOtherNames.end()) {
        FOtherNames.emplace(Name);
        if (SameText(Name, "PinCount")) ColumnAsked("Nref");
    }
}

// Known holds, in this order, the asked header columns, the other asked names, the Meanings
// columns and FamilyColumns. Only a strictly smaller distance replaces the best, so among equally
// near names the earliest wins.
std::vector<std::string> TUnreadColumns::Warnings(std::string_view Family,
                                                  std::span<const TColumnMeaning> Meanings,
                                                  std::span<const std::string> FamilyColumns) const {
    std::vector<std::string> Known;
    for (size_t I = 0; I < FColumns.Count(); ++I)
        if (FAsked[I]) Known.push_back(FColumns.Name(I));
    Known.insert(Known.end(), FOtherNames.begin(), FOtherNames.end());
    for (const TColumnMeaning& Meaning : Meanings) Known.emplace_back(Meaning.Column);
    Known.insert(Known.end(), FamilyColumns.begin(), FamilyColumns.end());

    std::vector<std::string> Result;
    for (size_t I = 0; I < FColumns.Count(); ++I) {
        const std::string& Name = FColumns.Name(I);
        // Columns already asked for, blank headers and columns every family reads alike get no
        // warning.
        if (FAsked[I] || Name.empty() || CommonColumnMeaning(Name)) continue;
        if (std::any_of(Known.begin(), Known.end(), [&](const std::string& K) { return SameText(K, Name); }))
            continue;
        std::string Text =
            "Column " + QuotedValue(Name) + " is not read by the " + std::string(Family) + " family";
        // Near enough: at most a third of the name's letters changed ("Pich", "Pitch ", "PITCH_").
        const std::string* Nearest = nullptr;
        // Best starts one above the allowed distance, so a candidate qualifies only within max(1,
        // length / 3). Example: "Pich" (4 letters) allows 1, and "Pitch" at 1 qualifies. "PITCH_"
        // (6) allows 2.
        size_t Best = std::max<size_t>(1, Name.size() / 3) + 1;
        for (const std::string& Candidate : Known) {
            const size_t Distance = NameDistance(Name, Candidate);
            if (Distance < Best) {
                Best = Distance;
                Nearest = &Candidate;
            }
        }
        if (Nearest != nullptr) Text += " (did you mean \"" + *Nearest + "\"?)";
        Result.push_back(Text + "; its values are ignored");
    }
    return Result;
}

}  // namespace tessaly
