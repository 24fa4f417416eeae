#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FieldText.h"

namespace tessaly {
namespace {

// Catches a list's text that changes from what lists said before the names became data (field
// and fields, columns, quoted names, joins), and a page text that names a field no page shows
// beside one it does, names one field twice, or keeps "fields" for the one left.
TEST(FieldTextTest, ListsWriteTheNamesAndPagesTheirCaptions) {
    const std::map<std::string, std::string> Captions = {
        {"Hmin", "\"Overall Width, minimum\""},
        {"Hmax", "\"Overall Width, maximum\""},
        {"X", "\"Pad Width\""},
        {"Xmax", "\"Pad Width\""},
    };
    const auto OnPage = [&](std::string_view Name) {
        const auto Found = Captions.find(std::string(Name));
        return Found != Captions.end() ? Found->second : std::string();
    };
    const struct {
        TFieldText Text;
        const char* InList;
        const char* OnPage;
    } Cases[] = {
        {TFieldText("Invalid quantity 0 in ").Field("X"), "Invalid quantity 0 in field X",
         "Invalid quantity 0 in field \"Pad Width\""},
        {TFieldText("Invalid range in ")
             .Fields({"Hmin", "Hmax"})
             .Words(": the minimum 6 is above the maximum 5"),
         "Invalid range in fields Hmin and Hmax: the minimum 6 is above the maximum 5",
         "Invalid range in fields \"Overall Width, minimum\" and \"Overall Width, maximum\": the minimum 6 "
         "is "
         "above the maximum 5"},
        // A minimum the pages leave at its start value beside the maximum they show.
        {TFieldText("Invalid range in ").Fields({"Emin", "Hmax"}), "Invalid range in fields Emin and Hmax",
         "Invalid range in field \"Overall Width, maximum\""},
        {TFieldText("Invalid range in ").Fields({"Emin", "Emax"}), "Invalid range in fields Emin and Emax",
         "Invalid range in fields Emin and Emax"},
        {TFieldText("its lands overlap (")
             .Fields({"X", "Xmax", "Pitch"}, TFieldsLead::eColumns, TFieldsJoin::eComma)
             .Words(")"),
         "its lands overlap (columns X, Xmax, Pitch)", "its lands overlap (field \"Pad Width\")"},
        {TFieldText().Field("B2min", TFieldsLead::eCapitalField, true).Words(" not found"),
         "Field \"B2min\" not found", "Field \"B2min\" not found"},
        {TFieldText("The thermal pad of ").Fields({"E2t", "D2t"}).Words(" has no size"),
         "The thermal pad of fields E2t and D2t has no size",
         "The thermal pad of fields E2t and D2t has no size"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.InList);
        EXPECT_EQ(Case.Text.Text(), Case.InList);
        EXPECT_EQ(Case.Text.Text(OnPage), Case.OnPage);
    }
    const TFieldText Joined = TFieldText("A: ").Append(Cases[1].Text);
    EXPECT_EQ(Joined.Names(), (std::vector<std::string>{"Hmin", "Hmax"}));
    EXPECT_TRUE(Joined.Names("Hmax"));
    EXPECT_FALSE(Joined.Names("H"));
}

// Catches a text moved onto another that joins its parts otherwise than a copy does: onto nothing,
// onto words, onto names, a text of words alone or of names between words.
TEST(FieldTextTest, ATextMovedOntoAnotherReadsAsACopy) {
    const auto OnPage = [](std::string_view Name) {
        return Name == "X" ? std::string("\"Pad Width\"") : std::string();
    };
    const TFieldText Ontos[] = {TFieldText(), TFieldText("A: "), TFieldText("A ").Field("X")};
    const TFieldText Texts[] = {
        TFieldText(),
        TFieldText("words alone"),
        TFieldText().Field("B2min", TFieldsLead::eCapitalField, true).Words(" not found"),
        TFieldText(" (").Fields({"X", "Pitch"}, TFieldsLead::eColumns, TFieldsJoin::eComma).Words(")"),
        TFieldText("in ").Fields({"Hmin", "Hmax"}).Words(" and ").Field("X").Words(": above"),
    };
    for (const TFieldText& Onto : Ontos)
        for (const TFieldText& Text : Texts) {
            SCOPED_TRACE(Onto.Text() + "|" + Text.Text());
            TFieldText Copied = Onto, Moved = Onto, Taken = Text;
            Copied.Append(Text).Words(" end");
            Moved.Append(std::move(Taken)).Words(" end");
            EXPECT_EQ(Moved.Text(), Copied.Text());
            EXPECT_EQ(Moved.Text(OnPage), Copied.Text(OnPage));
            EXPECT_EQ(Moved.Names(), Copied.Names());
        }
}

}  // namespace
}  // namespace tessaly
