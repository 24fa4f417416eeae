// The columns of a package list that no row's reading asks for: a misspelt "Pich" or a "Pitch "
// with a trailing blank is otherwise ignored without a word, and the user is left with "Field
// "Pitch" not found". Watches every row of one list while its controller reads it, then names each
// column nothing asked for once, with the nearest name that was asked for.
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/controllers/ColumnMeanings.h"
#include "core/Package.h"

namespace tessaly {

class TUnreadColumns : public TPackageColumnWatcher {
public:
    // The list's header, in its order.
    explicit TUnreadColumns(const std::vector<std::string>& AHeader);

    void ColumnAsked(std::string_view Name) override;
    void ColumnRead(std::string_view Name, std::string_view, std::string_view, bool) override {
        ColumnAsked(Name);
    }

    // One warning for each header column that was never asked for and that no family reads alike
    // (the naming columns ...), the family's records do not name (FamilyColumns: a column read
    // only in a case that no row of the list is) and Meanings does not name: "Column "Pich" is not
    // read by the BGA family (did you mean "Pitch"?); its values are ignored". The suggestion is
    // the nearest known name, when one is near enough.
    std::vector<std::string> Warnings(std::string_view Family, std::span<const TColumnMeaning> Meanings,
                                      std::span<const std::string> FamilyColumns) const;

private:
    TPackageColumns FColumns;                        // the header, found ASCII case-insensitively
    std::vector<bool> FAsked;                        // by header column
    std::set<std::string, std::less<>> FOtherNames;  // asked for but not in the header
    TAskedNames FSeen;                               // names already told, by address
};

// The edit distance of two names, ASCII case-insensitively.
size_t NameDistance(std::string_view A, std::string_view B);

}  // namespace tessaly
