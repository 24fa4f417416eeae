#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "host/src/ModelStore.h"
#include "host/src/PcbLibFormat.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

using host::HostError;

class PcbLibFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(ModelFile, "ISO-10303-21;\nEND-ISO-10303-21;\n");
        Library = MakeSampleLibrary(*Server, ModelFile);
    }
    TScratchFolder Folder;
    const std::string ModelFile = Folder.File("body.step");
    std::shared_ptr<TPcbServer> Server = std::make_shared<TPcbServer>(std::make_shared<THostState>());
    std::shared_ptr<TLibrary> Library;
};

// Catches a property that is not written or not read back (or read back inexactly).
TEST_F(PcbLibFormatTest, RoundTripKeepsEveryPropertyOfEveryPrimitiveKind) {
    const std::string path = Folder.File("sample.PcbLib");
    SavePcbLibFile(*Library, path);
    auto loaded = LoadPcbLibFile(path);
    ExpectSampleLibrary(*loaded, ModelFile);
    EXPECT_EQ(PcbLibToText(*loaded), PcbLibToText(*Library));
    EXPECT_EQ(loaded->Board().GetState_FileName(), NormalisePath(path));
    // Saving again gives the same bytes: nothing drifts on a second round.
    SavePcbLibFile(*loaded, Folder.File("again.PcbLib"));
    EXPECT_EQ(FileBytes(Folder.File("again.PcbLib")), FileBytes(path));
}

// Catches a save that leaves its temporary file behind or does not replace an older file.
TEST_F(PcbLibFormatTest, SaveReplacesTheTargetAndLeavesNoTemporaryFile) {
    const std::string path = Folder.File("lib.PcbLib");
    WriteBytes(path, "old content");
    SavePcbLibFile(*Library, path);
    EXPECT_EQ(FileBytes(path), PcbLibToText(*Library));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u);  // the model file and the library
}

struct TRefusedCase {
    const char* Name;
    std::string Content;
    const char* Why;
};

// The packed model of the library's first body that holds one.
TPackedModel FirstHeldModel(TLibrary& Library) {
    for (const auto& component : Library.Components())
        for (const auto& primitive : component->Primitives())
            if (auto body = std::dynamic_pointer_cast<TComponentBody>(primitive))
                if (body->ModelObject() && body->ModelObject()->Data().Packed)
                    return body->ModelObject()->Data().Packed;
    return nullptr;
}

// Catches a library whose model bodies still need the file they were loaded from (a batch moves
// it into its model folder, the temporary folder is emptied), or one that holds a model and still
// claims version 1, or one without models that needlessly takes version 2.
TEST_F(PcbLibFormatTest, ALibraryHoldsItsModelsWhereverTheirFilesGo) {
    const std::string path = Folder.File("models.PcbLib");
    SavePcbLibFile(*Library, path);
    std::filesystem::remove(ModelFile);
    auto loaded = LoadPcbLibFile(path);
    const TPackedModel model = FirstHeldModel(*loaded);
    ASSERT_TRUE(model);
    EXPECT_EQ(UnpackModel(*model), "ISO-10303-21;\nEND-ISO-10303-21;\n");
    EXPECT_EQ(FileBytes(path).rfind("TESSALY-PCBLIB 2\n", 0), 0u);

    // Without a model body the library stays at version 1, and reads back the same.
    for (const auto& component : loaded->Components())
        std::erase_if(component->Primitives(), [](const auto& Primitive) {
            auto body = std::dynamic_pointer_cast<TComponentBody>(Primitive);
            return body && body->ModelObject() && body->ModelObject()->Data().Packed;
        });
    const std::string text = PcbLibToText(*loaded);
    EXPECT_EQ(text.rfind("TESSALY-PCBLIB 1\n", 0), 0u);
    EXPECT_EQ(text.find("model.data"), std::string::npos);
    EXPECT_EQ(PcbLibToText(*PcbLibFromText(text, "v1")), text);
}

// Catches a damaged model in a library read as if whole, or the model field of one version
// accepted in the other.
TEST_F(PcbLibFormatTest, ModelDataIsCheckedAndBelongsToVersion2) {
    const std::string good = PcbLibToText(*Library);
    // The field of the body that holds a model (the cylinder's and the extruded one's are empty).
    size_t at = 0;
    do at = good.find(" model.data=", at) + std::strlen(" model.data=");
    while (good[at] == ' ');
    const size_t end = good.find(' ', at);
    const std::string data = good.substr(at, end - at);
    const auto withData = [&](const std::string& Data) {
        return good.substr(0, at) + Data + good.substr(end);
    };
    const std::string version1 = "TESSALY-PCBLIB 1" + good.substr(16);
    const std::string withoutField = good.substr(0, at - std::strlen(" model.data=")) + good.substr(end);
    const std::vector<TRefusedCase> cases = {
        {"not base64", withData("@@@@"), "field \"model.data\" holds no whole packed model"},
        {"cut short", withData(data.substr(0, data.size() - 8)), "holds no whole packed model"},
        {"not packed", withData("SVNPLTEwMzAzLTIx"), "holds no whole packed model"},
        {"data in version 1", version1, "unknown field \"model.data\""},
        {"version 2 without it", withoutField, "missing field \"model.data\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            PcbLibFromText(c.Content, "lib.PcbLib");
            ADD_FAILURE() << "loaded";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Why), std::string::npos) << e.what();
        }
    }
    // A model body without a held model (a version 1 library's) writes an empty field.
    EXPECT_NO_THROW(PcbLibFromText(withData(""), "lib.PcbLib"));
}

// Catches a library written in pieces that differs from its text, e.g. at a piece's border.
TEST_F(PcbLibFormatTest, ALibraryOfManyFootprintsIsSavedAsItsWholeText) {
    const auto components = Library->Components();
    for (int copy = 0; copy < 400; ++copy)
        for (const auto& component : components) {
            auto clone = component->Clone();
            clone->SetState_Pattern(component->GetState_Pattern() + "-" + std::to_string(copy));
            Library->AppendComponent(clone);
        }
    const std::string path = Folder.File("many.PcbLib");
    SavePcbLibFile(*Library, path);
    const std::string text = PcbLibToText(*Library);
    ASSERT_GT(text.size(), 4u << 16);  // several pieces
    EXPECT_EQ(FileBytes(path), text);
}

// Catches a file written in pieces that replaces its target before it is complete, or leaves its
// temporary file behind when it is abandoned.
TEST_F(PcbLibFormatTest, AnAtomicFileReplacesItsTargetOnlyOnCommit) {
    const std::string path = Folder.File("target.txt");
    WriteBytes(path, "old");
    {
        TAtomicFileWriter file(path);
        file.Write("new ");
        EXPECT_EQ(FileBytes(path), "old");
    }  // abandoned
    EXPECT_EQ(FileBytes(path), "old");
    {
        TAtomicFileWriter file(path);
        file.Write("new ");
        file.Write("text");
        file.Commit();
        EXPECT_THROW(file.Write("more"), HostError);
    }
    EXPECT_EQ(FileBytes(path), "new text");
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u);  // the model file and the target
}

// Catches a foreign, newer, truncated or damaged file being read as a library, or being changed.
TEST_F(PcbLibFormatTest, ForeignTruncatedAndUnknownVersionFilesAreRefusedAndLeftUntouched) {
    const std::string good = PcbLibToText(*Library);
    const std::string withoutEnd = good.substr(0, good.rfind("END\n"));
    const std::vector<TRefusedCase> cases = {
        {"empty", "", "not a Tessaly PcbLib file"},
        {"foreign", "PK\x03\x04 binary library of another program", "not a Tessaly PcbLib file"},
        {"bom", "\xEF\xBB\xBF" + good, "not a Tessaly PcbLib file"},
        {"newer", "TESSALY-PCBLIB 3\nBOARD unit=0 mechanical=\"\" displayed=\"\"\nEND\n",
         "unsupported format version"},
        {"no version", "TESSALY-PCBLIB x\nEND\n", "unsupported format version"},
        {"no end", withoutEnd, "truncated"},
        {"cut mid-line", good.substr(0, good.size() / 2), "line"},
        {"unknown field", "TESSALY-PCBLIB 1\nBOARD unit=0 mechanical=\"\" displayed=\"\" shiny=1\nEND\n",
         "unknown field \"shiny\""},
        {"unknown record", "TESSALY-PCBLIB 1\nBOARD unit=0 mechanical=\"\" displayed=\"\"\nWIDGET a=1\nEND\n",
         "unknown record"},
        {"text after end", good + "PAD\n", "after the end marker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Folder.File(std::string(c.Name) + ".PcbLib");
        WriteBytes(path, c.Content);
        try {
            LoadPcbLibFile(path);
            ADD_FAILURE() << "loaded";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.Why), std::string::npos) << e.what();
        }
        // Through the client: no document, a message naming the file, the file as it was.
        {
            THostClient client(THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
            EXPECT_FALSE(client.OpenDocument("PCBLIB", path));
            ASSERT_EQ(client.Messages()->Lines().size(), 1u);
            EXPECT_NE(client.Messages()->Lines()[0].MessageText.find(path), std::string::npos);
        }
        EXPECT_EQ(FileBytes(path), c.Content);
    }
}

// Catches a failed save reported as success, or one that damages the file already there.
TEST_F(PcbLibFormatTest, SaveIntoAnUnwritableFolderFailsWithAMessageAndTouchesNothing) {
    // A folder path through a regular file cannot be written by anyone, root included.
    const std::string blocker = Folder.File("not-a-folder");
    WriteBytes(blocker, "x");
    const std::string impossible = blocker + "/lib.PcbLib";
    try {
        SavePcbLibFile(*Library, impossible);
        ADD_FAILURE() << "saved";
    } catch (const HostError& e) {
        EXPECT_NE(std::string(e.what()).find(impossible), std::string::npos) << e.what();
    }
    EXPECT_EQ(FileBytes(blocker), "x");

    // An existing target in a folder without write permission keeps its bytes.
    std::string target;
    std::string locked = Folder.File("locked");
    if (geteuid() != 0) {
        std::filesystem::create_directory(locked);
        target = locked + "/lib.PcbLib";
        WriteBytes(target, "precious");
        std::filesystem::permissions(locked,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    } else if (std::filesystem::exists("/proc/version")) {
        target = "/proc/version";  // root may write almost anywhere, but not new files in /proc
    } else {
        GTEST_SKIP() << "no folder that root cannot write";
    }
    const std::string before = FileBytes(target);
    THostClient client(THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    auto document = std::make_shared<THostDocument>(target, Library, client.Messages());
    EXPECT_FALSE(document->DoFileSave("PCBLIB"));
    ASSERT_FALSE(client.Messages()->Lines().empty());
    EXPECT_NE(client.Messages()->Lines().back().MessageText.find(target), std::string::npos);
    EXPECT_EQ(FileBytes(target), before);
    if (geteuid() != 0) std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// Catches number texts that do not read back exactly or depend on the locale.
TEST(HostNumberTextTest, DoublesReadBackExactlyAndCoordinatesShowInMillimetres) {
    for (double v :
         {0.0, -0.0, 0.1, 0.1 + 0.2, 1.0 / 3.0, -123456.789, 1e-300, 5e-324, 1.7976931348623157e308}) {
        auto back = TextToDouble(DoubleToText(v));
        ASSERT_TRUE(back) << DoubleToText(v);
        EXPECT_EQ(*back, v) << DoubleToText(v);
        EXPECT_EQ(std::signbit(*back), std::signbit(v));
    }
    EXPECT_FALSE(TextToDouble("--1"));
    EXPECT_FALSE(TextToDouble("1,5"));
    EXPECT_EQ(CoordToMillimetreText(393701), "1.0000");
    EXPECT_EQ(CoordToMillimetreText(-196850), "-0.5000");
    EXPECT_EQ(CoordToMillimetreText(0), "0.0000");
    EXPECT_EQ(CoordToMillimetreText(-2147483648LL), "-5454.6085");
}

// Catches quoting that loses or corrupts characters of names and descriptions.
TEST(HostNumberTextTest, QuotedTextsRoundTrip) {
    for (std::string text : {std::string(""), std::string("a \"b\" \\ c"),
                             std::string("line\nline\r\t\x01\x7f"), std::string("\xC3\xA9\xE2\x82\xAC")}) {
        size_t pos = 0;
        const std::string quoted = QuoteText(text);
        EXPECT_EQ(quoted.find('\n'), std::string::npos);
        auto back = UnquoteText(quoted, pos);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, text);
        EXPECT_EQ(pos, quoted.size());
    }
}

}  // namespace
}  // namespace tessaly::hostimpl::testing
