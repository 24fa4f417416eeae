// A message that names fields of a family's records (columns of a package list): its words with
// the names kept apart as data. The batch writes the names as a list has them; the pages write
// each as the caption of the field that shows it. Both come from the same parts, rendered here and
// nowhere else, so that no reader has to find the names again in a rendered text.
//
//     TFieldText Text;
//     Text.Words("Invalid range in ").Fields({"Hmin", "Hmax"}).Words(": the minimum 5 is above ...");
//     Text.Text();                // "Invalid range in fields Hmin and Hmax: the minimum 5 is above ..."
//     Text.Text(CaptionOfField);  // "Invalid range in fields "Overall Width, minimum" and ..."
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

// The word before a list of names, as a list of packages words it.
enum class TFieldsLead {
    eField,         // "field X", "fields X and Y"
    eCapitalField,  // "Field X", "Fields X and Y"
    eColumns,       // "columns X, Y", "columns X"; a page says "fields" or "field"
    eNone,          // the names alone
};

// How the names of a list are joined: "X, Y and Z" or "X, Y, Z".
enum class TFieldsJoin { eAnd, eComma };

class TFieldText {
public:
    TFieldText() = default;
    // Words without a name.
    TFieldText(std::string_view AWords);  // NOLINT(google-explicit-constructor): any text is one
    TFieldText(const std::string& AWords) : TFieldText(std::string_view(AWords)) {}  // NOLINT
    TFieldText(const char* AWords) : TFieldText(std::string_view(AWords)) {}         // NOLINT

    TFieldText& Words(std::string_view AWords);
    // Names of fields or columns. Quoted names are written between double quotes.
    TFieldText& Fields(std::vector<std::string> Names, TFieldsLead Lead = TFieldsLead::eField,
                       TFieldsJoin Join = TFieldsJoin::eAnd, bool Quoted = false);
    TFieldText& Field(std::string_view Name, TFieldsLead Lead = TFieldsLead::eField, bool Quoted = false) {
        return Fields({std::string(Name)}, Lead, TFieldsJoin::eAnd, Quoted);
    }
    // " (columns X, Y)": the columns to look at; nothing where there are none.
    TFieldText& Columns(std::vector<std::string> Names) {
        if (Names.empty()) return *this;
        return Words(" (").Fields(std::move(Names), TFieldsLead::eColumns, TFieldsJoin::eComma).Words(")");
    }
    // Another text appended.
    TFieldText& Append(const TFieldText& Other);
    TFieldText& Append(TFieldText&& Other);

    // The text as a package list names its columns.
    const std::string& Text() const { return FText; }
    // The caption that names a field on the pages ("\"Pitch\"", or "\"Pitch\" of the page
    // \"Package Dimensions\""), or empty where no page shows it.
    using TCaptionOf = std::function<std::string(std::string_view Name)>;
    // The text with each name the caption gives. Of a list, a name no page shows is left out
    // where the list has others that are shown (the user has no field of that name), and a field
    // captioned twice is named once.
    std::string Text(const TCaptionOf& CaptionOf) const;

    // Every name, in order, each once.
    std::vector<std::string> Names() const;
    bool Names(std::string_view Name) const;

    bool operator==(const TFieldText& Other) const { return FText == Other.FText; }

private:
    struct TPart {
        std::string Words;               // before the names
        std::vector<std::string> Names;  // none: words alone
        TFieldsLead Lead = TFieldsLead::eNone;
        TFieldsJoin Join = TFieldsJoin::eAnd;
        bool Quoted = false;
    };
    std::vector<TPart> FParts;
    std::string FText;  // rendered as a list names them, kept with the parts
};

// "A and B", "A, B and C": Names joined as the messages join a list.
std::string JoinedNames(const std::vector<std::string>& Names, TFieldsJoin Join = TFieldsJoin::eAnd);

}  // namespace tessaly
