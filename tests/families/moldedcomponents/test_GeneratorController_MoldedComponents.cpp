#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/moldedcomponents/GeneratorController_MoldedComponents.h"
#include "support/TwoTerminalRowContract.h"

namespace tessaly {
namespace test {

// A tantalum capacitor, case B.
struct MoldedRow {
    using TController = TGeneratorController_MoldedComponents;
    using TGenerator = TFootprintGenerator_MoldedComponents;
    static TCells Columns() {
        return {{"Tmin", "0.5"}, {"Tmax", "1.1"},       {"Lmin", "3.3"},      {"Lmax", "3.7"},
                {"Wmin", "2.6"}, {"Wmax", "3.0"},       {"TWmin", "2.1"},     {"TWmax", "2.3"},
                {"Amax", "2.1"}, {"DensityLevel", "N"}, {"PackageType", "C"}, {"PolarityPin", "1"}};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(MoldedComponents, TwoTerminalRowContract, MoldedRow);

}  // namespace test

namespace {

using test::TCells;
using test::With;
using test::Without;

class MoldedControllerTest : public test::TwoTerminalRowTest<test::MoldedRow> {
protected:
    static TCells Row() { return test::MoldedRow::Columns(); }
};

// Catches a controller of another type, a column not reaching its field, the height not becoming
// the footprint's, and a standoff taken from anywhere but the start values.
TEST_F(MoldedControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_MoldedComponents);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 17);
    EXPECT_EQ(Generator().DefsPrefix(), "Molded");
    ASSERT_TRUE(Fill(With(Row(), {{"Amax", "2.103"}})));
    EXPECT_EQ(Pkg().TWmin, 2.1L);
    EXPECT_EQ(Pkg().TWmax, 2.3L);
    EXPECT_NEAR(Fp().MaxHeight(), 2.11L, 1e-12L);
    EXPECT_EQ(Pkg().A1min, 0);
    EXPECT_EQ(Fp().Polarity, "1");
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "CAPMP3528X21N");
}

// Catches a kind letter refused in small letters, a chip's "R" accepted, and a row read on after a
// bad kind.
TEST_F(MoldedControllerTest, PackageTypes) {
    struct TCase {
        const char* Type;
        int32_t SubType;
    };
    for (const TCase& Case : {TCase{"c", 0}, TCase{"I", 1}, TCase{"d", 2}}) {
        EXPECT_TRUE(Fill(With(Row(), {{"PackageType", Case.Type}}))) << Case.Type;
        EXPECT_EQ(Fp().CompSubType, Case.SubType) << Case.Type;
    }
    EXPECT_FALSE(Fill(With(Row(), {{"PackageType", "R"}, {"C", "2"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"PackageType\" is \"R\". It must be C, I or D (0)"});
    EXPECT_FALSE(Fp().CrefGiven);
    EXPECT_FALSE(Fill(With(Row(), {{"PackageType", ""}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"PackageType\" is blank.  It must be C, I or D (0)"});
}

// Catches a bad polarity pin accepted, a diode without a cathode, and a list without the column
// passing.
TEST_F(MoldedControllerTest, PolarityPins) {
    struct TCase {
        const char* Type;
        const char* Pin;  // null: no column
        bool Passed;
        const char* Polarity;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {"c", "", true, "", {}},
        {"I", "2", true, "2", {}},
        {"D", "2", true, "2", {}},
        {"C", "0", false, "", {"Error: Field \"PolarityPin\" is \"0\". It must be blank, 1 or 2 (0)"}},
        {"D",
         "",
         false,
         "",
         {"Error: Field \"PolarityPin\" is blank. It must be 1 or 2 for Molded Diodes (0)"}},
        {"C", nullptr, false, "", {"Error: Field \"PolarityPin\" not found (1)"}},
        {"D",
         nullptr,
         false,
         "",
         {"Error: Field \"PolarityPin\" not found (1)",
          "Error: Field \"PolarityPin\" is blank. It must be 1 or 2 for Molded Diodes (0)"}},
    };
    for (const TCase& Case : Cases) {
        TCells Cells = With(Without(Row(), {"PolarityPin"}), {{"PackageType", Case.Type}});
        if (Case.Pin != nullptr) Cells.push_back({"PolarityPin", Case.Pin});
        const std::string What = std::string(Case.Type) + " / " + (Case.Pin ? Case.Pin : "(none)");
        EXPECT_EQ(Fill(Cells), Case.Passed) << What;
        EXPECT_EQ(Fp().Polarity, Case.Polarity) << What;
        EXPECT_EQ(MessageTexts(), Case.Messages) << What;
    }
}

}  // namespace
}  // namespace tessaly
