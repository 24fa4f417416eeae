// Helpers shared by the package list file tests: a scratch folder and value look-ups.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "batch/PackageListFile_BaseType.h"
#include "core/MessageManager.h"
#include "core/Package.h"

namespace tessaly::test {

inline const std::string kFixtures = TESSALY_BATCH_FIXTURES;

inline std::string Fixture(const std::string& AName) { return kFixtures + "/" + AName; }

// A folder of its own, removed with everything in it.
class TScratchFolder {
public:
    TScratchFolder() {
        std::string Template = (std::filesystem::temp_directory_path() / "tessaly-lists-XXXXXX").string();
        if (mkdtemp(Template.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        FPath = Template;
    }
    ~TScratchFolder() {
        std::error_code Error;
        std::filesystem::remove_all(FPath, Error);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::string Path(const std::string& AName) const { return (FPath / AName).string(); }

    std::string Write(const std::string& AName, const std::string& ABytes) const {
        const std::string FileName = Path(AName);
        std::ofstream(FileName, std::ios::binary) << ABytes;
        return FileName;
    }

private:
    std::filesystem::path FPath;
};

// The value of a field, or "<absent>" when the row has none.
inline std::string ValueOf(const TPackage* APackage, const std::string& AName) {
    if (APackage == nullptr) return "<no package>";
    const std::optional<std::string_view> Value = APackage->FindValue(AName);
    return Value ? std::string(*Value) : "<absent>";
}

inline std::vector<std::string> NamesOf(const TPackage* APackage) {
    std::vector<std::string> Names;
    if (APackage != nullptr) APackage->GetState_Names(&Names);
    return Names;
}

inline std::vector<int> NumbersOf(const TPackageListFile& AFile) {
    std::vector<int> Numbers;
    for (int32_t i = 0; i < AFile.GetPackageCount(); ++i)
        Numbers.push_back(AFile.GetPackage(i)->PackageNumber());
    return Numbers;
}

// The one message a failed operation must leave: fatal, with its code and its prefixed text.
inline void ExpectOneFatal(const TMessageManager& AMessages, int32_t AID, const std::string& AText) {
    ASSERT_EQ(AMessages.MessageItemCount(), 1);
    const TMessageItem* Item = AMessages.GetMessageItem(0);
    EXPECT_EQ(Item->MessageType(), eFatalError);
    EXPECT_EQ(Item->MessageID(), AID);
    EXPECT_EQ(Item->MessageStr(), "Fatal Error: " + AText);
    EXPECT_EQ(AMessages.FatalErrorCount(), 1);
}

// Replaces "%FILE%" in a table's expected text by the file name.
inline std::string WithFile(std::string AText, const std::string& AFileName) {
    const size_t At = AText.find("%FILE%");
    if (At != std::string::npos) AText.replace(At, 6, AFileName);
    return AText;
}

}  // namespace tessaly::test
