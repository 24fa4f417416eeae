#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class WireWoundStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    test::FakeOptionsStore& Store() { return *Client->Options->Store; }

    // The value names written to one section, in write order.
    std::vector<std::string> Written(const std::string& Section) {
        std::vector<std::string> Names;
        for (const std::string& Entry : Store().WriteLog)
            if (Entry.rfind(Section + "/", 0) == 0) Names.push_back(Entry.substr(Section.size() + 1));
        return Names;
    }

    std::shared_ptr<test::FakeClient> Client = std::make_shared<test::FakeClient>();
};

// Catches a misspelt value name or a changed write order, either of which loses what the wizard
// stored before; also a kind stored although the family has none.
TEST_F(WireWoundStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_PrecisionWireWound Generator("PrecisionWireWound", {}, nullptr, false); }
    EXPECT_EQ(Written("PrecisionWireWound Package Data"),
              (std::vector<std::string>{"Lmin",  "Lmax",  "Wmin",  "Wmax", "Smin",  "Smax", "Tmin",
                                        "Tmax",  "TWmin", "TWmax", "Amax", "A1min", "F",    "P",
                                        "JTmin", "JHmin", "JSmin", "CL",   "CS",    "CTW",  "DensityLevel"}));
    const std::vector<std::string> Footprint = Written("PrecisionWireWound Footprint Data");
    EXPECT_EQ(std::vector<std::string>(Footprint.begin(), Footprint.begin() + 14),
              (std::vector<std::string>{"Z", "G", "X", "Y", "C", "CYExcess", "V1", "V2", "R1", "R2", "A", "B",
                                        "MaxHeight", "PolarityPin"}));
    ASSERT_EQ(Footprint.size(), 14u + cFootprintSwitches.size());
    for (size_t I = 0; I < cFootprintSwitches.size(); ++I)
        EXPECT_EQ(Footprint[14 + I], cFootprintSwitches[I].Name);
}

// Catches a start value that differs from the documented default inductor, a height not rounded
// up, and a polarity pin not read back.
TEST_F(WireWoundStoreTest, DefaultsAndWhatTheStoreGivesBack) {
    {
        TFootprintGenerator_PrecisionWireWound Generator("PrecisionWireWound", {}, nullptr, false);
        const auto& P = *Generator.PackageDef();
        const auto& F = *Generator.FootprintDef();
        EXPECT_EQ(P.Lmin, 2.2);
        EXPECT_EQ(P.Wmax, 2.54);
        EXPECT_EQ(P.TWmin, 1.95);
        EXPECT_EQ(P.Amax, 2.29);
        EXPECT_EQ(P.JSmin, -0.03);
        EXPECT_EQ(P.CTW, 0.16);
        EXPECT_EQ(F.Zmax, 4.0);
        EXPECT_EQ(F.R2ref, 2.6);
        EXPECT_NEAR(F.MaxHeight(), 2.29L, 1e-12L);
        EXPECT_EQ(F.Polarity, "");
        EXPECT_EQ(F.DensityLevel, "");
    }
    Store().Values[{"PrecisionWireWound Footprint Data", "MaxHeight"}] = 2.291L;
    Store().Values[{"PrecisionWireWound Footprint Data", "PolarityPin"}] = std::string("2");
    TPrecisionWireWoundFootprintDefinition Back;
    Back.Import_FromOptionsManager("PrecisionWireWound");
    EXPECT_NEAR(Back.MaxHeight(), 2.3L, 1e-12L);
    EXPECT_EQ(Back.Polarity, "2");
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(PrecisionWireWound, TFootprintGenerator_PrecisionWireWound,
                              "PrecisionWireWound");

}  // namespace test
}  // namespace tessaly
