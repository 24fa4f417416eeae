#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/LandChecks.h"
#include "host/src/PcbObjects.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

const TV7_Layer cTop = ToV7Layer(eV6_TopLayer);
const TV7_Layer cBottom = ToV7Layer(eV6_BottomLayer);
const TV7_Layer cMulti = ToV7Layer(eV6_MultiLayer);

TDrawnLand Rect(const std::string& Name, long double X, long double Y, long double XSize, long double YSize,
                long double Rotation = 0, TV7_Layer Layer = cTop) {
    return {Name, X, Y, XSize, YSize, Rotation, host::eRectangular, 0, Layer};
}

TDrawnLand Round(const std::string& Name, long double X, long double Y, long double XSize, long double YSize,
                 long double Hole = 0, TV7_Layer Layer = cTop) {
    return {Name, X, Y, XSize, YSize, 0, host::eRounded, Hole, Layer};
}

// The fault a footprint is refused for, else the first one warned: past the courtyard, then grazing,
// then touching.
std::optional<TLandFault> FirstFault(const TLandFaults& Faults) {
    if (Faults.Refusal) return Faults.Refusal;
    if (!Faults.PastCourtyard.empty()) return Faults.PastCourtyard.front();
    if (!Faults.Grazing.empty()) return Faults.Grazing.front();
    if (!Faults.Touching.empty()) return Faults.Touching.front();
    return std::nullopt;
}

std::optional<TLandFault> FindLandFault(std::span<const TDrawnLand> Lands,
                                        const std::optional<TCourtyardBox>& Courtyard) {
    return FirstFault(FindLandFaults(Lands, Courtyard));
}

std::optional<TLandFault> FindDrawnLandFault(const host::HostRef<host::IPCB_LibComponent>& Component,
                                             std::optional<TV7_Layer> CourtyardLayer) {
    return FirstFault(FindDrawnLandFaults(Component, CourtyardLayer));
}

struct TLandCase {
    const char* What;
    std::vector<TDrawnLand> Lands;
    std::optional<TCourtyardBox> Courtyard;
    std::optional<TLandFaultKind> Fault;  // none: the lands pass
};

// Catches overlaps missed or invented: boxes that overlap while their round or rotated shapes do
// not, lands that only touch taken as overlapping or passed by, a pad's own pieces, lands on
// different sides, and courtyards.
TEST(LandChecksTest, FindsEachFaultAndOnlyFaults) {
    const TCourtyardBox Box{-2, -2, 2, 2};
    const std::vector<TLandCase> Cases = {
        {"rows a pitch apart", {Rect("1", 0, 0, 0.6, 1.5), Rect("2", 1.27, 0, 0.6, 1.5)}, Box, {}},
        {"every land on one spot",
         {Rect("1", 0, 0, 0.6, 1.5), Rect("2", 0, 0, 0.6, 1.5)},
         {},
         eLandFault_Overlap},
        {"a pitch below the pad width",
         {Rect("1", 0, 0, 0.6, 1.5), Rect("2", 0.5, 0, 0.6, 1.5)},
         {},
         eLandFault_Overlap},
        {"edges that touch", {Rect("1", 0, 0, 1, 1), Rect("2", 1, 0, 1, 1)}, {}, eLandFault_Touch},
        {"corners that touch", {Rect("1", 0, 0, 1, 1), Rect("2", 1, 1, 1, 1)}, {}, eLandFault_Touch},
        {"a round land on a rectangle's edge",
         {Rect("1", 0, 0, 1, 1), Round("2", 1, 0, 1, 1)},
         {},
         eLandFault_Touch},
        {"a hole's pad touching a top pad",
         {Round("1", 0, 0, 1.5, 1.5, 0.8, cMulti), Rect("2", 1.25, 0, 1, 1)},
         {},
         eLandFault_Touch},
        {"one pin's two pieces touching", {Rect("1", 0, 0, 1, 1), Rect("1", 1, 0, 1, 1)}, {}, {}},
        {"touching top against bottom", {Rect("1", 0, 0, 1, 1), Rect("2", 1, 0, 1, 1, 0, cBottom)}, {}, {}},
        {"one pin's two pieces", {Rect("1", 0, 0, 1, 1), Rect("1", 0.5, 0, 1, 1)}, {}, {}},
        {"top against bottom", {Rect("1", 0, 0, 1, 1), Rect("2", 0, 0, 1, 1, 0, cBottom)}, {}, {}},
        {"a hole's pad against a top pad",
         {Round("1", 0, 0, 1.5, 1.5, 0.8, cMulti), Rect("2", 0.5, 0, 1, 1)},
         {},
         eLandFault_Overlap},
        // Their boxes overlap at the corner; the circles are 0.07 apart.
        {"round balls on a diagonal", {Round("A1", 0, 0, 1, 1), Round("B2", 0.76, 0.76, 1, 1)}, {}, {}},
        {"round balls too close",
         {Round("A1", 0, 0, 1, 1), Round("A2", 0.8, 0, 1, 1)},
         {},
         eLandFault_Overlap},
        // An oblong pad's rounded end clears the corner of the other's box.
        {"oblong ends", {Round("1", 0, 0, 2, 1), Round("2", 1.45, 0.85, 1, 1)}, {}, {}},
        {"pads turned 45 degrees clear",
         {Rect("1", 0, 0, 2, 0.4, 45), Rect("2", 0.8, -0.8, 2, 0.4, 45)},
         {},
         {}},
        {"pads turned 45 degrees cross",
         {Rect("1", 0, 0, 2, 0.4, 45), Rect("2", 0, 0, 2, 0.4, -45)},
         {},
         eLandFault_Overlap},
        // Long lands a row apart: every quarter turn, however written, stands them up into each
        // other; half and whole turns keep them apart.
        {"long lands side by side", {Rect("1", 0, 0, 2, 0.4), Rect("2", 0, 0.8, 2, 0.4)}, {}, {}},
        {"long lands turned 180", {Rect("1", 0, 0, 2, 0.4, 180), Rect("2", 0, 0.8, 2, 0.4, 180)}, {}, {}},
        {"long lands turned -360", {Rect("1", 0, 0, 2, 0.4, -360), Rect("2", 0, 0.8, 2, 0.4, -360)}, {}, {}},
        {"long lands turned 90",
         {Rect("1", 0, 0, 2, 0.4, 90), Rect("2", 0, 0.8, 2, 0.4, 90)},
         {},
         eLandFault_Overlap},
        {"long lands turned 270",
         {Rect("1", 0, 0, 2, 0.4, 270), Rect("2", 0, 0.8, 2, 0.4, 270)},
         {},
         eLandFault_Overlap},
        {"long lands turned -90",
         {Rect("1", 0, 0, 2, 0.4, -90), Rect("2", 0, 0.8, 2, 0.4, -90)},
         {},
         eLandFault_Overlap},
        {"long lands turned 450",
         {Rect("1", 0, 0, 2, 0.4, 450), Rect("2", 0, 0.8, 2, 0.4, 450)},
         {},
         eLandFault_Overlap},
        {"a land on the courtyard line", {Rect("1", 1.5, 0, 1, 1)}, Box, {}},
        {"a land past the courtyard", {Rect("1", 0, 75, 1.45, 0.6)}, Box, eLandFault_PastCourtyard},
    };
    for (const TLandCase& Case : Cases) {
        const std::optional<TLandFault> Fault = FindLandFault(Case.Lands, Case.Courtyard);
        EXPECT_EQ(Fault.has_value(), Case.Fault.has_value()) << Case.What;
        if (Fault && Case.Fault) {
            EXPECT_EQ(Fault->Kind, *Case.Fault) << Case.What;
        }
        if (Fault) {
            EXPECT_FALSE(Fault->Grazing) << Case.What;
        }
    }
}

// Catches the rounded ends of two corner lands that meet by 0.05 mm refused like lands on one spot,
// and a graze found first hiding a deep overlap found later.
TEST(LandChecksTest, CornerLandsThatGrazeAreToldApart) {
    // The long lands of a 68-terminal chip carrier at its most protrusion, at the corner of two sides.
    std::vector<TDrawnLand> Corner = {{"26", -11.575L, -10.16L, 0.85L, 2.55L, 90, host::eRounded, 0, cTop},
                                      {"27", -10.16L, -11.575L, 0.85L, 2.55L, 0, host::eRounded, 0, cTop}};
    std::optional<TLandFault> Fault = FindLandFault(Corner, {});
    ASSERT_TRUE(Fault);
    EXPECT_TRUE(Fault->Grazing);
    EXPECT_NEAR(Fault->Depth, 0.85L - std::hypot(0.565L, 0.565L), 1e-9L);
    EXPECT_EQ(LandFaultText(*Fault, TLandColumns{}).Text(),
              "its lands \"26\" and \"27\" overlap by 0.051 mm on the top layer");
    Corner.push_back(Rect("28", 5, 5, 1, 1));
    Corner.push_back(Rect("29", 5.5, 5, 1, 1));
    Fault = FindLandFault(Corner, {});
    ASSERT_TRUE(Fault);
    EXPECT_FALSE(Fault->Grazing);
    EXPECT_EQ(Fault->Land + Fault->OtherLand, "2829");
}

// Catches a land past the courtyard that refuses the footprint or hides an overlap behind it, and
// grazes after the first left unnamed: a chip carrier's long lands meet at all four corners, one
// land lies past the courtyard; then two lands lie on one another as well.
TEST(LandChecksTest, LandsPastTheCourtyardAndEveryGrazeAreWarned) {
    std::vector<TDrawnLand> Lands;
    const std::vector<std::pair<std::string, std::string>> Corners = {
        {"26", "27"}, {"43", "44"}, {"60", "61"}, {"9", "10"}};
    for (size_t I = 0; I < Corners.size(); ++I) {
        const long double SX = I == 1 || I == 2 ? 1 : -1, SY = I >= 2 ? 1 : -1;
        Lands.push_back(
            {Corners[I].first, SX * 11.575L, SY * 10.16L, 0.85L, 2.55L, 90, host::eRounded, 0, cTop});
        Lands.push_back(
            {Corners[I].second, SX * 10.16L, SY * 11.575L, 0.85L, 2.55L, 0, host::eRounded, 0, cTop});
    }
    Lands.push_back(Rect("70", 0, 15, 1, 1));
    const TCourtyardBox Box{-13.5L, -13.5L, 13.5L, 13.5L};
    TLandFaults Faults = FindLandFaults(Lands, Box);
    EXPECT_FALSE(Faults.Refusal);
    ASSERT_EQ(Faults.PastCourtyard.size(), 1u);
    EXPECT_EQ(Faults.PastCourtyard[0].Land, "70");
    ASSERT_EQ(Faults.Grazing.size(), 4u);
    const TLandColumns Columns{"Pitch", "Dmax", ""};
    EXPECT_EQ(
        test::Texts(LandWarningTexts(Faults, Columns)),
        (std::vector<std::string>{
            "its land \"70\" reaches past its courtyard (columns Dmax)",
            "its lands \"26\" and \"27\" overlap by 0.051 mm on the top layer, as do \"43\" and \"44\", "
            "\"60\" and \"61\", \"9\" and \"10\" (columns Pitch)"}));

    Lands.push_back(Rect("71", 0, 0, 1, 1));
    Lands.push_back(Rect("72", 0.1L, 0, 1, 1));
    Faults = FindLandFaults(Lands, Box);
    ASSERT_TRUE(Faults.Refusal);
    EXPECT_EQ(Faults.Refusal->Land + Faults.Refusal->OtherLand, "7172");
}

// Catches a warning that grows with the lands it names, leaves out how many it did not name, or
// names them out of the pins' order: a few lands past the courtyard are all named, many up to a
// few, counting "9" before "10"; grazing pairs alike, each depth that differs from the first's.
TEST(LandChecksTest, WarningsNameAFewLandsAndCountTheRest) {
    const TCourtyardBox Box{-1, -1, 1, 1};
    const auto Past = [&](int Count) {
        std::vector<TDrawnLand> Lands;
        for (int I = Count; I >= 1; --I) Lands.push_back(Rect(std::to_string(I), 3 * I, 0, 1, 1));
        return test::Texts(LandWarningTexts(FindLandFaults(Lands, Box), TLandColumns{}));
    };
    EXPECT_EQ(Past(4),
              std::vector<std::string>{"its lands \"1\", \"2\", \"3\" and \"4\" reach past its courtyard"});
    EXPECT_EQ(Past(1000), std::vector<std::string>{
                              "its lands \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\" and 992 more "
                              "reach past its courtyard"});
    std::vector<TDrawnLand> Grazing;
    for (int I = 0; I < 24; ++I) {
        Grazing.push_back(Round("a" + std::to_string(I), 0, 4 * I, 1.25L, 1.25L));
        Grazing.push_back(Round("b" + std::to_string(I), I < 7 ? 1.2L : 1.15L, 4 * I, 1.25L, 1.25L));
    }
    const std::vector<std::string> Texts =
        test::Texts(LandWarningTexts(FindLandFaults(Grazing, {}), TLandColumns{}));
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0],
              "its lands \"a0\" and \"b0\" overlap by 0.050 mm on the top layer, as do \"a1\" and \"b1\", "
              "\"a2\" and \"b2\", \"a3\" and \"b3\", \"a4\" and \"b4\", \"a5\" and \"b5\", \"a6\" and "
              "\"b6\", \"a7\" and \"b7\" by 0.100 mm, and 16 more pairs");
}

// Catches a quick test in double deciding a close call the other way: lands and courtyard lines a
// hair either side of touching (within a hundred-thousandth of a millimetre either way) and of
// overlapping, near the origin, far from it and beyond where the quick test is trusted, side by side,
// one above the other and turned a quarter.
TEST(LandChecksTest, CloseCallsAreDecidedAlikeEverywhere) {
    constexpr long double cTouch = 1e-5L, cHair = 5e-10L;
    struct TGap {
        long double Into;                    // how far the second land reaches into the first
        std::optional<TLandFaultKind> Kind;  // none: apart
        bool Grazing;
    };
    const std::vector<TGap> Gaps = {{-cTouch - cHair, {}, false},
                                    {-cTouch + cHair, eLandFault_Touch, false},
                                    {0, eLandFault_Touch, false},
                                    {cTouch - cHair, eLandFault_Touch, false},
                                    {cTouch + cHair, eLandFault_Overlap, true},
                                    {1e-3L, eLandFault_Overlap, true},
                                    {0.2L, eLandFault_Overlap, false}};
    for (const long double Origin : {0.0L, 3000.0L, -2e6L})
        for (const int Layout : {0, 1, 2})
            for (const TGap& Gap : Gaps) {
                const std::string What = "origin " + std::to_string(static_cast<double>(Origin)) +
                                         " layout " + std::to_string(Layout) + " into " +
                                         std::to_string(static_cast<double>(Gap.Into));
                // Lands 0.6 wide, 1.5 long; the second a width along, less Into.
                const long double Step = 0.6L - Gap.Into;
                std::vector<TDrawnLand> Lands;
                if (Layout == 0)
                    Lands = {Rect("1", Origin, Origin, 0.6L, 1.5L),
                             Rect("2", Origin + Step, Origin, 0.6L, 1.5L)};
                else if (Layout == 1)
                    Lands = {Rect("1", Origin, Origin, 1.5L, 0.6L),
                             Rect("2", Origin, Origin - Step, 1.5L, 0.6L)};
                else
                    Lands = {Rect("1", Origin, Origin, 0.6L, 1.5L, 90),
                             Rect("2", Origin, Origin + Step, 0.6L, 1.5L, 270)};
                const bool Overlap = Gap.Kind == eLandFault_Overlap;
                const std::optional<TLandFault> Fault = FindLandFault(Lands, {});
                ASSERT_EQ(Fault.has_value(), Gap.Kind.has_value()) << What;
                if (!Fault) continue;
                EXPECT_EQ(Fault->Kind, *Gap.Kind) << What;
                EXPECT_EQ(Fault->Grazing, Gap.Grazing) << What;
                if (Overlap) {
                    EXPECT_NEAR(static_cast<double>(Fault->Depth), static_cast<double>(Gap.Into), 1e-9)
                        << What;
                }

                // A courtyard line Into inside the land's edge (a quarter turn lies it along x): on it
                // within the tolerance is inside.
                const TDrawnLand& Land = Lands[0];
                const long double Half = (Layout == 0 ? 0.3L : 0.75L), Other = (Layout == 0 ? 0.75L : 0.3L);
                const long double Line = Land.X + Half - Gap.Into;
                const TCourtyardBox Box{Land.X - 5, Land.Y - Other - 5, Line, Land.Y + Other + 5};
                const std::optional<TLandFault> Past = FindLandFault(std::span(Lands).first(1), Box);
                EXPECT_EQ(Past.has_value(), Overlap) << What << " courtyard";
            }
}

// Catches a graze at exactly a tenth of the narrower width refused, or one a hair deeper passed as a
// graze: round lands 1.25 across, a tenth of which (0.125) is exact.
TEST(LandChecksTest, GrazingEndsAtATenthOfTheWidth) {
    for (const bool Deeper : {false, true}) {
        const long double Apart = 1.125L - (Deeper ? 0x1p-20L : 0);
        const std::vector<TDrawnLand> Lands = {Round("1", 0, 0, 1.25L, 1.25L),
                                               Round("2", Apart, 0, 1.25L, 2)};
        const std::optional<TLandFault> Fault = FindLandFault(Lands, {});
        ASSERT_TRUE(Fault) << Deeper;
        EXPECT_EQ(Fault->Grazing, !Deeper);
        EXPECT_EQ(Fault->Depth, 1.25L - Apart);
    }
}

// Catches lands of different pins that touch, with no copper between them, written without a word or
// refused: edge to edge, on the top layer and on every layer, each pair named as grazing pairs are,
// in a text of their own beside the grazes', with the columns that spaced them; and a touch found
// first hiding a deep overlap found later.
TEST(LandChecksTest, LandsThatTouchAreWarnedNamingBoth) {
    std::vector<TDrawnLand> Lands = {Rect("1", 0, 0, 1, 1),
                                     Rect("2", 1, 0, 1, 1),
                                     Rect("3", 0, 5, 0.5, 1),
                                     Rect("4", 0, 6, 0.5, 1),
                                     Round("5", 0, 10, 1.25L, 1.25L),
                                     Round("6", 1.2L, 10, 1.25L, 1.25L),
                                     Round("7", 0, 15, 1.5, 1.5, 0.8, cMulti),
                                     Round("8", 1.5, 15, 1.5, 1.5, 0.8, cMulti)};
    TLandFaults Faults = FindLandFaults(Lands, {});
    EXPECT_FALSE(Faults.Refusal);
    ASSERT_EQ(Faults.Touching.size(), 3u);
    EXPECT_EQ(LandFaultText(Faults.Touching[0], TLandColumns{}).Text(),
              "its lands \"1\" and \"2\" touch on the top layer");
    EXPECT_EQ(test::Texts(LandWarningTexts(Faults, TLandColumns{"Pitch, Bmax", "Dmax", ""})),
              (std::vector<std::string>{
                  "its lands \"5\" and \"6\" overlap by 0.050 mm on the top layer (columns Pitch, Bmax)",
                  "its lands \"1\" and \"2\" touch on the top layer, as do \"3\" and \"4\", \"7\" and \"8\" "
                  "on every layer (columns Pitch, Bmax)"}));

    Lands.push_back(Rect("9", 0, 20, 1, 1));
    Lands.push_back(Rect("10", 0.2L, 20, 1, 1));
    Faults = FindLandFaults(Lands, {});
    ASSERT_TRUE(Faults.Refusal);
    EXPECT_EQ(Faults.Refusal->Land + Faults.Refusal->OtherLand, "910");
}

// Catches lands that touch across the edge of a cell of the grid the search puts the lands on (whose
// cells are twice the lands' size) passed by: lands 0.5 mm across, "2" ending 0.000003 mm short of
// x = 1 and "3" beginning 0.000002 mm past it; alone and among more lands than are paired each with
// each.
TEST(LandChecksTest, LandsThatTouchAcrossTheGridAreFound) {
    std::vector<TDrawnLand> Lands = {Rect("1", 0.25L, 0.25L, 0.5L, 0.5L),
                                     Rect("2", 0.8L - 1.5e-6L, 0.25L, 0.4L - 3e-6L, 0.5L),
                                     Rect("3", 1.25L + 1e-6L, 0.25L, 0.5L - 2e-6L, 0.5L)};
    for (const int More : {0, 15}) {
        SCOPED_TRACE(More);
        for (int I = 0; I < More; ++I)
            Lands.push_back(Rect(std::to_string(10 + I), 0.25L + I, 5, 0.5L, 0.5L));
        const TLandFaults Faults = FindLandFaults(Lands, {});
        EXPECT_FALSE(Faults.Refusal);
        ASSERT_EQ(Faults.Touching.size(), 1u);
        EXPECT_EQ(Faults.Touching[0].Land + Faults.Touching[0].OtherLand, "23");
    }
}

// Catches a fault's text that does not name the lands, the layer or the columns to look at.
TEST(LandChecksTest, FaultTextsNameLandsAndColumns) {
    const TLandColumns Columns =
        FindLandColumns(std::vector<std::string>{"PinCount", "Pitch", "Bmin", "Bmax", "Dmin", "Dmax", "Amax"},
                        std::vector<std::string>{"DrillSize", "X", "Y", "C", "V1", "V2", "CYExcess"});
    EXPECT_EQ(Columns.Spacing, "Pitch, Bmin, Bmax, X, Y, C");
    EXPECT_EQ(Columns.Courtyard, "PinCount, Pitch, Dmin, Dmax, V1, V2, CYExcess");

    const std::vector<TDrawnLand> Overlapping = {Rect("1", 0, 0, 1, 1), Rect("2", 0, 0, 1, 1)};
    EXPECT_EQ(LandFaultText(*FindLandFault(Overlapping, {}), Columns).Text(),
              "its lands \"1\" and \"2\" overlap on the top layer (columns Pitch, Bmin, Bmax, X, Y, C)");
    const std::vector<TDrawnLand> Far = {Rect("8", 0, 75, 1, 1)};
    EXPECT_EQ(LandFaultText(*FindLandFault(Far, TCourtyardBox{-1, -1, 1, 1}), TLandColumns{}).Text(),
              "its land \"8\" reaches past its courtyard");
}

// Catches a grid of many balls that passes no longer, or an overlap among them missed by the
// cells: a 34 x 34 array at 1.0 mm, then with one ball moved onto its neighbour.
TEST(LandChecksTest, LargeArraysAreSearchedWhole) {
    std::vector<TDrawnLand> Balls;
    for (int Row = 0; Row < 34; ++Row)
        for (int Column = 0; Column < 34; ++Column)
            Balls.push_back(
                Round(std::to_string(Row) + "-" + std::to_string(Column), Column, -Row, 0.5, 0.5));
    EXPECT_FALSE(FindLandFault(Balls, TCourtyardBox{-1, -34, 34, 1}));
    Balls[34 * 20 + 17].X += 0.6L;
    const std::optional<TLandFault> Fault = FindLandFault(Balls, {});
    ASSERT_TRUE(Fault);
    EXPECT_EQ(Fault->Kind, eLandFault_Overlap);
}

std::shared_ptr<hostimpl::TTrack> Line(TV6_Layer Layer, double X1, double Y1, double X2, double Y2,
                                       double Width) {
    auto Track = std::make_shared<hostimpl::TTrack>();
    Track->SetState_V7Layer(ToV7Layer(Layer));
    Track->SetState_X1(MMToCoord(X1));
    Track->SetState_Y1(MMToCoord(Y1));
    Track->SetState_X2(MMToCoord(X2));
    Track->SetState_Y2(MMToCoord(Y2));
    Track->SetState_Width(MMToCoord(Width));
    return Track;
}

std::shared_ptr<hostimpl::TArc> Arc(TV6_Layer Layer, double X, double Y, double R, double Width, double Start,
                                    double End) {
    auto Drawn = std::make_shared<hostimpl::TArc>();
    Drawn->SetState_V7Layer(ToV7Layer(Layer));
    Drawn->SetState_CenterX(MMToCoord(X));
    Drawn->SetState_CenterY(MMToCoord(Y));
    Drawn->SetState_Radius(MMToCoord(R));
    Drawn->SetState_LineWidth(MMToCoord(Width));
    Drawn->SetState_StartAngle(Start);
    Drawn->SetState_EndAngle(End);
    return Drawn;
}

std::shared_ptr<hostimpl::TArc> OverlayArc(double X, double Y, double R, double Width, double Start,
                                           double End) {
    return Arc(eV6_TopOverlay, X, Y, R, Width, Start, End);
}

// Catches a drawn component read wrongly: the courtyard is the outline of the lines or the arc on its
// layer alone (not the silkscreen's), and every pad is a land, whatever else lies between them.
TEST(LandChecksTest, DrawnComponentsGiveTheirLandsAndCourtyard) {
    const TV7_Layer cCourtyard = ToV7Layer(eV6_Mechanical15);
    const auto Draw = [&](long double PadX, bool ArcCourtyard) {
        auto Component = std::make_shared<hostimpl::TLibComponent>();
        const auto Add = [&](const std::shared_ptr<hostimpl::TPrimitive>& Primitive) {
            Component->AddPCBObject(hostimpl::Ref(Primitive));
        };
        auto Silk = std::make_shared<hostimpl::TTrack>();
        Silk->SetState_V7Layer(ToV7Layer(eV6_TopOverlay));
        Silk->SetState_X1(MMToCoord(-50));
        Silk->SetState_X2(MMToCoord(50));
        Add(Silk);
        for (const int Side : {-1, 1}) {
            auto Pad = std::make_shared<hostimpl::TPad>();
            Pad->SetState_Name(Side < 0 ? "1" : "2");
            Pad->SetState_V7Layer(cTop);
            Pad->SetState_XLocation(MMToCoord(static_cast<double>(Side * PadX)));
            Pad->SetState_TopXSize(MMToCoord(1));
            Pad->SetState_TopYSize(MMToCoord(1));
            Add(Pad);
        }
        if (ArcCourtyard) {
            Add(Arc(eV6_Mechanical15, 0, 0, 3, 0.05, 0, 360));
        } else {
            for (const int Y : {-2, 2}) Add(Line(eV6_Mechanical15, -3, Y, 3, Y, 0.05));
            for (const int X : {-3, 3}) Add(Line(eV6_Mechanical15, X, -2, X, 2, 0.05));
        }
        return host::HostRef<host::IPCB_LibComponent>(Component);
    };
    for (const bool Arc : {false, true}) {
        EXPECT_FALSE(FindDrawnLandFault(Draw(1, Arc), cCourtyard)) << Arc;
        const std::optional<TLandFault> Past = FindDrawnLandFault(Draw(2.8L, Arc), cCourtyard);
        ASSERT_TRUE(Past) << Arc;
        EXPECT_EQ(Past->Kind, eLandFault_PastCourtyard);
        const std::optional<TLandFault> Overlap = FindDrawnLandFault(Draw(0.2L, Arc), cCourtyard);
        ASSERT_TRUE(Overlap) << Arc;
        EXPECT_EQ(Overlap->Land + Overlap->OtherLand, "12");
    }
    EXPECT_FALSE(FindDrawnLandFault(Draw(2.8L, false), std::nullopt));
}

// Catches the lands of one footprint left over into the next, which reads into the same kept
// memory, and a courtyard of lines and an arc that forgets either: the outline's arc, which joins two
// of its lines, reaches above them, and they reach wider than the arc.
TEST(LandChecksTest, DrawnComponentsAreReadAfreshWithLinesAndArcs) {
    const TV7_Layer cCourtyard = ToV7Layer(eV6_Mechanical15);
    const auto Draw = [&](const std::vector<long double>& PadsX, long double PadY) {
        auto Component = std::make_shared<hostimpl::TLibComponent>();
        const auto Add = [&](const std::shared_ptr<hostimpl::TPrimitive>& Primitive) {
            Component->AddPCBObject(hostimpl::Ref(Primitive));
        };
        for (size_t I = 0; I < PadsX.size(); ++I) {
            auto Pad = std::make_shared<hostimpl::TPad>();
            Pad->SetState_Name(std::to_string(I + 1));
            Pad->SetState_V7Layer(cTop);
            Pad->SetState_XLocation(MMToCoord(static_cast<double>(PadsX[I])));
            Pad->SetState_YLocation(MMToCoord(static_cast<double>(PadY)));
            Pad->SetState_TopXSize(MMToCoord(1));
            Pad->SetState_TopYSize(MMToCoord(1));
            Add(Pad);
        }
        // From (-3, -2) round to (3, -2), the top a half circle of 1.5 about (0, 2) between two lines.
        for (const auto& [X1, Y1, X2, Y2] : std::vector<std::array<double, 4>>{
                 {-3, -2, 3, -2}, {3, -2, 3, 2}, {3, 2, 1.5, 2}, {-1.5, 2, -3, 2}, {-3, 2, -3, -2}})
            Add(Line(eV6_Mechanical15, X1, Y1, X2, Y2, 0.05));
        Add(Arc(eV6_Mechanical15, 0, 2, 1.5, 0.05, 0, 180));
        return host::HostRef<host::IPCB_LibComponent>(Component);
    };
    const std::optional<TLandFault> Three = FindDrawnLandFault(Draw({-1, 1, 1.5L}, 0), cCourtyard);
    ASSERT_TRUE(Three);
    EXPECT_EQ(Three->Land + Three->OtherLand, "23");
    EXPECT_FALSE(FindDrawnLandFault(Draw({-1, 1}, 0), cCourtyard));
    EXPECT_FALSE(FindDrawnLandFault(Draw({0}, 3), cCourtyard));
    EXPECT_FALSE(FindDrawnLandFault(Draw({2.5L}, 0), cCourtyard));
    const std::optional<TLandFault> Past = FindDrawnLandFault(Draw({0}, 3.2L), cCourtyard);
    ASSERT_TRUE(Past);
    EXPECT_EQ(Past->Kind, eLandFault_PastCourtyard);
}

// Catches a courtyard taken from everything drawn on its layer: the origin cross (1 mm across) over a
// courtyard 1.13 x 0.83 mm hid lands 0.085 mm past it, and an assembly outline past it; a line left
// hanging from the outline widened it; a round courtyard taken as its box passed a land past the
// circle in a corner of that box. A layer with nothing closed on it has no courtyard.
TEST(LandChecksTest, TheCourtyardIsItsClosedOutline) {
    using TAdd = std::function<void(std::shared_ptr<hostimpl::TPrimitive>)>;
    const auto Pad = [](const char* Name, double X, double Y, double XSize, double YSize) {
        auto Land = std::make_shared<hostimpl::TPad>();
        Land->SetState_Name(Name);
        Land->SetState_V7Layer(cTop);
        Land->SetState_XLocation(MMToCoord(X));
        Land->SetState_YLocation(MMToCoord(Y));
        Land->SetState_TopXSize(MMToCoord(XSize));
        Land->SetState_TopYSize(MMToCoord(YSize));
        return Land;
    };
    const auto Cross = [](const TAdd& Add) {
        Add(Line(eV6_Mechanical15, -0.5, 0, 0.5, 0, 0.1));
        Add(Line(eV6_Mechanical15, 0, 0.5, 0, -0.5, 0.1));
    };
    const auto Box = [](const TAdd& Add, TV6_Layer Layer, double HalfX, double HalfY) {
        for (const double Y : {-HalfY, HalfY}) Add(Line(Layer, -HalfX, Y, HalfX, Y, 0.05));
        for (const double X : {-HalfX, HalfX}) Add(Line(Layer, X, -HalfY, X, HalfY, 0.05));
    };
    const struct {
        const char* Label;
        std::function<void(const TAdd&)> Draw;
        std::optional<TCourtyardBox> Courtyard;
        std::vector<std::string> Past;
        long double AssemblyPast = 0;
    } Cases[] = {
        {"a small courtyard under its cross",
         [&](const TAdd& Add) {
             Add(Pad("1", -0.35, 0, 0.3, 1));
             Add(Pad("2", 0.35, 0, 0.3, 1));
             Box(Add, eV6_Mechanical15, 0.565, 0.415);
             Cross(Add);
             Box(Add, eV6_Mechanical13, 0.5, 0.45);
         },
         TCourtyardBox{-0.565L, -0.415L, 0.565L, 0.415L},
         {"1", "2"},
         0.035L},
        {"lands inside it",
         [&](const TAdd& Add) {
             Add(Pad("1", -0.35, 0, 0.3, 0.8));
             Add(Pad("2", 0.35, 0, 0.3, 0.8));
             Box(Add, eV6_Mechanical15, 0.565, 0.415);
             Cross(Add);
         },
         TCourtyardBox{-0.565L, -0.415L, 0.565L, 0.415L},
         {}},
        {"a line left hanging from its side",
         [&](const TAdd& Add) {
             Add(Pad("1", 2.5, 0, 0.5, 0.5));
             Box(Add, eV6_Mechanical15, 2, 1);
             Add(Line(eV6_Mechanical15, 2, 0, 4, 0, 0.05));
         },
         TCourtyardBox{-2, -1, 2, 1},
         {"1"}},
        {"a round courtyard of two halves under its cross",
         [&](const TAdd& Add) {
             Add(Pad("1", 1.6, 1.6, 0.3, 0.3));
             Add(Pad("2", 0, 1.5, 0.4, 0.4));
             Add(Arc(eV6_Mechanical15, 0, 0, 2, 0.05, 0, 180));
             Add(Arc(eV6_Mechanical15, 0, 0, 2, 0.05, 180, 360));
             Cross(Add);
         },
         TCourtyardBox{-2, -2, 2, 2, true},
         {"1"}},
        {"the cross alone",
         [&](const TAdd& Add) {
             Add(Pad("1", 0, 3, 0.5, 0.5));
             Cross(Add);
         },
         std::nullopt,
         {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        auto Component = std::make_shared<hostimpl::TLibComponent>();
        Case.Draw([&](std::shared_ptr<hostimpl::TPrimitive> Primitive) {
            Component->AddPCBObject(hostimpl::Ref(Primitive));
        });
        const TDrawnFaults Faults = FindDrawnFaults(host::HostRef<host::IPCB_LibComponent>(Component),
                                                    ToV7Layer(eV6_Mechanical15), ToV7Layer(eV6_Mechanical13));
        const std::optional<TCourtyardBox>& Courtyard = Faults.Lands.Courtyard;
        ASSERT_EQ(Courtyard.has_value(), Case.Courtyard.has_value());
        if (Courtyard) {
            EXPECT_NEAR(static_cast<double>(Courtyard->Left), static_cast<double>(Case.Courtyard->Left),
                        1e-9);
            EXPECT_NEAR(static_cast<double>(Courtyard->Bottom), static_cast<double>(Case.Courtyard->Bottom),
                        1e-9);
            EXPECT_NEAR(static_cast<double>(Courtyard->Right), static_cast<double>(Case.Courtyard->Right),
                        1e-9);
            EXPECT_NEAR(static_cast<double>(Courtyard->Top), static_cast<double>(Case.Courtyard->Top), 1e-9);
            EXPECT_EQ(Courtyard->Round, Case.Courtyard->Round);
        }
        std::vector<std::string> Past;
        for (const TLandFault& Land : Faults.Lands.PastCourtyard) Past.push_back(Land.Land);
        EXPECT_EQ(Past, Case.Past);
        EXPECT_NEAR(static_cast<double>(Faults.Outlines.AssemblyPast), static_cast<double>(Case.AssemblyPast),
                    1e-9);
    }
}

// A footprint of two pads 1 mm square at x = -1 and 1, a courtyard from -3 to 3 either way, and
// what a case adds.
host::HostRef<host::IPCB_LibComponent> OutlineFootprint(
    const std::function<void(const std::function<void(std::shared_ptr<hostimpl::TPrimitive>)>&)>& More) {
    auto Component = std::make_shared<hostimpl::TLibComponent>();
    const auto Add = [&](std::shared_ptr<hostimpl::TPrimitive> Primitive) {
        Component->AddPCBObject(hostimpl::Ref(Primitive));
    };
    for (const int Side : {-1, 1}) {
        auto Pad = std::make_shared<hostimpl::TPad>();
        Pad->SetState_Name(Side < 0 ? "1" : "2");
        Pad->SetState_V7Layer(cTop);
        Pad->SetState_XLocation(MMToCoord(Side));
        Pad->SetState_TopXSize(MMToCoord(1));
        Pad->SetState_TopYSize(MMToCoord(1));
        Add(Pad);
    }
    More(Add);
    return host::HostRef<host::IPCB_LibComponent>(Component);
}

// Catches silkscreen drawn over copper taken without a word (a line across a pad, an arc through
// one, a line over a fill), a line that only reaches the pad's edge or lies beside it warned as
// crossing, silkscreen of the bottom side held against the top's copper, and a body or assembly
// outline past the courtyard missed, or one inside it warned.
TEST(LandChecksTest, SilkscreenOverCopperAndOutlinesPastTheCourtyardAreFound) {
    const TCourtyardBox Courtyard{-3, -3, 3, 3};
    const TV7_Layer cAssembly = ToV7Layer(eV6_Mechanical13);
    const auto Find =
        [&](const std::function<void(const std::function<void(std::shared_ptr<hostimpl::TPrimitive>)>&)>&
                More) { return FindDrawnOutlineFaults(OutlineFootprint(More), Courtyard, cAssembly); };
    using TAdd = std::function<void(std::shared_ptr<hostimpl::TPrimitive>)>;
    const struct {
        const char* Label;
        std::function<void(const TAdd&)> More;
        std::vector<std::string> Crossed;
        bool BodyPast = false, AssemblyPast = false;
    } Cases[] = {
        {"clear", [](const TAdd& Add) { Add(Line(eV6_TopOverlay, -2.5, 1.5, 2.5, 1.5, 0.2)); }, {}},
        {"across pad 2", [](const TAdd& Add) { Add(Line(eV6_TopOverlay, 1, -2, 1, 2, 0.2)); }, {"2"}},
        // The stroke's edge on the pad's edge.
        {"touching pad 1", [](const TAdd& Add) { Add(Line(eV6_TopOverlay, -2.5, 0.6, 2.5, 0.6, 0.2)); }, {}},
        {"over both",
         [](const TAdd& Add) { Add(Line(eV6_TopOverlay, -2.5, 0.55, 2.5, 0.55, 0.2)); },
         {"1", "2"}},
        {"bottom overlay", [](const TAdd& Add) { Add(Line(eV6_BottomOverlay, 1, -2, 1, 2, 0.2)); }, {}},
        {"arc through pad 1", [](const TAdd& Add) { Add(OverlayArc(-2, 0, 1, 0.1, -45, 45)); }, {"1"}},
        {"assembly inside", [](const TAdd& Add) { Add(Line(eV6_Mechanical13, -2.9, 0, 2.9, 0, 0.2)); }, {}},
        {"assembly past",
         [](const TAdd& Add) { Add(Line(eV6_Mechanical13, -3.1, 0, 2.9, 0, 0.2)); },
         {},
         false,
         true},
        {"body past",
         [](const TAdd& Add) {
             auto Body = std::make_shared<hostimpl::TComponentBody>();
             auto Contour = std::make_shared<hostimpl::TContour>();
             for (const auto& [X, Y] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 3.2}, {-1.0, 3.2}})
                 Contour->AddPoint(MMToCoord(X), MMToCoord(Y));
             Body->SetOutlineContour(hostimpl::Ref(Contour));
             Add(Body);
         },
         {},
         true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        const TOutlineFaults Faults = Find(Case.More);
        EXPECT_EQ(Faults.LandsUnderSilkscreen, Case.Crossed);
        EXPECT_EQ(Faults.BodyPast > 0, Case.BodyPast);
        EXPECT_EQ(Faults.AssemblyPast > 0, Case.AssemblyPast);
    }
    TOutlineFaults Past;
    Past.LandsUnderSilkscreen = {"10", "9"};
    Past.BodyPast = 0.055L;
    EXPECT_EQ(test::Texts(OutlineWarningTexts(Past, TLandColumns{"Pitch", "V1, V2", "R1, R2"})),
              (std::vector<std::string>{
                  "its silkscreen crosses the copper of its lands \"9\" and \"10\" (columns R1, R2)",
                  "its 3D body reaches 0.055 mm past its courtyard (columns V1, V2)"}));
    // Without the columns of the silkscreen the row gave, the fault alone.
    EXPECT_EQ(test::Texts(OutlineWarningTexts(Past, TLandColumns{"Pitch", "V1, V2", ""}))[0],
              "its silkscreen crosses the copper of its lands \"9\" and \"10\"");
}

// Catches a name's pads held to lands of no pin (one without a name, one off copper) or to a land
// counted twice, and a silkscreen outline taken from a pin-1 mark, from the bottom overlay or from
// lines of no length: the drawn footprint (pads "1" and "2") tells how many of its lands on copper
// carry a pin's name, and whether its top overlay holds an outline, one of no length, or none.
TEST(LandChecksTest, DrawnFootprintsTellTheirNamedLandsAndTheirSilkscreenOutline) {
    using TAdd = std::function<void(std::shared_ptr<hostimpl::TPrimitive>)>;
    const auto Pad = [](const char* Name, TV6_Layer Layer, double X) {
        auto Land = std::make_shared<hostimpl::TPad>();
        Land->SetState_Name(Name);
        Land->SetState_V7Layer(ToV7Layer(Layer));
        Land->SetState_XLocation(MMToCoord(X));
        Land->SetState_YLocation(MMToCoord(2));
        Land->SetState_TopXSize(MMToCoord(0.5));
        Land->SetState_TopYSize(MMToCoord(0.5));
        return Land;
    };
    const struct {
        const char* Label;
        std::function<void(const TAdd&)> More;
        size_t Named;
        TDrawnSilkscreen Outline;
    } Cases[] = {
        {"the pads alone", [](const TAdd&) {}, 2, eSilkscreenOutline_None},
        {"a third pad, one of no name, one off copper, one on the bottom",
         [&](const TAdd& Add) {
             Add(Pad("3", eV6_TopLayer, 0));
             Add(Pad("", eV6_TopLayer, 1));
             Add(Pad("4", eV6_Mechanical13, 2));
             Add(Pad("5", eV6_BottomLayer, 3));
         },
         4, eSilkscreenOutline_None},
        {"a pad of the same name again", [&](const TAdd& Add) { Add(Pad("2", eV6_TopLayer, 0)); }, 3,
         eSilkscreenOutline_None},
        {"a pin-1 dot", [](const TAdd& Add) { Add(OverlayArc(-1, 1, 0.125, 0.25, 0, 360)); }, 2,
         eSilkscreenOutline_None},
        {"a line", [](const TAdd& Add) { Add(Line(eV6_TopOverlay, -2.5, 1.5, 2.5, 1.5, 0.2)); }, 2,
         eSilkscreenOutline_Drawn},
        {"an arc", [](const TAdd& Add) { Add(OverlayArc(0, 0, 2, 0.2, 45, 135)); }, 2,
         eSilkscreenOutline_Drawn},
        {"a line of the bottom overlay",
         [](const TAdd& Add) { Add(Line(eV6_BottomOverlay, -2, 2, 2, 2, 0.2)); }, 2, eSilkscreenOutline_None},
        {"lines of no length",
         [](const TAdd& Add) {
             Add(Line(eV6_TopOverlay, 2, 1.5, 2, 1.5, 0.2));
             Add(OverlayArc(0, 0, 0, 0.2, 45, 135));
         },
         2, eSilkscreenOutline_None},
        {"a line, and one of no length",
         [](const TAdd& Add) {
             Add(Line(eV6_TopOverlay, -2, 1.5, -2, -1.5, 0.2));
             Add(Line(eV6_TopOverlay, -2, 1.5, -2, 1.5, 0.2));
         },
         2, eSilkscreenOutline_Collapsed},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        const TDrawnFaults Faults = FindDrawnFaults(OutlineFootprint(Case.More), std::nullopt, std::nullopt);
        EXPECT_EQ(Faults.NamedLands, Case.Named);
        EXPECT_EQ(Faults.SilkscreenOutline, Case.Outline);
    }
}

// Catches a warning that loses its columns because the list it names was left unfound: the texts
// from the lists LandListsNamed gives alone are those from every list, for each fault and all of
// them at once, and each kind of fault asks for its one list.
TEST(LandChecksTest, WarningsNameOnlyTheListsTheyAskFor) {
    const TLandColumns All{"Pitch", "V1, V2", "R1, R2"};
    const TLandFault Past{eLandFault_PastCourtyard, "3", "", "", 0, false};
    const TLandFault Graze{eLandFault_Overlap, "1", "2", "the top layer", 0.01L, true};
    const TLandFault Touch{eLandFault_Touch, "3", "4", "the top layer"};
    const auto With = [](auto Change) {
        TDrawnFaults Faults;
        Change(Faults);
        return Faults;
    };
    const struct {
        const char* Label;
        TDrawnFaults Faults;
        int Lists;  // how many lists its warnings name
    } Cases[] = {
        {"one land past", With([&](TDrawnFaults& F) { F.Lands.PastCourtyard = {Past}; }), 1},
        {"lands past", With([&](TDrawnFaults& F) {
             F.Lands.PastCourtyard = {Past, Past};
         }),
         1},
        {"grazing", With([&](TDrawnFaults& F) { F.Lands.Grazing = {Graze}; }), 1},
        {"touching", With([&](TDrawnFaults& F) { F.Lands.Touching = {Touch}; }), 1},
        {"silkscreen", With([](TDrawnFaults& F) { F.Outlines.LandsUnderSilkscreen = {"1"}; }), 1},
        {"body past", With([](TDrawnFaults& F) { F.Outlines.BodyPast = 0.05L; }), 1},
        {"assembly past", With([](TDrawnFaults& F) { F.Outlines.AssemblyPast = 0.05L; }), 1},
        {"every fault", With([&](TDrawnFaults& F) {
             F.Lands.PastCourtyard = {Past};
             F.Lands.Grazing = {Graze};
             F.Outlines.LandsUnderSilkscreen = {"1"};
             F.Outlines.BodyPast = 0.05L;
         }),
         3},
    };
    const auto Texts = [](const TDrawnFaults& Faults, const TLandColumns& Columns) {
        std::vector<std::string> Texts = test::Texts(LandWarningTexts(Faults.Lands, Columns));
        for (const std::string& Text : test::Texts(OutlineWarningTexts(Faults.Outlines, Columns)))
            Texts.push_back(Text);
        return Texts;
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        const TLandListsNamed Named = LandListsNamed(Case.Faults);
        const TLandColumns Found{Named.Spacing ? All.Spacing : "", Named.Courtyard ? All.Courtyard : "",
                                 Named.Silkscreen ? All.Silkscreen : ""};
        EXPECT_EQ(Texts(Case.Faults, Found), Texts(Case.Faults, All));
        EXPECT_EQ(int{Named.Spacing} + int{Named.Courtyard} + int{Named.Silkscreen}, Case.Lists);
    }
}

// Catches a round outline whose box holds the lands taken as clear of them all, or a land taken as
// crossed because its box is: the lands inside its ring are passed by, but a ring through the lands,
// one inside a land or one that reaches out to the lands from between them crosses them, as partial
// arcs do. The pads are discs 1 mm round at x = -1 and 1, from 0.5 to 1.5 mm from the centre, the
// far corners of their boxes 1.581 mm away.
TEST(LandChecksTest, RoundOutlinesCrossOnlyTheLandsUnderTheirRing) {
    const struct {
        double X, R, Width, Start, End;
        std::vector<std::string> Crossed;
    } Cases[] = {
        {0, 2.5, 0.2, 0, 0, {}},            // round the lands
        {0, 1.59, 0.2, 0, 0, {"1", "2"}},   // its inner edge 0.01 mm inside the lands
        {0, 1.56, 0.02, 0, 0, {}},          // through the corners of their boxes, not the lands
        {0, 1.45, 0.2, 0, 90, {"2"}},       // a quarter through pad 2
        {0, 1.45, 0.2, 90, 180, {"1"}},     // and one through pad 1
        {1, 0.2, 0.05, 0, 0, {"2"}},        // inside pad 2
        {1, 0.6, 0.1, 0, 0, {}},            // round pad 2, through the corners of its box
        {1, 0.52, 0.1, 0, 0, {"2"}},        // round pad 2, 0.03 mm over its edge
        {0, 0.3, 0.1, 0, 0, {}},            // between the pads
        {0, 0.45, 0.14, 0, 0, {"1", "2"}},  // reaching 0.02 mm into both from between them
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.X << " " << Case.R << " " << Case.Start);
        const auto Footprint = OutlineFootprint(
            [&](const auto& Add) { Add(OverlayArc(Case.X, 0, Case.R, Case.Width, Case.Start, Case.End)); });
        EXPECT_EQ(
            FindDrawnOutlineFaults(Footprint, TCourtyardBox{-3, -3, 3, 3}, std::nullopt).LandsUnderSilkscreen,
            Case.Crossed);
    }
}

}  // namespace
}  // namespace tessaly
