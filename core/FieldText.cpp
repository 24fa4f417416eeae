/*
 * Builds a message as a list of parts, each some words followed by at most one list of names, and
 * keeps FText, the list rendering, up to date as each part is added. Words and Fields decide where
 * a new part starts, and both Appends merge another text's parts by that same rule. Text with a
 * caption function renders the parts again for the pages, dropping and merging names as their
 * captions require. Names answers from the parts alone, not from any rendered text.
 */
#include "core/FieldText.h"

#include <algorithm>

namespace tessaly {

namespace {

// Count is how many names follow the lead word, and more than one gives the plural; OnPage chooses
// the pages' wording, where eColumns reads as field or fields.
std::string LeadWord(TFieldsLead Lead, size_t Count, bool OnPage) {
    const bool Many = Count > 1;
    switch (Lead) {
        case TFieldsLead::eField:
            return Many ? "fields " : "field ";
        case TFieldsLead::eCapitalField:
            return Many ? "Fields " : "Field ";
        case TFieldsLead::eColumns:
            // A list names them as "columns" however many it names.
            if (OnPage) return Many ? "fields " : "field ";
            return "columns ";
        case TFieldsLead::eNone:
            return {};
    }
    // Reached only by a value outside the enum's four cases.
    return {};
}

std::string QuotedIf(bool Quoted, std::string_view Name) {
    return Quoted ? "\"" + std::string(Name) + "\"" : std::string(Name);
}

// Names joined onto Into, each between double quotes where Quoted: a message's names are written
// straight into its text.
void AppendJoined(std::string& Into, const std::vector<std::string>& Names, TFieldsJoin Join, bool Quoted) {
    for (size_t I = 0; I < Names.size(); ++I) {
        // A single name gets no separator; otherwise a comma, except that with eAnd the last pair
        // is joined by " and ". Example: A, B, C with eAnd gives "A, B and C", and with eComma
        // gives "A, B, C".
        if (I > 0) Into += Join == TFieldsJoin::eAnd && I + 1 == Names.size() ? " and " : ", ";
        if (Quoted) Into += '"';
        Into += Names[I];
        if (Quoted) Into += '"';
    }
}

}  // namespace

std::string JoinedNames(const std::vector<std::string>& Names, TFieldsJoin Join) {
    std::string Text;
    AppendJoined(Text, Names, Join, false);
    return Text;
}

// Empty words make no part at all, so this text has the same parts as a default one.
TFieldText::TFieldText(std::string_view AWords) {
    if (!AWords.empty()) Words(AWords);
}

TFieldText& TFieldText::Words(std::string_view AWords) {
    // A new part opens only after a part that already has names; otherwise the words extend the
    // last part, so consecutive Words calls land in one part.
    if (FParts.empty() || !FParts.back().Names.empty()) FParts.emplace_back();
    FParts.back().Words += AWords;
    FText += AWords;
    return *this;
}

TFieldText& TFieldText::Fields(std::vector<std::string> Names, TFieldsLead Lead, TFieldsJoin Join,
                               bool Quoted) {
    // An empty list adds neither a part nor a lead word.
    if (Names.empty()) return *this;
    // Names join the last part while it has none, so the words written just before them become
    // that part's Words.
    if (FParts.empty() || !FParts.back().Names.empty()) FParts.emplace_back();
    TPart& Part = FParts.back();
    // FText always takes the list form of the lead word, because Text() returns it unchanged.
    FText += LeadWord(Lead, Names.size(), false);
    AppendJoined(FText, Names, Join, Quoted);
    Part.Names = std::move(Names);
    Part.Lead = Lead;
    Part.Join = Join;
    Part.Quoted = Quoted;
    return *this;
}

TFieldText& TFieldText::Append(const TFieldText& Other) {
    // Replaying each part through Words and Fields rebuilds FText and lets Other's first words
    // merge with this text's trailing words by the usual rule.
    for (const TPart& Part : Other.FParts) {
        Words(Part.Words);
        Fields(Part.Names, Part.Lead, Part.Join, Part.Quoted);
    }
    return *this;
}

TFieldText& TFieldText::Append(TFieldText&& Other) {
    // Other's text is its parts written as Words and Fields write them; only a part after the last
    // one's names has none, so its first part alone may join the words this text ends with.
    FText += Other.FText;
    auto Part = Other.FParts.begin();
    if (Part != Other.FParts.end() && !FParts.empty() && FParts.back().Names.empty()) {
        TPart& Last = FParts.back();
        Last.Words += Part->Words;
        if (!Part->Names.empty()) {
            Last.Names = std::move(Part->Names);
            Last.Lead = Part->Lead;
            Last.Join = Part->Join;
            Last.Quoted = Part->Quoted;
        }
        ++Part;
    }
    // Each of Other's remaining parts began after a part with names, so they stay separate parts
    // here.
    for (; Part != Other.FParts.end(); ++Part) FParts.push_back(std::move(*Part));
    return *this;
}

// Each part is rendered afresh: its words as stored, then its names through CaptionOf. Without
// CaptionOf every caption is empty, so the names appear as written, quoted where the part asks,
// but after the page form of the lead word.
std::string TFieldText::Text(const TCaptionOf& CaptionOf) const {
    std::string Text;
    for (const TPart& Part : FParts) {
        Text += Part.Words;
        if (Part.Names.empty()) continue;
        std::vector<std::string> Captions;
        bool AnyShown = false;
        for (const std::string& Name : Part.Names) {
            Captions.push_back(CaptionOf ? CaptionOf(Name) : std::string());
            AnyShown = AnyShown || !Captions.back().empty();
        }
        std::vector<std::string> Kept;
        for (size_t I = 0; I < Part.Names.size(); ++I) {
            // Example: with Hmin captioned and Hmax not, only Hmin's caption is kept; with neither
            // captioned, both names stay.
            if (Captions[I].empty() && AnyShown) continue;
            std::string Named = Captions[I].empty() ? QuotedIf(Part.Quoted, Part.Names[I]) : Captions[I];
            // Duplicates are judged on the rendered text, so two fields sharing one caption are
            // named once, and the lead word below counts only what is kept.
            if (std::find(Kept.begin(), Kept.end(), Named) == Kept.end()) Kept.push_back(std::move(Named));
        }
        Text += LeadWord(Part.Lead, Kept.size(), true) + JoinedNames(Kept, Part.Join);
    }
    return Text;
}

// Order of first appearance across all parts; a name repeated in a later part is listed once.
std::vector<std::string> TFieldText::Names() const {
    std::vector<std::string> All;
    for (const TPart& Part : FParts)
        for (const std::string& Name : Part.Names)
            if (std::find(All.begin(), All.end(), Name) == All.end()) All.push_back(Name);
    return All;
}

bool TFieldText::Names(std::string_view Name) const {
    return std::any_of(FParts.begin(), FParts.end(), [&](const TPart& Part) {
        return std::find(Part.Names.begin(), Part.Names.end(), Name) != Part.Names.end();
    });
}

}  // namespace tessaly
