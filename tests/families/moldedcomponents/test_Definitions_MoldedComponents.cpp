#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"
#include "support/FakeHost.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

class MoldedStoreTest : public ::testing::Test {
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
// stored before.
TEST_F(MoldedStoreTest, ValueNamesAndWriteOrder) {
    { TFootprintGenerator_MoldedComponents Generator("Molded", {}, nullptr, false); }
    EXPECT_EQ(Written("Molded Package Data"),
              (std::vector<std::string>{"Lmin",  "Lmax",  "Wmin",  "Wmax", "Smin",  "Smax", "Tmin",
                                        "Tmax",  "TWmin", "TWmax", "Amax", "A1min", "F",    "P",
                                        "JTmin", "JHmin", "JSmin", "CL",   "CS",    "CTW",  "DensityLevel"}));
    const std::vector<std::string> Footprint = Written("Molded Footprint Data");
    EXPECT_EQ(std::vector<std::string>(Footprint.begin(), Footprint.begin() + 15),
              (std::vector<std::string>{"Z", "G", "X", "Y", "C", "CYExcess", "V1", "V2", "R1", "R2", "A", "B",
                                        "MaxHeight", "PolarityPin", "CompSubType"}));
    ASSERT_EQ(Footprint.size(), 15u + cFootprintSwitches.size());
    for (size_t I = 0; I < cFootprintSwitches.size(); ++I)
        EXPECT_EQ(Footprint[15 + I], cFootprintSwitches[I].Name);
}

// Catches a start value that differs from the documented default part, a stored height not rounded
// up, and a polarity pin or the Given flags not travelling as they should.
TEST_F(MoldedStoreTest, DefaultsAndWhatTheStoreGivesBack) {
    {
        TFootprintGenerator_MoldedComponents Generator("Molded", {}, nullptr, false);
        const auto& P = *Generator.PackageDef();
        const auto& F = *Generator.FootprintDef();
        EXPECT_EQ(P.Lmin, 3.0);
        EXPECT_EQ(P.Wmax, 1.8);
        EXPECT_EQ(P.Tmax, 1.1);
        EXPECT_EQ(P.TWmin, 1.17);
        EXPECT_EQ(P.TWmax, 1.21);
        EXPECT_EQ(P.Amax, 1.8);
        EXPECT_EQ(P.A1min, 0);
        EXPECT_EQ(P.JHmin, 0.59);
        EXPECT_EQ(P.DensityLevel, 1);
        EXPECT_EQ(F.CompSubType, eMoldedCapacitor);
        EXPECT_EQ(F.Polarity, "");
        EXPECT_EQ(F.R1ref, 3.4);
        for (const TFootprintSwitch& Switch : cFootprintSwitches)
            EXPECT_TRUE(F.*Switch.Member) << Switch.Name;
    }
    Store().Values[{"Molded Footprint Data", "MaxHeight"}] = 1.803L;
    Store().Values[{"Molded Footprint Data", "PolarityPin"}] = std::string("2");
    TMoldedComponentsFootprintDefinition Back;
    Back.ZmaxGiven = true;
    Back.DensityLevel = "M";
    Back.Import_FromOptionsManager("Molded");
    EXPECT_NEAR(Back.MaxHeight(), 1.81L, 1e-12L);
    EXPECT_EQ(Back.Polarity, "2");
    EXPECT_TRUE(Back.ZmaxGiven);  // the import leaves what is not stored alone
    EXPECT_EQ(Back.DensityLevel, "M");
}

}  // namespace

// ---- The store contract every family's records keep ----

namespace test {

TESSALY_RECORD_STORE_CONTRACT(MoldedComponents, TFootprintGenerator_MoldedComponents, "Molded");

}  // namespace test
}  // namespace tessaly
