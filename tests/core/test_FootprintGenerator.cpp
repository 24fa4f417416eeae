#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"
#include "support/FakeHost.h"

namespace tessaly {
namespace {

// ---- A tiny family: two stored fields per record ----

struct TTinyPackage : TPackageDefinition {
    long double Width = 0;

    static const TStoredFieldTable<TTinyPackage>& Fields() {
        static const TStoredFieldTable<TTinyPackage> Table = {
            {"Width", &TTinyPackage::Width, 2.5L},
            StoredDensityLevelField<TTinyPackage>(),
        };
        return Table;
    }
    void Export_ToOptionsManager(const std::string& APrefix) override {
        Fields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
    }
    void Import_FromOptionsManager(const std::string& APrefix) override {
        Fields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
    }
    void Reset_ToStartValues() override { Fields().ResetToStartValues(*this); }
};

struct TTinyFootprint : TFootprintDefinition {
    static const TStoredFieldTable<TTinyFootprint>& Fields() {
        static const TStoredFieldTable<TTinyFootprint> Table = {
            {"CYExcess", &TFootprintDefinition::CYExcess, 0.25L},
            {"CourtyardEnabled", &TFootprintDefinition::CourtyardEnabled, true},
        };
        return Table;
    }
    void Export_ToOptionsManager(const std::string& APrefix) override {
        Fields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
    }
    void Import_FromOptionsManager(const std::string& APrefix) override {
        Fields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
    }
    void Reset_ToStartValues() override { Fields().ResetToStartValues(*this); }
};

class TTinyGenerator : public TFootprintGenerator {
public:
    explicit TTinyGenerator(const std::string& APrefix, TStoreMode AStoreMode = eStoreMode_OptionsStore,
                            std::vector<TFrame*> APages = {})
        : TFootprintGenerator(APrefix, {}, nullptr, false, std::make_unique<TTinyPackage>(),
                              std::make_unique<TTinyFootprint>(), AStoreMode) {
        for (TFrame* Page : APages) FFrames.push_back({Page, "", ""});
    }
    TTinyPackage& Package() { return static_cast<TTinyPackage&>(*FPackageDef); }
    using TFootprintGenerator::Calc_CourtyardExcess;
    using TFootprintGenerator::Calc_DefaultTolerances;
};

class FootprintGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// ---- Creation, store and batch mode ----

// Catches a missing or wrong drawing default when the store holds nothing for the prefix.
TEST_F(FootprintGeneratorTest, EmptyStoreGivesTheDrawingDefaults) {
    TTinyGenerator Generator("Tiny");
    EXPECT_EQ(Generator.AssemblyLayer(), eV6_Mechanical13);
    EXPECT_EQ(Generator.AssemblyWidth(), 0.1L);
    EXPECT_EQ(Generator.CourtyardLayer(), eV6_Mechanical15);
    EXPECT_EQ(Generator.CourtyardWidth(), 0.05L);
    EXPECT_EQ(Generator.SilkscreenWidth(), 0.2L);
    EXPECT_EQ(Generator.ComponentBodyLayer(), eV6_Mechanical13);
    EXPECT_TRUE(Generator.AssemblyEnabled());
    EXPECT_TRUE(Generator.CourtyardEnabled());
    EXPECT_TRUE(Generator.SilkscreenEnabled());
    EXPECT_TRUE(Generator.ComponentBodyEnabled());
    EXPECT_EQ(Generator.PadShape(), host::eRounded);
    EXPECT_EQ(Generator.Package().Width, 2.5L);
    EXPECT_TRUE(Generator.SaveValues());
    EXPECT_EQ(Generator.DefsPrefix(), "Tiny");
    for (const std::string& Name : Client->Options->StorageNames) EXPECT_EQ(Name, "Tessaly");
}

// Catches drawing defaults applied after the import, which would undo a stored Enabled flag.
TEST_F(FootprintGeneratorTest, StoredCourtyardEnabledSurvivesIntoTheNextGenerator) {
    {
        TTinyGenerator First("Tiny");
        First.SetCourtyardEnabled(false);
        First.Package().Width = 4;
    }
    TTinyGenerator Next("Tiny");
    EXPECT_FALSE(Next.CourtyardEnabled());
    EXPECT_EQ(Next.Package().Width, 4);
    TTinyGenerator Other("Other");
    EXPECT_TRUE(Other.CourtyardEnabled());
}

// Catches a batch generator that reads the store (rows depending on history) or writes it (batch
// values leaking into the wizard), SaveValues notwithstanding.
TEST_F(FootprintGeneratorTest, BatchModeNeitherReadsNorWritesTheStore) {
    Store().Values[{"Tiny Package Data", "Width"}] = 9.0L;
    Store().Values[{"Tiny Footprint Data", "CourtyardEnabled"}] = int32_t{0};
    {
        TTinyGenerator Batch("Tiny", eStoreMode_Batch);
        EXPECT_EQ(Batch.StoreMode(), eStoreMode_Batch);
        EXPECT_EQ(Batch.Package().Width, 2.5L);
        EXPECT_TRUE(Batch.CourtyardEnabled());
        EXPECT_EQ(Batch.FootprintDef()->CYExcess, 0.25L);
        Batch.SetSaveValues(true);
        Batch.Package().Width = 5;
        Batch.ExportDefinitions();
    }
    EXPECT_EQ(Store().Reads, 0);
    EXPECT_EQ(static_cast<int>(Store().WriteLog.size()), 0);
    EXPECT_EQ(std::get<long double>(Store().Values[{"Tiny Package Data", "Width"}]), 9.0L);
}

// Catches an export despite SaveValues cleared, and a second export after an explicit one.
TEST_F(FootprintGeneratorTest, ExportFollowsSaveValuesAndHappensOnce) {
    {
        TTinyGenerator Generator("Tiny");
        Generator.SetSaveValues(false);
    }
    EXPECT_EQ(static_cast<int>(Store().WriteLog.size()), 0);
    {
        TTinyGenerator Generator("Tiny");
        Generator.ExportDefinitions();
        EXPECT_EQ(static_cast<int>(Store().WriteLog.size()), 4);
    }
    EXPECT_EQ(static_cast<int>(Store().WriteLog.size()), 4);
}

// Catches a host failure escaping the destructor (which would end the process) or being hidden
// from an explicit export.
TEST_F(FootprintGeneratorTest, FailingStoreRaisesFromExportButNotFromTheDestructor) {
    Store().FailWrites = true;
    {
        TTinyGenerator Generator("Tiny");
        EXPECT_THROW(Generator.ExportDefinitions(), host::HostError);
    }
    EXPECT_NO_THROW({ TTinyGenerator Generator("Tiny"); });
}

// Catches a generator that needs a host to be created or destroyed.
TEST(FootprintGenerator, WorksWithoutAHostClient) {
    SetHostClient(nullptr);
    TTinyGenerator Generator("Tiny");
    EXPECT_TRUE(Generator.CourtyardEnabled());
    EXPECT_EQ(Generator.Package().Width, 0);  // no store: creation values stay
}

// ---- Courtyard excess and tolerances ----

// Catches a wrong excess per level, or no fallback for a level out of range.
TEST(FootprintGenerator, CourtyardExcessFollowsTheDensityLevel) {
    SetHostClient(nullptr);
    TTinyGenerator Generator("Tiny");
    const struct {
        int32_t Level;
        long double Excess;
    } Cases[] = {{0, 0.5L}, {1, 0.25L}, {2, 0.1L}, {7, 0.25L}, {-1, 0.25L}};
    for (const auto& C : Cases) EXPECT_EQ(Generator.GetCourtyardExcessForDensityLevel(C.Level), C.Excess);
}

// Catches a courtyard excess recomputed although given or switched off, and default tolerances
// applied with their switch off.
TEST(FootprintGenerator, CalculationStepsRespectGivenFlagsAndSwitches) {
    SetHostClient(nullptr);
    TTinyGenerator Generator("Tiny");
    TFootprintDefinition& Def = *Generator.FootprintDef();
    Generator.Package().DensityLevel = eDensityLevelA;
    Def.CYExcess = 0.33L;
    Def.CYExcessGiven = true;
    Generator.Calc_CourtyardExcess();
    EXPECT_EQ(Def.CYExcess, 0.33L);
    Def.CYExcessGiven = false;
    Def.CalculateCourtyardExcess = false;
    Generator.Calc_CourtyardExcess();
    EXPECT_EQ(Def.CYExcess, 0.33L);
    Def.CalculateCourtyardExcess = true;
    Generator.Calc_CourtyardExcess();
    EXPECT_EQ(Def.CYExcess, 0.5L);

    Def.CalculateDefaultTolerances = false;
    Generator.Calc_DefaultTolerances();
    EXPECT_EQ(Generator.PackageDef()->F, 0);
    Def.CalculateDefaultTolerances = true;
    Generator.Calc_DefaultTolerances();
    EXPECT_EQ(Generator.PackageDef()->F, 0.1L);
    EXPECT_EQ(Generator.PackageDef()->P, 0.1L);
}

// ---- Pins ----

// Catches pin 1 searched in the wrong direction (number vs position) or no fallback to 1.
TEST(FootprintGenerator, Pin1LocationFollowsThePinOrder) {
    SetHostClient(nullptr);
    const struct {
        const char* Order;
        int32_t Location;
    } Cases[] = {{"", 1}, {"3,1,2,4", 2}, {"2,3,4,5", 1}, {"4,3,2,1", 4}};
    for (const auto& C : Cases) {
        TTinyGenerator Generator("Tiny");
        std::string Message;
        ASSERT_TRUE(Generator.FootprintDef()->SetPinOrder(C.Order, 4, Message));
        EXPECT_EQ(Generator.GetPin1Location(4), C.Location) << C.Order;
    }
}

// Catches a lookup that ignores the pin order, or reads past it for a position it does not cover.
TEST(FootprintGenerator, PinNumbersAndAbsentPins) {
    SetHostClient(nullptr);
    TTinyGenerator Generator("Tiny");
    EXPECT_EQ(Generator.GetPinNumber(3), 3);
    std::string Message;
    ASSERT_TRUE(Generator.FootprintDef()->SetPinOrder("3,1,2", 3, Message));
    EXPECT_EQ(Generator.GetPinNumber(1), 3);
    EXPECT_EQ(Generator.GetPinNumber(3), 2);
    EXPECT_EQ(Generator.GetPinNumber(5), 5);

    Generator.FootprintDef()->AbsentPins() = {"05", "7"};
    EXPECT_FALSE(Generator.IsAbsentPin(5));  // exact text only
    EXPECT_TRUE(Generator.IsAbsentPin(7));
    EXPECT_FALSE(Generator.IsAbsentPin(1));
}

// ---- Messages ----

// Catches a repeated calculation message listed twice, a lost prefix, or a message that needs a manager.
TEST(FootprintGenerator, MessagesAreForwardedOnce) {
    SetHostClient(nullptr);
    TTinyGenerator Generator("Tiny");
    const std::string Trimmed = "Pads are trimmed to prevent from extending under body";
    Generator.AddWarning(Trimmed, 14);  // no manager: dropped

    TMessageManager Messages;
    Generator.SetMessageManager(&Messages);
    Generator.AddWarning(Trimmed, 14);
    Generator.AddWarning(Trimmed, 14);
    ASSERT_EQ(Messages.MessageItemCount(), 1);
    EXPECT_EQ(Messages.GetLastMessage(), "Warning: " + Trimmed);
    EXPECT_EQ(Messages.WarningCount(), 1);

    Generator.AddWarning(Trimmed, 13);  // another code
    Generator.AddError(Trimmed, 14);    // another kind
    Generator.AddComment(Trimmed, 14);
    Generator.AddComment(Trimmed, 14);
    Generator.AddFatalError("Stop", 4);
    Generator.AddFatalError("Stop", 4);
    EXPECT_EQ(Messages.MessageItemCount(), 5);
    EXPECT_EQ(Messages.GetMessageItem(3)->MessageStr(), Trimmed);
    EXPECT_EQ(Messages.GetLastMessage(), "Fatal Error: Stop");

    Generator.SetMessageManager(nullptr);
    Generator.AddError("Later", 0);
    EXPECT_EQ(Messages.MessageItemCount(), 5);
}

// ---- Pages ----

// Catches pages scaled without a form, skipped, or out of page order.
TEST(FootprintGenerator, ScaleFramesScalesEachPageThroughTheUiHook) {
    SetHostClient(nullptr);
    std::vector<TFrame*> Scaled;
    SetScaleControlsByFontHeightHook([&Scaled](TCustomForm*, std::span<TFrame* const> Controls) {
        Scaled.insert(Scaled.end(), Controls.begin(), Controls.end());
        return false;
    });
    auto* Page1 = reinterpret_cast<TFrame*>(0x10);
    auto* Page2 = reinterpret_cast<TFrame*>(0x20);
    TTinyGenerator Generator("Tiny", eStoreMode_OptionsStore, {Page1, Page2});
    Generator.ScaleFrames(nullptr);
    EXPECT_TRUE(Scaled.empty());
    Generator.ScaleFrames(reinterpret_cast<TCustomForm*>(0x30));
    EXPECT_EQ(Scaled, (std::vector<TFrame*>{Page1, Page2}));
    SetScaleControlsByFontHeightHook(nullptr);
    EXPECT_FALSE(ScaleControlsByFontHeight(reinterpret_cast<TCustomForm*>(0x30), {}));
}

// ---- Length texts ----

// Catches a wrong unit or a number text with trailing zeros.
TEST(LengthText, LengthToStrWritesTheUnit) {
    EXPECT_EQ(LengthToStr(1.27L, false), "1.27mm");
    EXPECT_EQ(LengthToStr(1.27L, true), "50mil");
    EXPECT_EQ(LengthToStr(0, false), "0mm");
}

// Catches a misread unit or default unit, and text accepted that is no number (locale comma,
// blank before the unit, empty, a length with no host coordinate).
TEST(LengthText, StrToLengthReadsOrRaises) {
    const struct {
        const char* Text;
        bool DefaultImperial;
        long double Length;
    } Good[] = {{"50mil", false, 1.27L}, {"1.27mm", true, 1.27L}, {" 1.27", false, 1.27L},
                {"50", true, 1.27L},     {"-0.1MM", true, -0.1L}, {"1.5e1", false, 15}};
    for (const auto& C : Good)
        EXPECT_NEAR(static_cast<double>(StrToLength(C.Text, C.DefaultImperial)),
                    static_cast<double>(C.Length), 1e-12)
            << C.Text;

    for (const char* Text : {"1.27 mm", "1,27mm", "", "mm", "abc", "1e9", "1.2.3"}) {
        try {
            StrToLength(Text, false);
            ADD_FAILURE() << "no exception for \"" << Text << "\"";
        } catch (const EInvalidLengthText& Error) {
            EXPECT_EQ(std::string(Error.what()), "Invalid String Value \"" + std::string(Text) + "\"");
        }
    }
}

}  // namespace
}  // namespace tessaly
