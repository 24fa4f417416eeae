#include <gtest/gtest.h>

#include <functional>

#include "host/modeler/ModelParameters.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {
namespace {

// The message of the error a reading raises, or "" when it raises none.
template <class TRead>
std::string ErrorOf(TRead Read) {
    try {
        Read();
    } catch (const EModelerError& Error) {
        return Error.what();
    }
    return "";
}

// Catches values read from the wrong pair, doubled bars taken as separators, names compared with
// their case, and the number forms the plug-in's adders write (exponents, whole Doubles) refused.
TEST(ModelParametersTest, ReadsTheParameterListText) {
    const TModelParameters P(
        "Width=10.3|bodyLength=1E-5|PinCount=16|Count=8.0|Name=a||b|Blank= |Pins=1, 3,4");
    EXPECT_DOUBLE_EQ(P.Length("width"), 10.3);
    EXPECT_DOUBLE_EQ(P.Length("BODYLENGTH"), 1e-5);
    EXPECT_EQ(P.Count("PinCount"), 16);
    EXPECT_EQ(P.Count("Count"), 8);
    EXPECT_EQ(P.CountList("Pins"), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(P.CountList("Blank").empty());
    EXPECT_TRUE(P.CountList("Absent").empty());
    EXPECT_DOUBLE_EQ(P.Length("Absent", 2.5), 2.5);
    EXPECT_FALSE(P.Has("a"));  // "||" belongs to the value of Name
    EXPECT_TRUE(P.Points("Blank").empty());
    const std::vector<TPoint2> Outline = TModelParameters("O=[0,0][1.5,-2][0,0]").Points("O");
    ASSERT_EQ(Outline.size(), 3u);
    EXPECT_DOUBLE_EQ(Outline[1].Y, -2);
}

// Catches a value that cannot be used passing silently, or a message that does not name the
// parameter the user has to look at.
TEST(ModelParametersTest, EveryRefusalNamesTheParameter) {
    const TModelParameters P("Width=abc|Height=-1|Pins=2.5|Zero=0|List=1,x|Outline=[1,2");
    const struct {
        std::string Expected;
        std::function<void()> Read;
    } Cases[] = {
        {"the parameter \"Width\" (\"abc\") is not a number", [&] { P.Length("Width"); }},
        {"the parameter \"Height\" (\"-1\") is negative", [&] { P.Length("Height"); }},
        {"the parameter \"Pins\" (\"2.5\") is not a count", [&] { P.Count("Pins"); }},
        {"the parameter \"Zero\" (\"0\") must be above zero", [&] { P.PositiveLength("Zero"); }},
        {"the parameter \"List\" (\"1,x\") is not a list of counts separated by commas",
         [&] { P.CountList("List"); }},
        {"the parameter \"Outline\" (\"[1,2\") is not a list of points written [x,y][x,y]...",
         [&] { P.Points("Outline"); }},
        {"the parameter \"Pitch\" is missing", [&] { P.Length("Pitch"); }},
    };
    for (const auto& Case : Cases) EXPECT_EQ(ErrorOf(Case.Read), Case.Expected);
    EXPECT_EQ(ErrorOf([] { TModelParameters("Width=1|Height"); }),
              "the parameter text \"Height\" has no \"=\" between name and value");
}

}  // namespace
}  // namespace tessaly::modeler
