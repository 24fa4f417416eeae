#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"
#include "core/FootprintOutput.h"
#include "core/MessageManager.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// ---- A family of the tests' own: one stored length, lands of two facing rows ----

struct TKitPackage : TPackageDefinition {
    long double Span = 3.0L;
    static const TStoredFieldTable<TKitPackage>& StoredFields() {
        static const TStoredFieldTable<TKitPackage> Table = {{"Span", &TKitPackage::Span, 3.0L}};
        return Table;
    }
};

struct TKitFootprint : TFootprintDefinition {
    long double Zmax = 0, Gmin = 0, Xmax = 0, Yref = 0, Cref = 0;
    bool ZmaxGiven = false, GminGiven = false, XmaxGiven = false, YrefGiven = false, CrefGiven = false;
};

class TKitGenerator : public TFamilyGenerator<TKitPackage, TKitFootprint> {
public:
    TKitGenerator() : TFamilyGenerator("Kit", {}, nullptr, false, eStoreMode_Batch) {
        FFrames.assign(3, TFrameInfo{});
        SetMessageManager(&Messages);
    }
    void CalculateEverything() override {
        TValueChecks Checks(*this);
        Checks.Positive(PackageDef()->Span, "Span");
        if (!StartChain(Checks.Passed())) return;
        FootprintDef()->Xmax = PackageDef()->Span / 10;
        FinishChain();
    }
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>&) override {
        RequireDrawableValues();
        // What a drawing reports once its checks are done, as a thermal pad's paste windows do.
        if (!LateError.empty()) AddError(LateError, 0);
    }
    bool CheckLandValues() override { return TValueChecks(*this).DrawableSize(FootprintDef()->Xmax, "X"); }
    using TFamilyGeneratorBase::SetFrameTexts;

    TMessageManager Messages;
    std::string LateError;
};

// ---- The collector of refused values ----

// Catches a refusal lost, reported out of order or with another text or code, a check that answers
// true for a refused value, and Passed() forgetting an earlier refusal.
TEST(ValueChecks, RefusesInOrderAndRemembersAnyRefusal) {
    TKitGenerator Generator;
    TValueChecks Checks(Generator);
    TKitPackage Package;
    Package.Span = 6000;  // beyond host coordinates
    EXPECT_FALSE(Checks.PackageRecord(Package));
    EXPECT_TRUE(Checks.PinCount(8, 1, 1000));
    EXPECT_FALSE(Checks.PinCount(0, 1, 1000));
    EXPECT_FALSE(Checks.DensityLevel(3));
    EXPECT_TRUE(Checks.DensityLevel(2));
    EXPECT_FALSE(Checks.Positive(std::numeric_limits<long double>::quiet_NaN(), "Pitch"));
    EXPECT_FALSE(Checks.DrawableSize(0, "X"));
    EXPECT_TRUE(Checks.DrawableSize(0.6L, "X"));
    EXPECT_FALSE(Checks.HostLengths({{"C", 1.0L}, {"V1", -7000.0L}, {"V2", 2.0L}}));
    Checks.Refuse(int32_t{9}, "CompSubType", "a variant of 3 or 5 leads is accepted");
    EXPECT_FALSE(Checks.Passed());
    EXPECT_EQ(
        test::MessageTexts(Generator.Messages, true),
        (std::vector<std::string>{
            "Error: Invalid quantity 6000 in field Span: the host cannot place a length so large (0)",
            "Error: Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted (0)",
            "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted "
            "(0)",
            "Error: Invalid quantity NAN in field Pitch: a length above 0 is accepted (0)",
            "Error: Invalid quantity 0 in field X: a length above 0 is accepted (0)",
            "Error: Invalid quantity -7000 in field V1: the host cannot place a length so large (0)",
            "Error: Invalid quantity 9 in field CompSubType: a variant of 3 or 5 leads is accepted (0)",
        }));
    TValueChecks Clean(Generator);
    EXPECT_TRUE(Clean.PackageRecord(TKitPackage{}));
    EXPECT_TRUE(Clean.Passed());
}

// Catches the drill checked against a land's long side, or its side of 0: a hole as wide as the
// narrow side cuts the land in two, however long the other.
TEST(ValueChecks, ADrillIsHeldByItsLandsNarrowestSide) {
    TKitGenerator Generator;
    TValueChecks Checks(Generator);
    const TColumnLength Oblong[] = {{"X", 1.0L}, {"Y", 2.0L}};
    const TColumnLength NoWidth[] = {{"X", 0}, {"Y", 1.5L}};
    EXPECT_TRUE(Checks.DrillInPads(0.9L, Oblong));
    EXPECT_TRUE(Checks.DrillInPads(1.0L, NoWidth));
    EXPECT_FALSE(Checks.DrillInPads(1.0L, Oblong));
    EXPECT_EQ(
        test::MessageTexts(Generator.Messages, true),
        (std::vector<std::string>{
            "Error: Invalid quantity 1 in field DrillSize: the drill must be smaller than the pad X 1 (0)"}));
}

// ---- The plausibility checks, from a record's field table ----

// Sizes of every kind a field table holds: a pair every package has (W), an optional pair (T), a
// pair no package list supplies (S, computed), a single length, a pin count.
struct TSizedPackage : TPackageDefinition {
    long double Wmin = 1.0L, Wmax = 1.2L, Tmin = 0, Tmax = 0, Smin = 0.5L, Smax = 0.4L, Hmax = 2.0L;
    int32_t PinCount = 8;
    static const TStoredFieldTable<TSizedPackage>& StoredFields() {
        using R = TSizedPackage;
        static const TStoredFieldTable<R> Table = {
            {"Wmin", &R::Wmin, 1.0L},
            {"Wmax", &R::Wmax, 1.2L},
            {"Tmin", &R::Tmin, 0.0L},
            {"Tmax", &R::Tmax, 0.0L},
            TStoredField<R>{"Smin", &R::Smin, 0.5L}.WithColumn(""),
            TStoredField<R>{"Smax", &R::Smax, 0.4L}.WithColumn(""),
            {"Hmax", &R::Hmax, 2.0L},
            {"PinCount", &R::PinCount, 8},
        };
        return Table;
    }
};

// Calculates its pad width from the range W; reads the pair T together only where its own test
// finds a maximum above 0, and Tmax alone otherwise; never reads S.
class TSizedGenerator : public TFamilyGenerator<TSizedPackage, TKitFootprint> {
public:
    TSizedGenerator() : TFamilyGenerator("Sized", {}, nullptr, false, eStoreMode_Batch) {
        SetMessageManager(&Messages);
    }
    void CalculateEverything() override {
        TValueChecks Checks(*this);
        Checks.PackageRecord(*PackageDef());
        if (!StartChain(Checks.Passed())) return;
        TSizedPackage& Pkg = *PackageDef();
        FootprintDef()->Xmax = Range(Pkg.Wmin, Pkg.Wmax).Mean() / 10;
        FootprintDef()->Yref = Pkg.Tmax > 0 ? Range(Pkg.Tmin, Pkg.Tmax).Tolerance() : Pkg.Tmax;
        FinishChain();
    }
    void GenerateFootprintInPcbLibComponent(const host::HostRef<host::IPCB_LibComponent>&) override {
        RequireDrawableValues();
    }
    bool CheckLandValues() override { return TValueChecks(*this).DrawableSize(FootprintDef()->Xmax, "X"); }

    TMessageManager Messages;
};

// Catches a pair the chain reads together taken without a word when it is no range (a minimum
// above its maximum, a maximum of 0 or -0 below a positive minimum, a negative bound), a pair
// compared where the chain reads it one bound at a time or not at all, a bound the row did not
// give named in a refusal, and a refusal that stops the family's own steps or lets the footprint be
// drawn.
TEST(ValueChecks, PairsAreComparedWhereTheChainReadsThemTogether) {
    const auto Negative = [](const char* Value, const char* Column) {
        return "Error: Invalid quantity " + std::string(Value) + " in field " + Column +
               ": a length cannot be negative (0)";
    };
    using TPairs = std::vector<std::pair<std::string_view, std::string_view>>;
    const TPairs W{{"Wmin", "Wmax"}}, WT{{"Wmin", "Wmax"}, {"Tmin", "Tmax"}};
    const struct {
        const char* Label;
        std::function<void(TSizedPackage&)> Change;
        std::vector<std::string> Errors;
        TPairs Compared;
    } Cases[] = {
        {"plausible", [](TSizedPackage&) {}, {}, W},
        {"equal bounds", [](TSizedPackage& P) { P.Wmin = P.Wmax = 1.1L; }, {}, W},
        // A value typed on a page is read as a double; the stored maximum kept all its digits.
        {"equal bounds read apart",
         [](TSizedPackage& P) {
             P.Wmin = 6.72L;
             P.Wmax = static_cast<long double>(6.72);
         },
         {},
         W},
        {"a pair read together where its test holds", [](TSizedPackage& P) { P.Tmax = 0.3L; }, {}, WT},
        {"single length and a pair never read",
         [](TSizedPackage& P) {
             P.Hmax = -1;
             P.Smin = -3;
             P.Smax = -4;
         },
         {},
         W},
        {"odd pin count", [](TSizedPackage& P) { P.PinCount = 7; }, {}, W},
        {"minimum above maximum",
         [](TSizedPackage& P) {
             P.Wmin = 4.5L;
             P.Wmax = 4.0L;
         },
         {"Error: Invalid range in fields Wmin and Wmax: the minimum 4.5 is above the maximum 4 (0)"},
         W},
        {"maximum 0 below a positive minimum",
         [](TSizedPackage& P) { P.Wmax = 0; },
         {"Error: Invalid range in fields Wmin and Wmax: the minimum 1 is above the maximum 0 (0)"},
         W},
        // Without a row to quote, the value's own text.
        {"maximum -0 below a positive minimum",
         [](TSizedPackage& P) { P.Wmax = -0.0L; },
         {"Error: Invalid range in fields Wmin and Wmax: the minimum 1 is above the maximum 0 (0)"},
         W},
        {"negative bounds of a pair read together",
         [](TSizedPackage& P) {
             P.Wmin = -0.3L;
             P.Tmin = -0.1L;
             P.Tmax = 0.2L;
         },
         {Negative("-0.3", "Wmin"), Negative("-0.1", "Tmin")},
         WT},
        {"the other way round where the chain reads one bound",
         [](TSizedPackage& P) {
             P.Tmin = 0.5L;
             P.Tmax = -0.2L;
         },
         {},
         W},
        {"the other way round where the chain reads both",
         [](TSizedPackage& P) {
             P.Tmin = 0.5L;
             P.Tmax = 0.2L;
         },
         {"Error: Invalid range in fields Tmin and Tmax: the minimum 0.5 is above the maximum 0.2 (0)"},
         WT},
        // Zero means "none" for some sizes: a pad of no size is the land checks' to refuse.
        {"size zero",
         [](TSizedPackage& P) { P.Wmin = P.Wmax = 0; },
         {"Error: Invalid quantity 0 in field X: a length above 0 is accepted (0)"},
         W},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        TSizedGenerator Generator;
        Case.Change(*Generator.PackageDef());
        Generator.CalculateEverything();
        EXPECT_EQ(test::MessageTexts(Generator.Messages, true), Case.Errors);
        EXPECT_EQ(Generator.CalculationRefused(), !Case.Errors.empty());
        EXPECT_EQ(Generator.ComparedPairs(), Case.Compared);
        if (Case.Errors.empty()) {
            EXPECT_NO_THROW(Generator.GenerateFootprintInPcbLibComponent({}));
        } else {
            EXPECT_THROW(Generator.GenerateFootprintInPcbLibComponent({}), EFootprintOutputError);
            // The family's own chain ran on the implausible values all the same.
            const TSizedPackage& Pkg = *Generator.PackageDef();
            EXPECT_EQ(Generator.FootprintDef()->Xmax, (Pkg.Wmin + Pkg.Wmax) / 2 / 10);
        }
    }
    // Plausible again: the next chain is not refused for the last one's values.
    TSizedGenerator Generator;
    Generator.PackageDef()->Wmax = 0;
    Generator.CalculateEverything();
    ASSERT_TRUE(Generator.CalculationRefused());
    Generator.PackageDef()->Wmax = 1.2L;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());
}

// Catches a refusal that names a bound the row did not give (the start value beside a maximum of
// the row), and the row's own text lost from the refusal.
TEST(ValueChecks, ARangeRefusalNamesWhatTheRowGave) {
    TSizedGenerator Generator;
    TSizedPackage& Pkg = *Generator.PackageDef();
    Pkg.RowValues.StartRow();
    Pkg.RowValues.Note("Wmax", "Wmax", "-0.50");
    Pkg.Wmax = -0.5L;
    Generator.CalculateEverything();
    EXPECT_EQ(test::MessageTexts(Generator.Messages, true),
              (std::vector<std::string>{
                  "Error: Invalid quantity -0.50 in field Wmax: a length cannot be negative (0)"}));
    EXPECT_TRUE(Generator.CalculationRefused());
}

// ---- The chain's frame and the drawing guard ----

// Catches a refused package that still changes the records, a refused land value that still
// draws, and a calculation refused once that stays refused after a good one.
TEST(FamilyGenerator, RefusedChainsChangeNothingAndDrawNothing) {
    TKitGenerator Generator;
    Generator.PackageDef()->Span = -1;
    Generator.FootprintDef()->Xmax = 0.5L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Generator.FootprintDef()->Xmax, 0.5L);
    EXPECT_THROW(Generator.GenerateFootprintInPcbLibComponent({}), EFootprintOutputError);

    Generator.PackageDef()->Span = 3;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());
    EXPECT_NO_THROW(Generator.GenerateFootprintInPcbLibComponent({}));
    // Changed after the chain: the guard checks again.
    Generator.FootprintDef()->Xmax = 0;
    EXPECT_THROW(Generator.GenerateFootprintInPcbLibComponent({}), EFootprintOutputError);
}

// Catches the check of a refused footprint's lands telling more than its lands' faults (what its
// drawing reports, in the message list or among the refusals), a value refused by the family's own
// checks that leaves the lands unchecked, and the check's values left in the records: the refused
// value is back at its start value for the check alone.
TEST(FamilyGenerator, TheLandCheckOfRefusedValuesLeavesNothingBehind) {
    TKitGenerator Generator;
    Generator.LateError = "Invalid quantity 0 in field Y2_Paste";
    Generator.PackageDef()->Span = -1;
    Generator.FootprintDef()->Xmax = 0.5L;
    Generator.CalculateEverything();
    ASSERT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Listed = test::MessageTexts(Generator.Messages);
    const std::vector<TFieldText> Refusals = Generator.Refusals();
    long double Drawn = 0;
    bool Checking = false;
    EXPECT_TRUE(Generator.CheckLandsDespiteRefusal([&] {
        Generator.GenerateFootprintInPcbLibComponent({});
        Drawn = Generator.FootprintDef()->Xmax;
        Checking = Generator.CheckingLands();
    }));
    EXPECT_EQ(Drawn, 0.3L);  // the lands of the start span
    EXPECT_TRUE(Checking);
    EXPECT_FALSE(Generator.CheckingLands());
    EXPECT_EQ(Generator.PackageDef()->Span, -1);
    EXPECT_EQ(Generator.FootprintDef()->Xmax, 0.5L);
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Generator.Refusals(), Refusals);
    EXPECT_EQ(test::MessageTexts(Generator.Messages), Listed);
    EXPECT_THROW(Generator.GenerateFootprintInPcbLibComponent({}), EFootprintOutputError);

    // A footprint drawn as it is needs no check of its own.
    Generator.PackageDef()->Span = 3;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_FALSE(Generator.CheckLandsDespiteRefusal([] { ADD_FAILURE() << "drawn"; }));
}

// A package record with a length its chain calculates: Twice, from Span, while Calculate is set.
struct TTwicePackage : TPackageDefinition {
    long double Span = 3.0L, Twice = 6.0L;
    static const TStoredFieldTable<TTwicePackage>& StoredFields() {
        using R = TTwicePackage;
        static const TStoredFieldTable<R> Table = {{"Span", &R::Span, 3.0L},
                                                   TStoredField<R>{"Twice", &R::Twice, 6.0L}.WithColumn("")};
        return Table;
    }
};

class TTwiceGenerator : public TFamilyGenerator<TTwicePackage, TKitFootprint> {
public:
    TTwiceGenerator() : TFamilyGenerator("Twice", {}, nullptr, false, eStoreMode_Batch) {}
    void CalculateEverything() override {
        if (!StartChain(TValueChecks(*this).PackageRecord(*PackageDef()))) return;
        if (Calculate) PackageDef()->Twice = PackageDef()->Span * 2;
        FinishChain();
    }
    bool CheckLandValues() override { return true; }
    bool Calculate = true;
};

// Catches a page held by a value its chain calculated from an entry since mended (a heel spacing of
// 7996.35 from a span of 4000): stored beyond the host's reach, it was refused before the chain
// calculated it again. Calculated again it holds nothing; one the chain no longer calculates is
// refused at the chain's end, its number told as lengths are ("7996.35", not "7996.35004003152").
TEST(FamilyGenerator, AValueLeftUnplaceableIsCheckedOnceCalculatedAgain) {
    TTwiceGenerator Generator;
    Generator.PackageDef()->Span = 3998.17502001576L;
    Generator.CalculateEverything();
    Generator.PackageDef()->Span = 3;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused())
        << ::testing::PrintToString(test::Texts(Generator.Refusals()));
    EXPECT_EQ(Generator.PackageDef()->Twice, 6);

    Generator.PackageDef()->Span = 3998.17502001576L;
    Generator.CalculateEverything();
    Generator.Calculate = false;
    Generator.PackageDef()->Span = 3;
    for (int Chain = 0; Chain < 2; ++Chain) {
        Generator.CalculateEverything();
        EXPECT_TRUE(Generator.CalculationRefused());
        EXPECT_EQ(test::Texts(Generator.Refusals()),
                  std::vector<std::string>{
                      "Invalid quantity 7996.35 in field Twice: the host cannot place a length so large"});
    }
}

// Catches captions without the family's prefix (or with one where none is given), texts on the
// wrong page, and a page-less family answering that it read its pages.
TEST(FamilyGenerator, PageTextsFromATableAndNoPagesOfItsOwn) {
    TKitGenerator Generator;
    const TPageText Texts[] = {{"Package", "Enter."}, cPage_SolderFillets, cPage_FootprintDescription};
    Generator.SetFrameTexts(Texts, "KIT");
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "KIT Package");
    EXPECT_EQ(Generator.GetFrameInformation(1).Instructions, "Enter the required fillet values.");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "KIT Footprint Description");
    Generator.SetFrameTexts(Texts);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "Package");
    EXPECT_FALSE(Generator.GetState_FrameControls(nullptr));
    EXPECT_FALSE(Generator.SetState_FrameControls(nullptr));
}

// ---- Shared steps ----

// Catches a step that overwrites a given value or runs while its switch is off, G trimmed to the
// body without its warning, and the three courtyard roundings mixed up.
TEST(FamilySteps, StepsKeepGivenValuesTrimGAndRoundTheCourtyard) {
    TKitGenerator Generator;
    TKitPackage& Pkg = *Generator.PackageDef();
    TKitFootprint& Fp = *Generator.FootprintDef();
    Pkg.F = Pkg.P = 0.1L;
    Pkg.JHmin = 0.35L;

    long double Gmin = 9;
    bool Trimmed = false;
    Calc_GminTrimmedToBody(Generator, Gmin, true, 2.0L, 0.2L, Pkg, 3.0L, Trimmed);
    EXPECT_EQ(Gmin, 9);  // given
    Calc_GminTrimmedToBody(Generator, Gmin, false, 2.0L, 0.2L, Pkg, 3.0L, Trimmed);
    EXPECT_EQ(Gmin, 3.0L);
    EXPECT_TRUE(Trimmed);
    EXPECT_EQ(
        test::MessageTexts(Generator.Messages, true),
        (std::vector<std::string>{"Warning: Pads are trimmed to prevent from extending under body (14)"}));

    Fp.CalculateFootprint = false;
    Fp.Yref = 7;
    Calc_Yref(Fp.Yref, false, Fp, 4.0L, 2.0L);
    EXPECT_EQ(Fp.Yref, 7);  // switched off
    Fp.CalculateFootprint = true;
    Calc_Yref(Fp.Yref, false, Fp, 4.0L, 2.0L);
    EXPECT_EQ(Fp.Yref, 1.0L);

    struct TCase {
        TCourtyardLengthRounding Rounding;
        long double V2;
    };
    // 3.04 + 2 * 0.25 = 3.54
    for (const TCase& Case : {TCase{eCourtyardLength_Nearest, 3.5L}, TCase{eCourtyardLength_Up, 3.6L},
                              TCase{eCourtyardLength_UpInTenths, 3.6L}}) {
        Fp.CYExcess = 0.25L;
        Calc_CourtyardValues(Fp, 4.0L, 3.04L, Case.Rounding);
        EXPECT_NEAR(Fp.V1ref, 4.5L, 1e-15L);
        EXPECT_NEAR(Fp.V2ref, Case.V2, 1e-15L) << Case.Rounding;
    }
    Fp.CourtyardGiven = true;
    Calc_CourtyardValues(Fp, 9.0L, 9.0L, eCourtyardLength_Up);
    EXPECT_NEAR(Fp.V1ref, 4.5L, 1e-15L);
}

// Catches figures of a name rounded the wrong way, and a description with its parts out of place.
TEST(FamilySteps, NamesAndDescriptionsOfLeadedPackages) {
    EXPECT_EQ(Hundredths(0.125L), 12);  // halves to even
    EXPECT_EQ(LeadedPackageName("SOIC", 127, 600, 175, "_HS", 9, "N"), "SOIC127P600X175_HS-9N");
    EXPECT_EQ(LeadedPackageDescription("SOT223", 4, 6.5L, 7.0L, " (avg)", 2.3L, "", eDensityLevelC),
              "SOT223, 4-Leads, Body 6.50x7.00mm (avg), Pitch 2.30mm, IPC High Density");
    EXPECT_EQ(DensityLevelLetter(eDensityLevelA), "M");
    EXPECT_EQ(Mean(1.0L, 2.0L), 1.5L);
}

}  // namespace
}  // namespace tessaly
