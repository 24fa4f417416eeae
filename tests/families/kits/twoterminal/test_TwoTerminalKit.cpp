#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Coordinates.h"
#include "core/GridRounding.h"
#include "core/host/HostUtil.h"
#include "families/kits/twoterminal/TwoTerminalKit.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

// Catches halves rounded away from zero, a missing leading zero or a lost minus sign in the name
// figures.
TEST(TwoTerminalKitTest, TenthsToStr) {
    struct TCase {
        long double Millimetres;
        const char* Text;
    };
    for (const TCase& Case :
         {TCase{1.6L, "16"}, TCase{0.8L, "08"}, TCase{12.7L, "127"}, TCase{0, "00"}, TCase{-0.3L, "-3"},
          TCase{0.25L, "02"}, TCase{0.75L, "08"}, TCase{2.25L, "22"}, TCase{2.75L, "28"}, TCase{5.5L, "55"}})
        EXPECT_EQ(TenthsToStr(Case.Millimetres), Case.Text) << static_cast<double>(Case.Millimetres);
    // A decimal half whose binary value falls a hair to either side is still a half: the mean of
    // 1.6 and 1.7 as doubles lies above 1.65, as long doubles below it.
    EXPECT_EQ(TenthsToStr((static_cast<long double>(1.6) + static_cast<long double>(1.7)) / 2), "16");
    EXPECT_EQ(TenthsToStr((1.6L + 1.7L) / 2), "16");
    EXPECT_EQ(TenthsToStr((static_cast<long double>(1.05) + static_cast<long double>(1.45)) / 2), "12");
    EXPECT_EQ(TenthsToStr(1.6500001L), "17");
}

// Catches a land grid that ignores how the family rounds its halves, and the round-up of a stored
// double taking its binary noise for a whole step (the molded outline: 1.8 stays 1.8).
TEST(TwoTerminalKitTest, Rounding) {
    EXPECT_NEAR(RoundToLandGrid(0.125L, {0.05L}), 0.15L, 1e-15L);
    EXPECT_NEAR(RoundToLandGrid(0.125L, {0.05L, eLandRounding_HalfEven}), 0.1L, 1e-15L);
    const long double Stored = static_cast<long double>(1.8);  // 18.0000000000000004 tenths
    EXPECT_NEAR(CeilToGrid(Stored, 0.1L), 1.9L, 1e-15L);       // the plain routine
    EXPECT_NEAR(CeilToGridOnGrid(Stored, 0.1L), 1.8L, 1e-15L);
    EXPECT_NEAR(CeilToGridOnGrid(Stored + 2 * 0.25L, 0.1L), 2.3L, 1e-15L);
    EXPECT_NEAR(CeilToGridOnGrid(1.81L, 0.1L), 1.9L, 1e-15L);
}

// Catches a changed name or description pattern.
TEST(TwoTerminalKitTest, NameAndDescription) {
    EXPECT_EQ(TwoTerminalName("CAPC", 1.6L, 0.8L, 0.9L, "N"), "CAPC1608X09N");
    EXPECT_EQ(TwoTerminalName("INDP", 4.0L, 3.8L, 3.0L, ""), "INDP4038X30");
    EXPECT_EQ(TwoTerminalDescription("Molded Capacitor", 2, 3.2L, 1.6L, 1),
              "Molded Capacitor, 2-Leads, Body 3.20x1.60mm, IPC Medium Density");
    EXPECT_EQ(TwoTerminalDescription("", 2, 3.625L, 1.6L, 0), ", 2-Leads, Body 3.63x1.60mm, IPC Low Density");
}

// Lands 1.0 across and 0.8 along the axis, 2.0 apart, their centres on y = -0.5, silkscreen lines
// 0.12 wide; the silkscreen outline as the test sets it.
class TwoTerminalMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Footprint.SilkscreenWidth = 0.12L;
    }
    void TearDown() override { SetHostClient(nullptr); }

    template <class TDraw>
    test::TDrawing Draw(TDraw Drawing) {
        auto Component = GetPcbServer()->CreatePCBLibComp();
        Drawing(Component);
        test::TDrawing D = test::Inspect(Component);
        GetPcbServer()->DestroyPCBLibComp(Component);
        return D;
    }

    static constexpr TLandPair cLands{2.0L, 1.0L, 0.8L};
    static constexpr long double cCY = -0.5L;
    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TFootprintDefinition Footprint;
};

// Catches a dot or bar at the other land's end, and a mark on a part whose polarity names no land.
TEST_F(TwoTerminalMarksTest, MarksGoToTheLandThePolarityNames) {
    struct TCase {
        const char* Polarity;
        bool Marked;
        long double DotX, BarX;  // without an outline: the small dot flush with the land's outer end
    };
    for (const TCase& Case : {TCase{"1", true, -0.3L, -0.66L}, TCase{"2", true, 2.3L, 2.66L},
                              TCase{"", false, 0, 0}, TCase{"3", false, 0, 0}}) {
        const test::TDrawing D = Draw([&](const auto& Component) {
            DrawOutlineAndPolarityDot(Component, Footprint, cLands, 1.0L, cCY, Case.Polarity);
            DrawPolarityBar(Component, Footprint, cLands, cCY, Case.Polarity);
        });
        ASSERT_EQ(D.Arcs.size(), Case.Marked ? 1u : 0u) << Case.Polarity;
        ASSERT_EQ(D.Tracks.size(), Case.Marked ? 1u : 0u) << Case.Polarity;
        if (!Case.Marked) continue;
        test::ExpectAt(D.Arcs[0], Case.DotX, 0.3L);
        test::ExpectTrack(D.Tracks[0], Case.BarX, -0.06L, Case.BarX, -0.94L);
    }
}

// Catches outline ends that run into the lands, and a dot inside the outline or beside it but
// further in than the land's outer end.
TEST_F(TwoTerminalMarksTest, OutlineEndsStopShortOfTheLands) {
    Footprint.R1ref = 1.2L;
    Footprint.R2ref = 2.0L;
    const test::TDrawing D = Draw([&](const auto& Component) {
        DrawOutlineAndPolarityDot(Component, Footprint, cLands, 1.0L, cCY, "2");
    });
    ASSERT_EQ(D.Tracks.size(), 6u);
    test::ExpectTrack(D.Tracks[0], 0.4L, 0.5L, 1.6L, 0.5L);
    test::ExpectTrack(D.Tracks[1], 0.4L, -1.5L, 1.6L, -1.5L);
    // The lands' long edges lie on y = 0 and -1; the ends stop the gap and half a line from them.
    test::ExpectTrack(D.Tracks[2], 0.4L, 0.5L, 0.4L, 0.26L);
    test::ExpectTrack(D.Tracks[3], 1.6L, 0.5L, 1.6L, 0.26L);
    test::ExpectTrack(D.Tracks[4], 0.4L, -1.5L, 0.4L, -1.26L);
    test::ExpectTrack(D.Tracks[5], 1.6L, -1.5L, 1.6L, -1.26L);
    ASSERT_EQ(D.Arcs.size(), 1u);
    test::ExpectAt(D.Arcs[0], 2.3L, 0.3L);
}

}  // namespace
}  // namespace tessaly
