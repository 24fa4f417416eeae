#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/melfcomponents/GeneratorController_MELFComponents.h"
#include "support/TwoTerminalRowContract.h"

namespace tessaly {
namespace test {

// A MiniMELF diode. The row has no height: the diameter is.
struct MELFRow {
    using TController = TGeneratorController_MELFComponents;
    using TGenerator = TFootprintGenerator_MELFComponents;
    static TCells Columns() {
        return {{"Tmin", "0.25"},      {"Tmax", "0.5"},      {"Lmin", "3.3"},
                {"Lmax", "3.7"},       {"Wmin", "1.45"},     {"Wmax", "1.65"},
                {"DensityLevel", "N"}, {"PackageType", "D"}, {"Cathode", "1"}};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(MELFComponents, TwoTerminalRowContract, MELFRow);

}  // namespace test

namespace {

using test::TCells;
using test::With;
using test::Without;

class MELFControllerTest : public test::TwoTerminalRowTest<test::MELFRow> {
protected:
    static TCells Row() { return test::MELFRow::Columns(); }
};

// Catches a controller of another type, a column not reaching its field, and a height that is not
// the diameter.
TEST_F(MELFControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_MELFComponents);
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 18);
    EXPECT_EQ(Generator().DefsPrefix(), "MELF");
    ASSERT_TRUE(Fill(With(Row(), {{"Wmax", "1.653"}, {"Amax", "9"}})));
    EXPECT_EQ(Pkg().Tmin, 0.25L);
    EXPECT_EQ(Pkg().Wmin, 1.45L);
    EXPECT_EQ(Pkg().Amax, 1.653L);
    EXPECT_NEAR(Fp().MaxHeight(), 1.66L, 1e-12L);
    EXPECT_EQ(Fp().Polarity, "1");
    EXPECT_EQ(Fp().CompSubType, eMELFDiode);
}

// Catches a kind letter refused in small letters, a resistor that reads its cathode, a bad or
// missing cathode accepted, and a row read on after a bad kind or cathode.
TEST_F(MELFControllerTest, PackageTypesAndCathodes) {
    struct TCase {
        const char* Type;
        const char* Cathode;  // null: no column
        bool Passed;
        int32_t SubType;
        const char* Polarity;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> Cases = {
        {"d", "2", true, eMELFDiode, "2", {}},
        {"r", nullptr, true, eMELFResistor, "", {}},
        {"R", "3", true, eMELFResistor, "", {}},
        {"D", "", false, eMELFDiode, "", {"Error: Field \"Cathode\" is blank. It must be 1 or 2 (0)"}},
        {"D", "3", false, eMELFDiode, "", {"Error: Field \"Cathode\" is \"3\". It must be 1 or 2 (0)"}},
        {"D",
         nullptr,
         false,
         eMELFDiode,
         "",
         {"Error: Field \"Cathode\" not found (1)",
          "Error: Field \"Cathode\" is blank. It must be 1 or 2 (0)"}},
        // Stopped before the cathode: the start value stays.
        {"C", "1", false, eMELFDiode, "1", {"Error: Field \"PackageType\" is \"C\". It must be D or R (0)"}},
    };
    for (const TCase& Case : Cases) {
        TCells Cells = With(Without(Row(), {"Cathode"}), {{"PackageType", Case.Type}, {"C", "3.3"}});
        if (Case.Cathode != nullptr) Cells.push_back({"Cathode", Case.Cathode});
        const std::string What = std::string(Case.Type) + " / " + (Case.Cathode ? Case.Cathode : "(none)");
        EXPECT_EQ(Fill(Cells), Case.Passed) << What;
        EXPECT_EQ(Fp().CompSubType, Case.SubType) << What;
        EXPECT_EQ(Fp().Polarity, Case.Polarity) << What;
        EXPECT_EQ(Fp().CrefGiven, Case.Passed) << What;  // nothing after a stop is read
        EXPECT_EQ(MessageTexts(), Case.Messages) << What;
    }
    EXPECT_FALSE(Fill(Without(Row(), {"PackageType"})));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Error: Field \"PackageType\" not found (1)",
                                        "Error: Field \"PackageType\" is blank.  It must be D or R (0)"}));
}

}  // namespace
}  // namespace tessaly
