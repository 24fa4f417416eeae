#include <gtest/gtest.h>

#include <filesystem>

#include "host/src/OptionsStore.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

class OptionsStoreTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    std::string ConfigFolder = Folder.File("config");  // not there yet: the first write makes it
};

// Catches doubles that lose bits on the way through the file, and booleans stored otherwise than -1/0.
TEST_F(OptionsStoreTest, ValuesWrittenInOneRunReadBackExactlyInTheNext) {
    const double values[] = {0.1 + 0.2, 1.0 / 3.0, -1e-310, 123456789.123456789, 2.32};
    {
        TOptionsManager manager(ConfigFolder);
        auto writer = manager.GetOptionsWriter("Tessaly");
        for (size_t i = 0; i < std::size(values); ++i)
            writer->WriteDouble("SOIC", "D" + std::to_string(i), values[i]);
        writer->WriteInteger("SOIC", "Pins", -8);
        writer->WriteBoolean("SOIC", "On", true);
        writer->WriteBoolean("SOIC", "Off", false);
        writer->WriteString("Configuration", "Last Generator Used", "SOIC \"wide\"\nsecond line");
    }
    const std::string file = FileBytes(ConfigFolder + "/Tessaly.options");
    EXPECT_NE(file.find("boolean \"On\" -1\n"), std::string::npos) << file;
    EXPECT_NE(file.find("boolean \"Off\" 0\n"), std::string::npos) << file;

    TOptionsManager next(ConfigFolder);
    auto reader = next.GetOptionsReader("Tessaly", "");
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(reader->ReadDouble("SOIC", "D" + std::to_string(i), 0), values[i]) << i;
    EXPECT_EQ(reader->ReadInteger("SOIC", "Pins", 0), -8);
    EXPECT_TRUE(reader->ReadBoolean("SOIC", "On", false));
    EXPECT_FALSE(reader->ReadBoolean("SOIC", "Off", true));
    EXPECT_EQ(reader->ReadString("Configuration", "Last Generator Used", ""), "SOIC \"wide\"\nsecond line");
}

// Catches a missing value read as anything but the caller's default, and non-zero not reading true.
TEST_F(OptionsStoreTest, MissingValuesGiveTheDefaultAndAnyNonZeroReadsTrue) {
    TOptionsManager manager(ConfigFolder);
    {
        auto writer = manager.GetOptionsWriter("Tessaly");
        writer->WriteInteger("S", "Two", 2);
        writer->WriteDouble("S", "Half", 0.5);
    }
    auto reader = manager.GetOptionsReader("Tessaly", "");
    EXPECT_EQ(reader->ReadDouble("S", "Nope", 4.25), 4.25);
    EXPECT_EQ(reader->ReadInteger("Other", "Two", 7), 7);
    EXPECT_EQ(reader->ReadString("S", "two", "dflt"), "dflt");  // names compare exactly
    EXPECT_TRUE(reader->ReadBoolean("S", "Nope", true));
    EXPECT_TRUE(reader->ReadBoolean("S", "Two", false));
    EXPECT_TRUE(reader->ReadBoolean("S", "Half", false));
    EXPECT_EQ(reader->ReadInteger("S", "Half", 9), 9);  // not an integer: the default
    EXPECT_EQ(reader->ReadDouble("S", "Two", 0), 2.0);
}

// Catches a reader that sees a stale copy: a generator's export must reach the next one's import at once.
TEST_F(OptionsStoreTest, ASecondReaderSeesWhatAWriterWrote) {
    TOptionsManager manager(ConfigFolder);
    auto before = manager.GetOptionsReader("Tessaly", "");
    auto writer = manager.GetOptionsWriter("Tessaly");
    writer->WriteDouble("SOIC", "Pitch", 1.27);
    EXPECT_EQ(manager.GetOptionsReader("Tessaly", "")->ReadDouble("SOIC", "Pitch", 0), 1.27);
    EXPECT_EQ(before->ReadDouble("SOIC", "Pitch", 0), 1.27);
    writer.Reset();  // released: on disk for another manager
    TOptionsManager other(ConfigFolder);
    EXPECT_EQ(other.GetOptionsReader("Tessaly", "")->ReadDouble("SOIC", "Pitch", 0), 1.27);
}

// Catches a storage name that writes outside the configuration folder.
TEST_F(OptionsStoreTest, StorageNamesStayInsideTheFolder) {
    TOptionsManager manager(ConfigFolder);
    manager.GetOptionsWriter("../escape")->WriteString("S", "N", "v");
    EXPECT_FALSE(std::filesystem::exists(Folder.File("escape.options")));
    EXPECT_EQ(TOptionsManager(ConfigFolder).GetOptionsReader("../escape", "")->ReadString("S", "N", ""), "v");
}

}  // namespace
}  // namespace tessaly::hostimpl::testing
