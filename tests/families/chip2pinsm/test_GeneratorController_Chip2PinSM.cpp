/*
 * Tests the controller that fills Chip2PinSM records from one table row of named cells.
 * Chip2PinSMRow supplies a valid 0603 capacitor row and the controller and generator types, and
 * the shared two-terminal row contract is instantiated with it. The fixture derives from the
 * contract's test base, which provides Fill, Pkg, Fp, Generator and MessageTexts. Each test starts
 * from Row, changes cells with With or Without, and then checks fields, messages or, after
 * CalculateEverything, the footprint name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/chip2pinsm/GeneratorController_Chip2PinSM.h"
#include "support/TwoTerminalRowContract.h"

namespace tessaly {
namespace test {

// A 0603 capacitor.
struct Chip2PinSMRow {
    using TController = TGeneratorController_Chip2PinSM;
    using TGenerator = TFootprintGenerator_Chip2PinSM;
    // Every cell here is valid, and tests override or remove single cells from this base row.
    static TCells Columns() {
        return {{"Tmin", "0.2"},      {"Tmax", "0.5"},    {"Lmin", "1.5"}, {"Lmax", "1.7"},
                {"Wmin", "0.7"},      {"Wmax", "0.9"},    {"Amax", "0.9"}, {"DensityLevel", "N"},
                {"PackageType", "C"}, {"PolarityPin", ""}};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Chip2PinSM, TwoTerminalRowContract, Chip2PinSMRow);

}  // namespace test

namespace {

using test::TCells;
using test::With;
using test::Without;

class Chip2PinSMControllerTest : public test::TwoTerminalRowTest<test::Chip2PinSMRow> {
protected:
    static TCells Row() { return test::Chip2PinSMRow::Columns(); }
};

// Catches a controller of another type, a column not reaching its field, the height not becoming
// the footprint's, and a standoff other than 0.
TEST_F(Chip2PinSMControllerTest, RowIntoRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_Chip2PinSM);
    // The enum's number 8 is checked as well, so a reordered generator enum is caught.
    EXPECT_EQ(static_cast<int>(Controller->GetGeneratorType()), 8);
    // The lower-case "l" must map to level 2, and Amax 0.553 must reach the footprint height
    // rounded up to 0.56.
    ASSERT_TRUE(
        Fill(With(Row(), {{"Amax", "0.553"}, {"DensityLevel", "l"}, {"DrawingNote", "see drawing"}})));
    EXPECT_EQ(Pkg().Tmin, 0.2L);
    EXPECT_EQ(Pkg().Lmax, 1.7L);
    EXPECT_EQ(Pkg().Wmin, 0.7L);
    EXPECT_EQ(Pkg().Amax, 0.553L);
    EXPECT_NEAR(Fp().MaxHeight(), 0.56L, 1e-12L);
    EXPECT_EQ(Pkg().DensityLevel, 2);
    // The row has no standoff column, so A1min stays 0.
    EXPECT_EQ(Pkg().A1min, 0);
    EXPECT_EQ(Fp().DrawingNote(), "See DrawingNote");
    Generator().CalculateEverything();
    // The final "L" comes from the level 2 set by the lower-case "l".
    EXPECT_EQ(Generator().Footprint(), "CAPC1608X06L");
}

// Catches a package type letter refused in small letters, another letter accepted, and a row read
// on after a bad type.
TEST_F(Chip2PinSMControllerTest, PackageTypes) {
    struct TCase {
        const char* Type;
        int32_t SubType;
    };
    // Lower-case c, i and r are accepted just like D, giving subtypes 0 to 3.
    for (const TCase& Case : {TCase{"c", 0}, TCase{"i", 1}, TCase{"r", 2}, TCase{"D", 3}}) {
        EXPECT_TRUE(Fill(With(Row(), {{"PackageType", Case.Type}, {"PolarityPin", "1"}}))) << Case.Type;
        EXPECT_EQ(Fp().CompSubType, Case.SubType) << Case.Type;
    }
    EXPECT_FALSE(Fill(With(Row(), {{"PackageType", "X"}, {"C", "2"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"PackageType\" is \"X\". It must be C, D, I or R (0)"});
    EXPECT_FALSE(Fp().CrefGiven);
    EXPECT_FALSE(Fill(With(Row(), {{"PackageType", ""}})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "Error: Field \"PackageType\" is blank.  It must be C, D, I or R (0)"});
    // A missing column produces two messages: "not found" first, then "blank".
    EXPECT_FALSE(Fill(Without(Row(), {"PackageType"})));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Error: Field \"PackageType\" not found (1)",
                                  "Error: Field \"PackageType\" is blank.  It must be C, D, I or R (0)"}));
}

// Catches a resistor that takes a polarity, a bad pin accepted, and a diode without a cathode.
TEST_F(Chip2PinSMControllerTest, PolarityPins) {
    struct TCase {
        const char* Type;
        // A null pin means the row has no PolarityPin column at all.
        const char* Pin;  // null: no column
        bool Passed;
        const char* Polarity;
        std::vector<std::string> Messages;
    };
    // A resistor ignores any pin, even "3" or a missing column. A capacitor rejects " 1" because
    // the leading space is not trimmed, and it fails without the column. A diode needs pin 1 or 2.
    const std::vector<TCase> Cases = {
        {"C", "2", true, "2", {}},
        {"I", "", true, "", {}},
        {"R", "1", true, "", {}},
        {"R", "3", true, "", {}},
        {"R", nullptr, true, "", {}},
        {"D", "1", true, "1", {}},
        {"C", "3", false, "", {"Error: Field \"PolarityPin\" is \"3\". It must be blank, 1 or 2 (0)"}},
        {"C", " 1", false, "", {"Error: Field \"PolarityPin\" is \" 1\". It must be blank, 1 or 2 (0)"}},
        {"D",
         "",
         false,
         "",
         {"Error: Field \"PolarityPin\" is blank. It must be 1 or 2 for Chip Diodes (0)"}},
        {"C", nullptr, false, "", {"Error: Field \"PolarityPin\" not found (1)"}},
    };
    for (const TCase& Case : Cases) {
        // The PolarityPin column is removed first and added back only for a non-null pin, which is
        // how the null cases test a missing column.
        TCells Cells = With(Without(Row(), {"PolarityPin"}), {{"PackageType", Case.Type}});
        if (Case.Pin != nullptr) Cells.push_back({"PolarityPin", Case.Pin});
        const std::string What = std::string(Case.Type) + " / " + (Case.Pin ? Case.Pin : "(none)");
        EXPECT_EQ(Fill(Cells), Case.Passed) << What;
        EXPECT_EQ(Fp().Polarity, Case.Polarity) << What;
        EXPECT_EQ(MessageTexts(), Case.Messages) << What;
    }
}

// Catches a polarized capacitor row not named as one, and a resistor named with its polarity.
TEST_F(Chip2PinSMControllerTest, PolarityReachesTheName) {
    ASSERT_TRUE(Fill(With(Row(), {{"PolarityPin", "1"}})));
    Generator().CalculateEverything();
    // Polarity pin 1 on a capacitor adds the P after CAPC.
    EXPECT_EQ(Generator().Footprint(), "CAPCP1608X09N");
    ASSERT_TRUE(Fill(With(Row(), {{"PackageType", "R"}, {"PolarityPin", "1"}})));
    Generator().CalculateEverything();
    // The same pin on a resistor leaves the name without a P.
    EXPECT_EQ(Generator().Footprint(), "RESC1608X09N");
}

}  // namespace
}  // namespace tessaly
