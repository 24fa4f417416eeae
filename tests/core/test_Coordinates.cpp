#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Coordinates.h"
#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"

namespace tessaly {
namespace {

using namespace host;

struct TUnitTextCase {
    int32_t Coord;
    bool Imperial;
    const char* Text;
};

// Catches wrong decimals, zeros left in the fraction, a lost or stray "-", a wrong unit suffix.
TEST(CoordinatesTest, CoordToUnitStrWritesShortTexts) {
    const TUnitTextCase Cases[] = {
        {254000, true, "25.4mil"},
        {254000, false, "0.6452mm"},
        {10000, false, "0.0254mm"},
        {0, true, "0mil"},
        {0, false, "0mm"},
        {393701, false, "1mm"},
        {1, true, "0mil"},
        {-39370, false, "-0.1mm"},
        {-1, true, "0mil"},  // no "-0mil"
        {-16, false, "0mm"},
        {1000000, true, "100mil"},
        {19992620, false, "50.7813mm"},  // 50.78125: a tie at the last decimal goes away from zero
        {-19992620, false, "-50.7813mm"},
        {5, true, "0.001mil"},  // 0.0005 mil is just above the tie in 80-bit arithmetic
        {std::numeric_limits<int32_t>::max(), true, "214748.365mil"},
        {std::numeric_limits<int32_t>::min(), false, "-5454.6085mm"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(CoordToUnitStr(Case.Coord, Case.Imperial), Case.Text) << Case.Coord;
}

// Catches conversions that lose the 3- and 5-decimal rounding.
TEST(CoordinatesTest, CoordToMilsAndMillimetresRound) {
    EXPECT_EQ(CoordToMils(254000), 25.4);
    EXPECT_EQ(CoordToMils(1), 0.0);
    EXPECT_EQ(CoordToMils(-123456), -12.346);
    EXPECT_EQ(CoordToMM(254000), 0.64516);
    EXPECT_EQ(CoordToMM(-39370), -0.1);
    EXPECT_EQ(CoordToMM(393701), 1.0);
}

// Catches wrapped coordinates and rounding of the 80-bit product in place of the stored double.
TEST(CoordinatesTest, LengthsToCoordinates) {
    EXPECT_EQ(MMToCoord(0.5), 196850);
    EXPECT_EQ(MMToCoord(-0.1), -39370);
    EXPECT_EQ(MMToCoord(1), 393701);
    EXPECT_EQ(MilsToCoord(1.5), 15000);
    EXPECT_EQ(MilsToCoord(-25.4), -254000);
    EXPECT_EQ(MilsToCoord(0.00005), 0);  // 0.5 goes to the even neighbour
    EXPECT_EQ(MilsToCoord(0.00025), 2);  // the product stored as a double is exactly 2.5
    EXPECT_EQ(MilsToCoord(-214748.3648), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(MilsToCoord(214748.3648), std::out_of_range);
    EXPECT_THROW(MilsToCoord(std::nan("")), std::out_of_range);
    EXPECT_THROW(MMToCoord(6000), std::out_of_range);
}

// Catches zeros trimmed from whole numbers and a "." left behind.
TEST(CoordinatesTest, TrimTrailingZerosTrimsOnlyTheFraction) {
    EXPECT_EQ(TrimTrailingZeros("100.000"), "100");
    EXPECT_EQ(TrimTrailingZeros("0.500"), "0.5");
    EXPECT_EQ(TrimTrailingZeros("25.400"), "25.4");
    EXPECT_EQ(TrimTrailingZeros("0.000"), "0");
    EXPECT_EQ(TrimTrailingZeros("100"), "100");
    EXPECT_EQ(TrimTrailingZeros(""), "");
}

// Catches a message's length told with the noise of its binary digits ("7996.35004003152"), or
// otherwise than the pages show it, and a length beyond the host's coordinates not told at all.
TEST(CoordinatesTest, LengthNumberTextTellsLengthsAsThePagesShowThem) {
    const struct {
        long double Millimetres;
        const char* Text;
    } Cases[] = {
        {7996.35004003152L, "7996.35"},
        {7986.83L, "7986.83"},
        {-0.05L, "-0.05"},
        {0.00762L, "0.0076"},
        {-0.0L, "0"},
        {1e9L, "1000000000"},
        {1e20L, "1E20"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(LengthNumberText(Case.Millimetres), Case.Text) << Case.Text;
}

// Catches a suffix found in the wrong order or case, and text not upper-cased on every path.
TEST(CoordinatesTest, StripUnitSuffixCutsAtTheFirstUnit) {
    const struct {
        const char* Text;
        bool Imperial;
        const char* Rest;
        bool Metric;
    } Cases[] = {
        {"5mm", false, "5", true},   {"1.5mil", false, "1.5", false}, {"12", true, "12", false},
        {"12", false, "12", true},   {"5mmx", true, "5", true},       {"3milmm", false, "3MIL", true},
        {"abc", true, "ABC", false}, {"2 Mil", false, "2 ", false},
    };
    for (const auto& Case : Cases) {
        std::string S = Case.Text;
        EXPECT_EQ(StripUnitSuffix(S, Case.Imperial), Case.Metric) << Case.Text;
        EXPECT_EQ(S, Case.Rest) << Case.Text;
    }
}

struct TReadCase {
    const char* Text;
    bool ImperialIn;
    int32_t Coord;
    bool ImperialOut;
};

// Catches unit texts read with the wrong unit, blanks not ignored, and bad texts giving a length.
TEST(CoordinatesTest, UnitStrToCoordReadsLengthAndUnit) {
    const TReadCase Cases[] = {
        {"0.5 mm", true, 196850, false},
        {"10mil", false, 100000, true},
        {"12", true, 120000, true},
        {"12", false, 4724409, false},
        {"-0.1mm", true, -39370, false},
        {"1.5MIL", false, 15000, true},
        {"1.5 mil", false, 15000, true},
        {"1.5Mil", false, 15000, true},
        {" 2 5 mil ", false, 250000, true},
        {"5mmx", true, 1968504, false},
        {"+.5mm", true, 196850, false},
        {"1e1mil", false, 100000, true},
        {"mm5", false, 0, false},
        {"mm5", true, 0, true},
        {"", true, 0, true},
        {"   ", false, 0, false},
        {"1.2.3mm", true, 0, true},  // not a number: no length, unit unchanged
        {"1,5mm", true, 0, true},
        {"-mm", true, 0, true},
        {"99999mm", true, 0, true},  // beyond the coordinate range: no length rather than a wrapped one
        {"1e400mil", false, 0, false},
    };
    for (const auto& Case : Cases) {
        int32_t Coord = 12345;
        bool Imperial = Case.ImperialIn;
        UnitStrToCoord(Case.Text, Coord, Imperial);
        EXPECT_EQ(Coord, Case.Coord) << '"' << Case.Text << '"';
        EXPECT_EQ(Imperial, Case.ImperialOut) << '"' << Case.Text << '"';
    }
}

// Catches a unit text that does not read back to the coordinate it was written from.
TEST(CoordinatesTest, UnitTextsReadBack) {
    for (const int32_t Coord : {254000, -254000, 10000, 393701, 0}) {
        for (const bool Imperial : {false, true}) {
            int32_t Read = 0;
            bool ReadImperial = !Imperial;
            UnitStrToCoord(CoordToUnitStr(Coord, Imperial), Read, ReadImperial);
            EXPECT_NEAR(Read, Coord, Imperial ? 10 : 20) << Coord;
            EXPECT_EQ(ReadImperial, Imperial);
        }
    }
}

// Catches "No Layer" shown where the lists mean any layer, and names lost on the way.
TEST(CoordinatesTest, GetLayerNameNamesNoLayerAnyLayer) {
    EXPECT_EQ(GetLayerName(TV7_Layer(0)), "Any Layer");
    EXPECT_EQ(GetLayerName(eV6_NoLayer), "Any Layer");
    EXPECT_EQ(GetLayerName(eV6_TopLayer), "Top Layer");
    EXPECT_EQ(GetLayerName(eV6_Mechanical13), "Mechanical Layer 13");
    EXPECT_EQ(GetLayerName(V7MechanicalLayer(17)), "Mechanical Layer 17");
}

// A host client that answers only GetServerModuleByName.
class TFakeClient : public IClient {
public:
    explicit TFakeClient(HostRef<IUnknownInterface> Module) : FModule(std::move(Module)) {}
    std::string AskedName;

    HostRef<IUnknownInterface> GetServerModuleByName(const std::string& Name) override {
        AskedName = Name;
        return Name == "PCB" ? FModule : HostRef<IUnknownInterface>();
    }
    TWindowHandle GetApplicationHandle() override { return 0; }
    TWindowHandle GetMainWindowHandle() override { return 0; }
    std::string GetProductName() override { return {}; }
    HostRef<IClientAPI_Interface> ClientAPI() override { return {}; }
    HostRef<IZarnWorkSpace> GetZarnWorkspace() override { return {}; }
    HostRef<IServerDocumentView> GetCurrentView() override { return {}; }
    HostRef<IGUIManager> GetGUIManager() override { return {}; }
    void StartServer(const std::string&) override {}
    HostRef<IOptionsManager> OptionsManager() override { return {}; }
    HostRef<IServerDocument> OpenDocument(const std::string&, const std::string&) override { return {}; }
    HostRef<IServerDocument> GetDocumentByPath(const std::string&) override { return {}; }
    void ShowDocument(const HostRef<IServerDocument>&) override {}
    void CloseDocument(const HostRef<IServerDocument>&) override {}
    std::string GetDocumentKindFromDocumentPath(const std::string&) override { return {}; }
    HostRef<IProcessLauncher> GetProcessLauncher() override { return {}; }
    HostRef<IDialogService> GetDialogService() override { return {}; }
    HostRef<IStepModeler> GetStepModeler() override { return {}; }

private:
    HostRef<IUnknownInterface> FModule;
};

// A PCB server module that answers nothing.
class TFakePcbServer : public IPCB_ServerInterface {
public:
    HostRef<IPCB_Primitive> PCBObjectFactory(TObjectId, TDimensionKind, TObjectCreationMode) override {
        return {};
    }
    HostRef<IPCB_Contour> PCBContourFactory() override { return {}; }
    HostRef<IPCB_LibComponent> CreatePCBLibComp() override { return {}; }
    void DestroyPCBLibComp(const HostRef<IPCB_LibComponent>&) override {}
    HostRef<IPCB_Library> CreatePCBLibrary() override { return {}; }
    void DestroyPCBLibrary(const HostRef<IPCB_Library>&) override {}
    HostRef<IPCB_Library> GetPCBLibraryByPath(const std::string&) override { return {}; }
    HostRef<IPCB_Library> GetCurrentPCBLibrary() override { return {}; }
    HostRef<IPCB_Library> LoadPCBLibraryFromFile(const std::string&) override { return {}; }
    HostRef<IExternalForm> CreateComponentPainter() override { return {}; }
    HostRef<IPCB_PrimitiveComparator> PrimitiveComparator() override { return {}; }
    HostRef<IPCB_LayerSetUtils> LayerSet() override { return {}; }
};

class PcbServerTest : public ::testing::Test {
protected:
    void TearDown() override { SetHostClient({}); }
};

// Catches a failure (or a stale server) when the plug-in runs without a host.
TEST_F(PcbServerTest, EmptyWithoutAHostClient) {
    SetHostClient({});
    EXPECT_TRUE(GetPcbServer().Empty());
}

// Catches the wrong module name and a server cached across host clients.
TEST_F(PcbServerTest, AsksTheCurrentClientForThePcbModuleEveryTime) {
    auto First = std::make_shared<TFakePcbServer>();
    auto Client = std::make_shared<TFakeClient>(HostRef<IUnknownInterface>(First));
    SetHostClient(HostRef<IClient>(Client));
    EXPECT_EQ(GetPcbServer().Get(), First.get());
    EXPECT_EQ(Client->AskedName, "PCB");

    auto Second = std::make_shared<TFakePcbServer>();
    SetHostClient(HostRef<IClient>(std::make_shared<TFakeClient>(HostRef<IUnknownInterface>(Second))));
    EXPECT_EQ(GetPcbServer().Get(), Second.get());

    // A module that is not a PCB server is no PCB server.
    SetHostClient(HostRef<IClient>(std::make_shared<TFakeClient>(
        HostRef<IUnknownInterface>(std::make_shared<TFakeClient>(HostRef<IUnknownInterface>())))));
    EXPECT_TRUE(GetPcbServer().Empty());
}

// Catches conversions that lose the 80-bit product, round halves the wrong way or wrap silently.
TEST(MillimetreCoordinates, ConvertsMillimetresToCoordinatesAndBack) {
    struct Case {
        long double Millimetres;
        int32_t Coord;
    };
    const Case Cases[] = {
        {1.0L, 393701},   {0.0254L, 10000}, {0.0254, 10000},  // a double argument as well
        {-1.0L, -393701}, {0.0L, 0},        {5000.0L, 1968503937}, {5454.0L, 2147244094},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(MillimetresToCoord(C.Millimetres), C.Coord) << static_cast<double>(C.Millimetres);
        EXPECT_TRUE(FitsCoordinate(C.Millimetres));
    }
    EXPECT_EQ(CoordToMillimetres(393701), 1.0);  // 1.0000005 mm: the fraction is cut to 5 decimals
    EXPECT_DOUBLE_EQ(CoordToMillimetres(10000), 0.0254);
    EXPECT_EQ(CoordToMillimetres(-393701), -1.0);
    EXPECT_DOUBLE_EQ(CoordToMillimetres(12345678), 31.35802);
}

// Catches the conversion that every drawn coordinate takes departing from its rule, C * 0.0254 /
// 10000 mm with the fraction rounded to 5 decimals in 80 bits: a hundred-thousandth lost or gained, a
// half (C * 254 ending in 500 thousandths) rounded to the other side, a sign lost, the extremes.
TEST(MillimetreCoordinates, CoordToMillimetresKeepsTheEightyBitRounding) {
    const auto Rule = [](int32_t C) {
        const long double Millimetres = static_cast<long double>(C) * 0.0254L / 10000.0L;
        const long double Whole = std::trunc(Millimetres);
        return static_cast<double>(Whole + std::nearbyint((Millimetres - Whole) * 100000.0L) / 100000.0L);
    };
    const auto Check = [&](int64_t C) {
        const auto Coord = static_cast<int32_t>(C);
        EXPECT_EQ(CoordToMillimetres(Coord), Rule(Coord)) << Coord;
    };
    for (int64_t C = std::numeric_limits<int32_t>::min(); C <= std::numeric_limits<int32_t>::max(); C += 4099)
        Check(C);
    for (const int64_t C : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0, 1,
                            -1, 393701, -393701, 1968503937})
        Check(C);
    // The halves: C * 127 = 250 (mod 500), every 500th coordinate from 250 * 127^-1.
    for (int64_t C = 0; C < 500; ++C)
        if (C * 127 % 500 == 250)
            for (int64_t Half = C; Half < 2000000000; Half += 500 * 9973) {
                Check(Half);
                Check(-Half);
            }
}

// Catches a length without a host coordinate wrapping around instead of being refused by value.
TEST(MillimetreCoordinates, RefusesLengthsWithoutAHostCoordinate) {
    for (long double Millimetres : {5455.0L, -5455.0L, 1.0e30L}) {
        EXPECT_FALSE(FitsCoordinate(Millimetres));
        EXPECT_THROW(MillimetresToCoord(Millimetres), std::out_of_range);
    }
    try {
        MillimetresToCoord(6000.0L);
        FAIL();
    } catch (const std::out_of_range& Error) {
        EXPECT_NE(std::string(Error.what()).find("6000 mm"), std::string::npos) << Error.what();
    }
}

}  // namespace
}  // namespace tessaly
