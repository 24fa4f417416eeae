#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/files/FileSystem.h"
#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "host/src/ModelStore.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PrimitiveFields.h"
#include "support/EarlierPcbLibText.h"
#include "support/Golden.h"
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
    // Copies of the sample's footprints, named apart, Copies times over.
    void AppendCopies(int Copies) {
        const auto components = Library->Components();
        for (int copy = 0; copy < Copies; ++copy)
            for (const auto& component : components) {
                auto clone = component->Clone();
                clone->SetState_Pattern(component->GetState_Pattern() + "-" + std::to_string(copy));
                Library->AppendComponent(clone);
            }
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

// Catches a listed courtyard that is the box of all its layer holds: the origin cross (1 mm across)
// drawn over a courtyard 1.13 x 0.83 mm listed it as 1.13 x 1.00 mm. A round courtyard of two half
// circles is its circle's box, and a layer that holds the cross alone has no courtyard.
TEST_F(PcbLibFormatTest, TheListingGivesTheCourtyardByItsOutline) {
    auto library = std::dynamic_pointer_cast<TLibrary>(Server->CreatePCBLibrary().Shared());
    const host::TV7_Layer cCourtyard(71);
    const auto Component = [&](const std::string& Pattern) {
        auto component = Server->CreatePCBLibComp();
        component->SetState_Pattern(Pattern);
        library->RegisterComponent(component);
        return component;
    };
    const auto Line = [&](const host::HostRef<host::IPCB_LibComponent>& Into, int32_t X1, int32_t Y1,
                          int32_t X2, int32_t Y2) {
        auto track = Server->PCBObjectFactory(host::eTrackObject, host::eNoDimension, host::eCreate_Default)
                         .As<host::IPCB_Track>();
        track->SetState_V7Layer(cCourtyard);
        track->SetState_X1(X1);
        track->SetState_Y1(Y1);
        track->SetState_X2(X2);
        track->SetState_Y2(Y2);
        Into->AddPCBObject(track);
    };
    // Half a millimetre, and the halves of 1.13 and 0.83 mm, in host units.
    const int32_t cHalf = 196850, cHalfX = 222441, cHalfY = 163386;
    const auto Cross = [&](const host::HostRef<host::IPCB_LibComponent>& Into) {
        Line(Into, -cHalf, 0, cHalf, 0);
        Line(Into, 0, cHalf, 0, -cHalf);
    };
    auto small = Component("SMALL");
    for (const int32_t Y : {-cHalfY, cHalfY}) Line(small, -cHalfX, Y, cHalfX, Y);
    for (const int32_t X : {-cHalfX, cHalfX}) Line(small, X, -cHalfY, X, cHalfY);
    Cross(small);
    auto round = Component("ROUND");
    for (const double Start : {0.0, 180.0}) {
        auto arc = Server->PCBObjectFactory(host::eArcObject, host::eNoDimension, host::eCreate_Default)
                       .As<host::IPCB_Arc>();
        arc->SetState_V7Layer(cCourtyard);
        arc->SetState_Radius(4 * cHalf);
        arc->SetState_StartAngle(Start);
        arc->SetState_EndAngle(Start + 180);
        round->AddPCBObject(arc);
    }
    Cross(round);
    Cross(Component("CROSS"));
    std::ostringstream listing;
    WriteLibraryListing(*library, listing, TListing::eSummary);
    for (const char* Line :
         {"  SMALL: 0 pads, courtyard 1.1300 x 0.8300 mm", "  ROUND: 0 pads, courtyard 4.0000 x 4.0000 mm",
          "  CROSS: 0 pads, courtyard none"})
        EXPECT_NE(listing.str().find(Line), std::string::npos) << Line << "\n" << listing.str();
}

// Catches a version 1 or 2 library read otherwise than its version 3 text says: every line with
// all its fields gives the same library, and version 1 the same but for the models it cannot hold.
TEST_F(PcbLibFormatTest, EarlierVersionsReadAsTheirVersionThreeText) {
    const std::string text = PcbLibToText(*Library);
    ASSERT_EQ(text.substr(0, text.find('\n')), "TESSALY-PCBLIB 3");
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        const std::string earlier = EarlierPcbLibText(*Library, version);
        ASSERT_GT(earlier.size(), text.size());
        EXPECT_EQ(earlier.find(" model.data=") != std::string::npos, version == 2);
        const std::string path = Folder.File("v" + std::to_string(version) + ".PcbLib");
        WriteBytes(path, earlier);
        auto loaded = LoadPcbLibFile(path);
        ExpectSampleLibrary(*loaded, ModelFile);
        std::string expected = text;
        if (version == 1) {
            // The one held model is named by its file alone.
            size_t data = 0;
            do data = expected.find(" model.data=", data) + std::strlen(" model.data=");
            while (expected[data] == ' ');
            expected.erase(data, expected.find(' ', data) - data);
        }
        EXPECT_EQ(PcbLibToText(*loaded), expected);
    }
}

// Catches a golden library of version 1 (as the earlier hosts wrote it: every primitive kind, a
// batch's footprints, bodies with models) read otherwise than its version 3 golden file says: each
// reads back as the same library, which saves as that file byte for byte.
TEST(PcbLibGoldenVersionsTest, Version1GoldenLibrariesReadAsTheirVersion3GoldenFiles) {
    const std::pair<const char*, const char*> goldens[] = {
        {"test_footprint.v1.PcbLib", "core/test_footprint.PcbLib"},
        {"examples_soic.v1.PcbLib", "batch/examples_soic.PcbLib"},
        {"can_to39.v1.PcbLib", "families/can_to39.PcbLib"},
    };
    for (const auto& [old, golden] : goldens) {
        SCOPED_TRACE(old);
        const std::string path = std::string(TESSALY_SOURCE_DIR) + "/tests/host/data/" + old;
        ASSERT_EQ(FileBytes(path).rfind("TESSALY-PCBLIB 1\n", 0), 0u);
        const std::string current = FileBytes(test::GoldenFile(golden));
        ASSERT_EQ(current.rfind("TESSALY-PCBLIB 3\n", 0), 0u);
        EXPECT_EQ(PcbLibToText(*LoadPcbLibFile(path)), current);
    }
}

// Catches the values a version 3 line leaves out drifting from those the format names: a new
// primitive of each kind, with all its fields, and as a file line (nothing but its keyword).
TEST(PcbLibDefaultsTest, ANewPrimitiveOfEachKindHasTheFormatsValues) {
    const std::string shared = " layer=0 soldermask=0 soldermaskmode=1 pastemask=0 pastemaskmode=1";
    const std::pair<host::TObjectId, std::string> kinds[] = {
        {host::ePadObject,
         "PAD" + shared +
             " name=\"\" x=0 y=0 rotation=0 hole=0 topshape=1 topx=600000 topy=600000 midshape=1 midx=600000 "
             "midy=600000 botshape=1 botx=600000 boty=600000 cache.solder=40000 cache.soldervalid=1 "
             "cache.paste=0 cache.pastevalid=1 cache.planegap=200000 cache.reliefwidth=100000 "
             "cache.reliefentries=4"},
        {host::eTrackObject, "TRACK" + shared + " x1=0 y1=0 x2=0 y2=0 width=100000"},
        {host::eArcObject, "ARC" + shared + " cx=0 cy=0 radius=0 start=0 end=360 width=100000"},
        {host::eFillObject, "FILL" + shared + " x1=0 y1=0 x2=0 y2=0"},
        {host::eRegionObject, "REGION" + shared + " kind=0 outline="},
        {host::eViaObject, "VIA" + shared + " x=0 y=0 size=500000 hole=280000 tenting=0 tentingtop=0"},
        {host::eTextObject, "TEXT" + shared + " text=\"\" width=100000 size=600000 x=0 y=0"},
        {host::eComponentBodyObject,
         "BODY" + shared +
             " projection=0 kind=0 standoff=0 overall=0 color=8421504 x=0 y=0 outline= model=0"},
        {host::eComponentObject, "COMPONENT" + shared + " pattern=\"\""},
    };
    TLibrary library;
    auto component = std::make_shared<TLibComponent>();
    library.AppendComponent(component);
    for (const auto& [kind, line] : kinds) {
        auto primitive = MakePrimitive(kind);
        EXPECT_EQ(PrimitiveToLine(*primitive), line);
        component->Primitives().push_back(primitive);
    }
    const std::string text = PcbLibToText(library);
    for (const auto& [kind, line] : kinds) {
        const std::string keyword = line.substr(0, line.find(' '));
        EXPECT_NE(text.find("\n" + keyword + "\n"), std::string::npos) << keyword << " in\n" << text;
    }
    auto loaded = PcbLibFromText(text, "defaults.PcbLib");
    ASSERT_EQ(loaded->Components().size(), 1u);
    ASSERT_EQ(loaded->Components()[0]->Primitives().size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(PrimitiveToLine(*loaded->Components()[0]->Primitives()[i]), kinds[i].second);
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
// it into its model folder, the temporary folder is emptied).
TEST_F(PcbLibFormatTest, ALibraryHoldsItsModelsWhereverTheirFilesGo) {
    const std::string path = Folder.File("models.PcbLib");
    SavePcbLibFile(*Library, path);
    std::filesystem::remove(ModelFile);
    auto loaded = LoadPcbLibFile(path);
    const TPackedModel model = FirstHeldModel(*loaded);
    ASSERT_TRUE(model);
    EXPECT_EQ(UnpackModel(*model), "ISO-10303-21;\nEND-ISO-10303-21;\n");
    EXPECT_EQ(FileBytes(path).rfind("TESSALY-PCBLIB 3\n", 0), 0u);
}

// Catches a damaged model in a library read as if whole, or the model field of version 2 accepted
// in version 1 or left out there.
TEST_F(PcbLibFormatTest, ModelDataIsCheckedAndBelongsToVersion2On) {
    for (const std::string& good : {EarlierPcbLibText(*Library, 2), PcbLibToText(*Library)}) {
        SCOPED_TRACE(good.substr(0, good.find('\n')));
        // The field of the body that holds a model (the cylinder's and the extruded one's are empty).
        size_t at = 0;
        do at = good.find(" model.data=", at) + std::strlen(" model.data=");
        while (good[at] == ' ');
        const size_t end = good.find(' ', at);
        const std::string data = good.substr(at, end - at);
        const auto withData = [&](const std::string& Data) {
            return good.substr(0, at) + Data + good.substr(end);
        };
        std::vector<TRefusedCase> cases = {
            {"not base64", withData("@@@@"), "field \"model.data\" holds no whole packed model"},
            {"cut short", withData(data.substr(0, data.size() - 8)), "holds no whole packed model"},
            {"not packed", withData("SVNPLTEwMzAzLTIx"), "holds no whole packed model"},
        };
        if (good.rfind("TESSALY-PCBLIB 2\n", 0) == 0) {
            const std::string withoutField =
                good.substr(0, at - std::strlen(" model.data=")) + good.substr(end);
            cases.push_back(
                {"data in version 1", "TESSALY-PCBLIB 1" + good.substr(16), "unknown field \"model.data\""});
            cases.push_back({"version 2 without it", withoutField, "missing field \"model.data\""});
        }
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
}

// Catches a model past its bound taken for a damaged one, a library whose models together pass
// theirs read whole however long that takes, and a listing's reader that unpacks models at all.
TEST_F(PcbLibFormatTest, ModelsAreBoundedOneByOneAndTogether) {
    const std::string model = PackedModelText(*PackModel(std::string(900, 'x')));
    const std::string larger = PackedModelText(*PackModel(std::string(1001, 'x')));
    TModelBudget budget{.LargestModel = 1000, .AllModels = 2000};
    EXPECT_EQ(PackedModelFromText(model, budget), *PackModel(std::string(900, 'x')));
    EXPECT_NO_THROW(PackedModelFromText(model, budget));
    EXPECT_EQ(budget.Used, 1800u);
    const auto why = [](const std::string& Text, TModelBudget Budget) {
        try {
            PackedModelFromText(Text, Budget);
        } catch (const HostError& e) {
            return std::string(e.what());
        }
        return std::string("taken");
    };
    EXPECT_EQ(why(model, budget),
              "takes the library's models past 2000 bytes unpacked, more than a library may hold");
    EXPECT_EQ(why(larger, {.LargestModel = 1000}),
              "holds a model that unpacks to more than 1000 bytes, more than a model may be");
    EXPECT_EQ(why(larger.substr(0, larger.size() - 4), {}), "holds no whole packed model");
    // Unproven, a model is taken as it is: even a stream that is no model.
    EXPECT_EQ(why("SVNPLTEwMzAzLTIx", {.Unpack = false}), "taken");
    EXPECT_EQ(why("@@@@", {.Unpack = false}), "holds no whole packed model");
    EXPECT_EQ(ByteSizeText(cLargestModel), "256 MiB");
    EXPECT_EQ(ByteSizeText(cLargestLibraryModels), "2 GiB");

    // In a library, the refusal names the file, the line and the field.
    const std::string text = PcbLibToText(*Library);
    try {
        PcbLibFromText(text, "lib.PcbLib", {.LargestModel = 8});
        ADD_FAILURE() << "loaded";
    } catch (const HostError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("lib.PcbLib"), std::string::npos) << what;
        EXPECT_NE(what.find(": line "), std::string::npos) << what;
        EXPECT_NE(what.find("field \"model.data\" holds a model that unpacks to more than 8 bytes"),
                  std::string::npos)
            << what;
    }
    EXPECT_NO_THROW(PcbLibFromText(text, "lib.PcbLib", {.Unpack = false, .LargestModel = 8}));
}

// Catches a library written in pieces that differs from its text, e.g. at a piece's border.
TEST_F(PcbLibFormatTest, ALibraryOfManyFootprintsIsSavedAsItsWholeText) {
    AppendCopies(400);
    const std::string path = Folder.File("many.PcbLib");
    SavePcbLibFile(*Library, path);
    const std::string text = PcbLibToText(*Library);
    ASSERT_GT(text.size(), 4u << 16);  // several pieces
    EXPECT_EQ(FileBytes(path), text);
}

// Catches a finished footprint written out (and freed) otherwise than saving writes it, lines lost
// at the borders of what went to the file and what is still in memory, a footprint read back
// wrong, a copy that brings it back into memory, and one written out while the caller still holds
// a primitive of it (which it could change after).
TEST_F(PcbLibFormatTest, FinishedFootprintsAreWrittenOutAndReadBackAsTheirText) {
    AppendCopies(1500);
    const std::string text = PcbLibToText(*Library);
    ASSERT_GT(text.size(), 3u << 20);  // several pieces of the spool's file, and some in memory
    const auto all = Library->Components();
    std::vector<std::shared_ptr<TLibComponent>> drawn;  // those with primitives
    for (const auto& component : all)
        if (!component->Primitives().empty()) drawn.push_back(component);
    const auto held = drawn[drawn.size() / 2];
    const HostRef<host::IPCB_Primitive> kept(
        std::shared_ptr<host::IPCB_Primitive>(held->Primitives().front()));
    for (const auto& component : all) Library->SetState_CurrentComponent(Ref(component));
    ASSERT_TRUE(Library->Components().back()->Primitives().empty());  // the current one: nothing to write
    size_t spilled = 0;
    for (const auto& component : all) spilled += component->SpilledLines() != nullptr;
    EXPECT_EQ(spilled, drawn.size() - 1);  // all but the one whose pad is held
    EXPECT_EQ(held->SpilledLines(), nullptr);

    EXPECT_EQ(PcbLibToText(*Library), text);
    const std::string path = Folder.File("spilled.PcbLib");
    SavePcbLibFile(*Library, path);
    EXPECT_EQ(FileBytes(path), text);

    const auto& first = all.front();
    const auto copy = first->Clone();
    EXPECT_NE(first->SpilledLines(), nullptr);
    std::vector<std::string> lines, copied;
    for (const auto& primitive : copy->Primitives()) copied.push_back(PrimitiveToLine(*primitive));
    for (const auto& primitive : first->Primitives()) lines.push_back(PrimitiveToLine(*primitive));
    EXPECT_EQ(first->SpilledLines(), nullptr);
    EXPECT_EQ(lines, copied);
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(PcbLibToText(*Library), text);
}

// Catches a footprint renamed, described anew or given another height after it was written out
// saved as it was then, and footprints written out copied into a save otherwise than their text.
TEST_F(PcbLibFormatTest, FootprintsChangedAfterTheyWereWrittenOutAreSavedAsTheyAreNow) {
    AppendCopies(1500);
    const auto all = Library->Components();
    for (const auto& component : all) Library->SetState_CurrentComponent(Ref(component));
    std::vector<std::shared_ptr<TLibComponent>> spilled;
    for (const auto& component : all)
        if (component->SpilledLines()) spilled.push_back(component);
    ASSERT_GT(spilled.size(), 100u);  // in the spool's file and in its memory
    spilled[1]->SetState_Pattern("Renamed");
    spilled[2]->SetState_Description("Described \"anew\"");
    spilled[spilled.size() - 2]->SetState_Height(12345);
    ASSERT_NE(spilled[1]->SpilledLines(), nullptr);

    // The same footprints held in memory.
    TLibrary copy;
    for (const auto& component : all) copy.AppendComponent(component->Clone());
    const auto footprints = [](const std::string& Text) { return Text.substr(Text.find("\nFOOTPRINT")); };
    const std::string path = Folder.File("changed.PcbLib");
    SavePcbLibFile(*Library, path);
    const std::string saved = FileBytes(path);
    EXPECT_EQ(footprints(saved), footprints(PcbLibToText(copy)));
    EXPECT_EQ(PcbLibToText(*Library), saved);
    EXPECT_NE(saved.find("FOOTPRINT pattern=\"Renamed\""), std::string::npos);
}

// Catches the description of a footprint written out lost, taken from another footprint or
// garbled once only its own line in the spool holds it: when asked, after a rename or a new height
// (which make that line stale), after its primitives were read back, and in a copy.
TEST_F(PcbLibFormatTest, AWrittenOutFootprintKeepsItsDescription) {
    AppendCopies(1500);
    const auto all = Library->Components();
    std::vector<std::string> descriptions;
    for (size_t i = 0; i < all.size(); ++i) {
        descriptions.push_back("Footprint " + std::to_string(i) + ", \"quoted\" \\ and\ttabbed");
        all[i]->SetState_Description(descriptions.back());
    }
    for (const auto& component : all) Library->SetState_CurrentComponent(Ref(component));
    std::vector<size_t> spilled;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->SpilledLines()) spilled.push_back(i);
    ASSERT_GT(spilled.size(), 100u);  // in the spool's file and in its memory

    const struct {
        const char* Change;
        void (*Apply)(TLibComponent&);
    } cases[] = {
        {"none", [](TLibComponent&) {}},
        {"renamed", [](TLibComponent& C) { C.SetState_Pattern(C.GetState_Pattern() + "-renamed"); }},
        {"new height", [](TLibComponent& C) { C.SetState_Height(C.GetState_Height() + 1); }},
        {"read back", [](TLibComponent& C) { ASSERT_FALSE(C.Primitives().empty()); }},
    };
    // Each case on a footprint whose lines are in the spool's file, and on one still in its memory.
    for (size_t c = 0; c < std::size(cases); ++c)
        for (const size_t i : {spilled[1 + c], spilled[spilled.size() - 2 - c]}) {
            SCOPED_TRACE(std::string(cases[c].Change) + ", footprint " + std::to_string(i));
            cases[c].Apply(*all[i]);
            EXPECT_EQ(all[i]->GetState_Description(), descriptions[i]);
            EXPECT_EQ(all[i]->Clone()->GetState_Description(), descriptions[i]);
        }
    const std::string path = Folder.File("described.PcbLib");
    SavePcbLibFile(*Library, path);
    const auto loaded = LoadPcbLibFile(path);
    ASSERT_EQ(loaded->Components().size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(loaded->Components()[i]->GetState_Description(), descriptions[i]) << i;
}

// Catches bytes copied from another file lost or misplaced among those written, or a file that
// ends too soon taken for a whole one.
TEST_F(PcbLibFormatTest, AnAtomicFileCopiesPiecesOfAnotherFile) {
    const std::string source = Folder.File("source.txt");
    WriteBytes(source, "0123456789");
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(from, 0);
    const std::string path = Folder.File("target.txt");
    {
        TAtomicFileWriter file(path);
        file.Write("<");
        EXPECT_TRUE(file.CopyFrom(from, 2, 5));
        EXPECT_TRUE(file.CopyFrom(from, 9, 0));
        file.Write(">");
        file.Commit();
    }
    EXPECT_EQ(FileBytes(path), "<23456>");
    {
        TAtomicFileWriter file(path);
        EXPECT_FALSE(file.CopyFrom(from, 8, 5));
    }
    EXPECT_EQ(FileBytes(path), "<23456>");
    ::close(from);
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

// The hidden files in Folder.
std::vector<std::string> HiddenFiles(const std::string& Folder) {
    std::vector<std::string> Names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        if (entry.path().filename().string().front() == '.') Names.push_back(entry.path().string());
    return Names;
}

// Catches a temporary file that has its name while it is written, a save removing the temporary
// file of a save that is still under way, leaving one that a dead save left, or a temporary name
// long enough to make a valid long name fail: a writer's file has no name until it is committed;
// a save of a 255-byte name works beside a hidden file that a living save holds, leaving that one
// alone, and removes it and answers it once its writer is gone.
TEST_F(PcbLibFormatTest, ASaveRemovesOnlyTheTemporaryFileOfADeadSave) {
    const std::string path = Folder.File(std::string(248, 'L') + ".PcbLib");
    {
        TAtomicFileWriter living(path);
        living.Write("partial");
        EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());
    }  // abandoned: nothing of it stays
    EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());
    EXPECT_FALSE(std::filesystem::exists(path));

    const std::string own =
        Folder.File(HiddenWorkingName(std::filesystem::path(path).filename().string(), ".tmp"));
    EXPECT_LT(std::filesystem::path(own).filename().string().size(), 32u);
    WriteBytes(own, "a save between its name and its rename");
    const int held = ::open(own.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(SavePcbLibFile(*Library, path), "");
    EXPECT_EQ(HiddenFiles(Folder.Path()), std::vector<std::string>{own});
    EXPECT_EQ(FileBytes(path), PcbLibToText(*Library));
    ::close(held);  // its writer is gone

    EXPECT_EQ(SavePcbLibFile(*Library, path), own);
    EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());
    EXPECT_EQ(FileBytes(path), PcbLibToText(*Library));
}

// Two copies of the library's drawn footprints, each written out as the next is drawn, as a batch
// fills a library of the file Path: its save at Path makes its spool, in Path's folder, the file.
std::shared_ptr<TLibrary> WrittenOutCopy(TLibrary& From, const std::string& Path) {
    auto library = std::make_shared<TLibrary>();
    library->Board().SetFileName(Path);
    for (const char* copy : {"-a", "-b"})
        for (const auto& component : From.Components())
            if (!component->Primitives().empty()) {
                auto clone = component->Clone();
                clone->SetState_Pattern(component->GetState_Pattern() + copy);
                library->AppendComponent(clone);
            }
    for (const auto& component : library->Components()) library->SetState_CurrentComponent(Ref(component));
    return library;
}

struct stat StatusOf(const std::string& Path) {
    struct stat status {};
    EXPECT_EQ(::lstat(Path.c_str(), &status), 0) << Path;
    return status;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Catches a save that gives the library a mode of its own (a private library made readable by
// all, a group's library taken from its group): the file it replaces keeps its mode, and its owner
// and group where this user may give them, whether the library is written anew or its spool
// becomes the file; a new library gets a plain new file's mode.
TEST_F(PcbLibFormatTest, ASaveKeepsTheModeOwnerAndGroupOfTheFileItReplaces) {
    const bool root = ::geteuid() == 0;
    for (const bool spooled : {false, true}) {
        SCOPED_TRACE(spooled ? "its spool becomes the file" : "written anew");
        const std::string path = Folder.File(spooled ? "spooled.PcbLib" : "written.PcbLib");
        const auto save = [&] {
            auto library = spooled ? WrittenOutCopy(*Library, path) : Library;
            ASSERT_EQ(library->CurrentSpool() != nullptr, spooled);
            SavePcbLibFile(*library, path);
            EXPECT_EQ(library->CurrentSpool(), nullptr);
        };
        save();
        EXPECT_EQ(StatusOf(path).st_mode & 07777, NewFileMode());
        for (const mode_t mode : {0600, 0640, 0604}) {
            SCOPED_TRACE(mode);
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            // Root may give the file to another user and group, which the save keeps.
            const uid_t owner = root ? 65534 : ::geteuid();
            const gid_t group = root ? 65534 : ::getegid();
            ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
            save();
            const struct stat status = StatusOf(path);
            EXPECT_EQ(status.st_mode & 07777, mode);
            EXPECT_EQ(status.st_uid, owner);
            EXPECT_EQ(status.st_gid, group);
        }
    }
    EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());
}

// Catches a library this user may not write (0444, in a folder the user may write) saved over all
// the same, with success: the save is refused naming the file, as writing it in place would be,
// on either road, and the file and its folder stay as they were. Root may write any file, so the
// save is made as another user then.
TEST_F(PcbLibFormatTest, ASaveOfALibraryThisUserMayNotWriteIsRefused) {
    const std::string path = Folder.File("read-only.PcbLib");
    WriteBytes(path, "a library the user may only read");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::vector<std::shared_ptr<TLibrary>> libraries = {Library, WrittenOutCopy(*Library, path)};
    {
        // Root acts as nobody until the end of this block, whatever fails in it.
        struct TAsNobody {
            bool Root = ::geteuid() == 0;
            TAsNobody() {
                if (Root && (::setegid(65534) != 0 || ::seteuid(65534) != 0)) ADD_FAILURE() << "not nobody";
            }
            ~TAsNobody() {
                if (Root && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
            }
        };
        if (::geteuid() == 0) {
            ASSERT_EQ(::chmod(Folder.Path().c_str(), 0777), 0);
        }
        const TAsNobody nobody;
        for (const auto& library : libraries) {
            SCOPED_TRACE(library == Library ? "written anew" : "its spool becomes the file");
            try {
                SavePcbLibFile(*library, path);
                ADD_FAILURE() << "saved";
            } catch (const HostError& e) {
                EXPECT_EQ(std::string(e.what()),
                          "Cannot save the library: Cannot write \"" + path + "\": Permission denied");
            }
        }
    }
    EXPECT_EQ(FileBytes(path), "a library the user may only read");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0444u);
    EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());
}

// Catches a save through a link that replaces the link with a file of its own and leaves the file
// it names as it was: the file the link names (through a link to a link too, and one not made yet)
// is written, in its own folder, and every link stays a link.
TEST_F(PcbLibFormatTest, ASaveThroughALinkWritesTheFileItNames) {
    namespace fs = std::filesystem;
    fs::create_directories(Folder.File("real"));
    const std::string target = Folder.File("real/target.PcbLib");
    WriteBytes(target, "old");
    fs::create_symlink("real/target.PcbLib", Folder.File("link.PcbLib"));
    fs::create_symlink(Folder.File("link.PcbLib"), Folder.File("link-to-link.PcbLib"));
    fs::create_symlink("real/new.PcbLib", Folder.File("dangling.PcbLib"));
    const struct {
        const char* Link;
        std::string Target;
    } cases[] = {{"link.PcbLib", target},
                 {"link-to-link.PcbLib", target},
                 {"dangling.PcbLib", Folder.File("real/new.PcbLib")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link);
        WriteBytes(target, "old");
        for (const bool spooled : {false, true}) {
            auto library = spooled ? WrittenOutCopy(*Library, Folder.File(c.Link)) : Library;
            SavePcbLibFile(*library, Folder.File(c.Link));
            EXPECT_EQ(library->CurrentSpool(), nullptr);
            EXPECT_EQ(FileBytes(c.Target), PcbLibToText(*library));
        }
        for (const char* link : {"link.PcbLib", "link-to-link.PcbLib", "dangling.PcbLib"})
            EXPECT_TRUE(fs::is_symlink(Folder.File(link))) << link;
        EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());
        EXPECT_TRUE(HiddenFiles(Folder.File("real")).empty());
    }
}

// Catches a library whose footprints were all written out in order saved otherwise than its text
// when its spool becomes the file, a temporary file left behind, footprints written out later
// going into (and changing) the file that save made, and a spool made the file after the
// library's own lines changed.
TEST_F(PcbLibFormatTest, ALibraryWrittenOutInOrderIsSavedAsItsSpool) {
    AppendCopies(800);
    // The drawn footprints only (an empty one is never written out), all but the last written out.
    const auto writtenOut = [this](TLibrary& Into) {
        for (const auto& component : Library->Components())
            if (!component->Primitives().empty()) Into.AppendComponent(component->Clone());
        for (const auto& component : Into.Components()) Into.SetState_CurrentComponent(Ref(component));
        ASSERT_NE(Into.CurrentSpool(), nullptr);
        ASSERT_EQ(Into.Components().back()->SpilledLines(), nullptr);
    };
    TLibrary library;
    writtenOut(library);
    const std::string path = Folder.File("spooled.PcbLib");
    SavePcbLibFile(library, path);
    EXPECT_EQ(library.CurrentSpool(), nullptr);  // the spool is the file now
    const std::string saved = FileBytes(path);
    EXPECT_EQ(saved, PcbLibToText(library));
    EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());

    for (const char* name : {"More", "Most"}) {
        auto added = library.Components().front()->Clone();
        added->SetState_Pattern(name);
        library.AppendComponent(added);
        library.SetState_CurrentComponent(Ref(added));
    }
    EXPECT_NE(library.Components()[library.Components().size() - 2]->SpilledLines(), nullptr);
    EXPECT_EQ(FileBytes(path), saved);
    SavePcbLibFile(library, path);
    EXPECT_EQ(FileBytes(path), PcbLibToText(library));
    EXPECT_NE(FileBytes(path).find("pattern=\"Most\""), std::string::npos);
    EXPECT_TRUE(HiddenFiles(Folder.Path()).empty());

    TLibrary changed;
    writtenOut(changed);
    changed.Board().SetState_DisplayUnit(changed.Board().GetState_DisplayUnit() == host::eMetric
                                             ? host::eImperial
                                             : host::eMetric);  // the spool's first lines are stale
    SavePcbLibFile(changed, path);
    EXPECT_NE(changed.CurrentSpool(), nullptr);
    EXPECT_EQ(FileBytes(path), PcbLibToText(changed));
}

// Catches a foreign, newer, truncated or damaged file being read as a library, or being changed.
TEST_F(PcbLibFormatTest, ForeignTruncatedAndUnknownVersionFilesAreRefusedAndLeftUntouched) {
    const std::string good = PcbLibToText(*Library);
    const std::string withoutEnd = good.substr(0, good.rfind("END\n"));
    const std::vector<TRefusedCase> cases = {
        {"empty", "", "not a Tessaly PcbLib file"},
        {"foreign", "PK\x03\x04 binary library of another program", "not a Tessaly PcbLib file"},
        {"bom", "\xEF\xBB\xBF" + good, "not a Tessaly PcbLib file"},
        {"newer", "TESSALY-PCBLIB 4\nBOARD unit=0 mechanical=\"\" displayed=\"\"\nEND\n",
         "unsupported format version"},
        {"no version", "TESSALY-PCBLIB x\nEND\n", "unsupported format version"},
        {"no end", withoutEnd, "truncated"},
        {"cut mid-line", good.substr(0, good.size() / 2), "line"},
        {"unknown field", "TESSALY-PCBLIB 1\nBOARD unit=0 mechanical=\"\" displayed=\"\" shiny=1\nEND\n",
         "unknown field \"shiny\""},
        {"unknown record", "TESSALY-PCBLIB 1\nBOARD unit=0 mechanical=\"\" displayed=\"\"\nWIDGET a=1\nEND\n",
         "unknown record"},
        // Lines of versions 1 and 2 carry every field; from version 3 only primitive lines leave
        // some out.
        {"version 1 field missing",
         "TESSALY-PCBLIB 1\nBOARD unit=0 mechanical=\"\" displayed=\"\"\nFOOTPRINT pattern=\"a\" "
         "description=\"\" height=0\nTRACK layer=1\nEND\n",
         "missing field \"soldermask\""},
        {"version 2 field missing",
         "TESSALY-PCBLIB 2\nBOARD unit=0 mechanical=\"\" displayed=\"\"\nFOOTPRINT pattern=\"a\" "
         "description=\"\" height=0\nTRACK layer=1\nEND\n",
         "missing field \"soldermask\""},
        {"board field missing", "TESSALY-PCBLIB 3\nBOARD unit=0 displayed=\"\"\nEND\n",
         "missing field \"mechanical\""},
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
    // A folder where the library should be is called one, not a file that cannot be read.
    const std::string folder = Folder.File("folder.PcbLib");
    std::filesystem::create_directory(folder);
    try {
        LoadPcbLibFile(folder);
        ADD_FAILURE() << "loaded";
    } catch (const HostError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open the library \"" + folder + "\": it is a folder, not a library file");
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

// Catches a saved angle written otherwise than its shortest text: whole numbers take a short way
// to their text, which must be the same one, up to where the exponent form would be shorter.
TEST(HostNumberTextTest, SavedDoublesAreTheirShortestText) {
    std::vector<double> Values = {-0.0, 0.5, -0.5, 99999.5, 1e5, -1e5, 123456, 1e21, 2.5e-7};
    for (int whole = -2000; whole <= 2000; ++whole) Values.push_back(whole);
    for (double whole = 2000; whole < 200000; whole = whole * 1.37 + 1) {
        Values.push_back(std::floor(whole));
        Values.push_back(-std::floor(whole));
    }
    for (double power : {1e3, 1e4, 2e4, 1e5})
        Values.insert(Values.end(), {power - 1, power, power + 1, -power});
    for (double v : Values) {
        TArc arc;
        arc.SetState_StartAngle(v);
        EXPECT_NE(PrimitiveToLine(arc).find(" start=" + DoubleToText(v) + " "), std::string::npos)
            << DoubleToText(v) << ": " << PrimitiveToLine(arc);
    }
}

// Catches a saved coordinate written otherwise than its decimal text: values below 10^8 take a
// short way to their digits, so each side of every digit count and of 10^8 is tried, with its sign;
// a text kept from before must be that of the same number.
TEST(HostNumberTextTest, SavedCoordinatesAreTheirDecimalText) {
    std::vector<int64_t> Values = {0, INT32_MAX, INT32_MIN, 123456789, 20406080, 7000001};
    for (int64_t power = 1; power <= 1000000000; power *= 10)
        for (int64_t v : {power - 1, power, power + 1, 2 * power - 1})
            if (v <= INT32_MAX) Values.insert(Values.end(), {v, -v});
    for (int64_t v : Values) {
        TTrack track;
        track.SetState_X1(static_cast<TCoord>(v));
        EXPECT_NE(PrimitiveToLine(track).find(" x1=" + std::to_string(v) + " "), std::string::npos)
            << v << ": " << PrimitiveToLine(track);
    }
    // Also a number's text kept from before, and one that took its place: all of them on one
    // line, twice over.
    std::vector<TPoint> points;
    std::string outline;
    for (int pass = 0; pass < 2; ++pass)
        for (int64_t v : Values) {
            points.push_back({static_cast<TCoord>(v), static_cast<TCoord>(v / 7)});
            outline += (outline.empty() ? "" : ";") + std::to_string(v) + "," + std::to_string(v / 7);
        }
    TRegion region;
    region.SetOutlineContour(Ref(std::make_shared<TContour>(points)));
    EXPECT_NE(PrimitiveToLine(region).find(" outline=" + outline), std::string::npos);
}

// Catches quoting that loses or corrupts characters of names and descriptions, in a text or as
// saved.
TEST(HostNumberTextTest, QuotedTextsRoundTrip) {
    for (std::string text :
         {std::string(""), std::string("a \"b\" \\ c"), std::string("line\nline\r\t\x01\x7f"),
          std::string("\xC3\xA9\xE2\x82\xAC"), std::string(16, 'x'), std::string(15, 'x') + "\"",
          std::string(17, 'x'), std::string(16, 'x') + "\\"}) {
        // A saved text is written so too, short ones (a pad's name) by a way of their own.
        TPad pad;
        pad.SetState_Name(text);
        EXPECT_NE(PrimitiveToLine(pad).find(" name=" + QuoteText(text) + " "), std::string::npos);
        size_t pos = 0;
        const std::string quoted = QuoteText(text);
        EXPECT_EQ(quoted.find('\n'), std::string::npos);
        auto back = UnquoteText(quoted, pos);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, text);
        EXPECT_EQ(pos, quoted.size());
    }
}

// Catches a writer that loses or repeats bytes as its text moves to more memory: every kind of field,
// the ones written through a text of their own (fractions, texts with escapes, models) among them,
// thousands of times over, then a line far longer than all written before, after text already
// taken from the writer and after a Finish() it goes on from.
TEST(FieldWriterTest, EveryFieldIsWrittenWholeAsTheTextGrows) {
    std::string text = "HEADER";
    TFieldWriter writer(text);
    std::string expected = "HEADER";
    std::string taken;
    const TPackedModel model = std::make_shared<const std::string>("\x01model\xff");
    for (int field = 0; field < 5000; ++field) {
        if (field == 2000) {
            taken = writer.Written();
            writer.Rewind();
        }
        if (field == 3000) writer.Finish();
        writer.UseDefaults(nullptr);  // the fields of one primitive, a line's worth
        TCoord coord = field * 7919 - 1000000;
        writer.Coord("x", coord);
        double fraction = field / 7.0;
        writer.Double("d", fraction);
        std::string name = field % 3 ? "pad" + std::to_string(field) : "a \"q\"\n" + std::to_string(field);
        writer.Text("n", name);
        TPackedModel held = field % 500 ? nullptr : model;
        writer.Model("m", held);
        expected += " x=" + std::to_string(coord) + " d=" + DoubleToText(fraction) + " n=" + QuoteText(name) +
                    " m=" + (held ? PackedModelText(*held) : "");
    }
    std::vector<TPoint> points;
    std::string outline = " o=";
    for (TCoord i = 0; i < 200000; ++i) {
        points.push_back({i, -i});
        outline += (i ? ";" : "") + std::to_string(i) + "," + std::to_string(-i);
    }
    writer.UseDefaults(nullptr);
    writer.Points("o", points);
    writer.Finish();
    expected += outline;
    EXPECT_EQ(taken + text, expected);
}

}  // namespace
}  // namespace tessaly::hostimpl::testing
