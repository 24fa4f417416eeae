/*
 * Tests the step-model part of footprint generation against a fake host, where a fake modeler
 * records each call and writes a small file and a fake dialog service records messages. Each test
 * gets a fresh temporary folder through TMPDIR and installs the fake client as host client, and
 * the teardown restores both. The tests cover when the parameter cache runs the modeler again and
 * how a failed run leaves the saved parameters. They also cover how footprint names become file
 * names kept inside the temporary folder, and what RunModeler answers and reports for each host
 * state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/RunModeler.h"
#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"
#include "support/FakeHost.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// ---- Test doubles: a client that hands out a modeler and records dialogs ----

struct ModelerCall {
    // One recorded CreateStepModel call, compared field by field by the tests.
    std::string GeneratorName, Parameters, OutputFile;
};

// Modeler whose availability, answer, file writing and thrown failure each test sets; the call is
// recorded before any failure, so a throwing run still counts as a call.
class FakeModeler : public host::IStepModeler {
public:
    enum class TFailure { None, HostError, OutOfMemory };

    bool IsAvailable() override { return Available; }
    bool CreateStepModel(const std::string& GeneratorName, const std::string& Parameters,
                         const std::string& OutputFile) override {
        Calls.push_back({GeneratorName, Parameters, OutputFile});
        // Throws before anything is written, so a throwing host leaves no file; the two kinds
        // cover a host error and any other exception that RunModeler must absorb.
        if (Throws == TFailure::HostError) throw host::HostError("modeler crashed");
        if (Throws == TFailure::OutOfMemory) throw std::bad_alloc();
        // Writes a file that starts in the ISO 10303-21 exchange format, with the parameters in a
        // comment, before returning Answer, so a run answering false still leaves a file behind.
        if (WritesFile) std::ofstream(OutputFile) << "ISO-10303-21;\n/* " << Parameters << " */\n";
        return Answer;
    }

    bool Available = true;
    bool Answer = true;
    bool WritesFile = true;
    TFailure Throws = TFailure::None;
    std::vector<ModelerCall> Calls;
};

// Records each message text, answers with the default button and reports that the user cannot be
// asked.
class FakeDialogs : public host::IDialogService {
public:
    host::TDialogButton ShowMessageDialog(const std::string&, const std::string& Message, host::TDialogType,
                                          uint32_t, host::TDialogButton DefaultButton) override {
        Messages.push_back(Message);
        return DefaultButton;
    }
    bool CanAskUser() override { return false; }
    std::vector<std::string> Messages;
};

// The shared fake host, handing out this test's modeler and dialog recorder.
class FakeClient : public test::FakeClient {
public:
    // Each call wraps the current shared pointer, so a test that replaces or resets Modeler
    // changes what later lookups return.
    host::HostRef<host::IDialogService> GetDialogService() override {
        return host::HostRef<host::IDialogService>(Dialogs);
    }
    host::HostRef<host::IStepModeler> GetStepModeler() override {
        return host::HostRef<host::IStepModeler>(Modeler);
    }

    std::shared_ptr<FakeModeler> Modeler = std::make_shared<FakeModeler>();
    std::shared_ptr<FakeDialogs> Dialogs = std::make_shared<FakeDialogs>();
};

// A family whose name and model parameters the test sets.
class TModelGenerator : public TFootprintGenerator {
public:
    // Batch-mode generator with empty package and footprint definitions; the name and parameters
    // it reports come from the two public fields below, so each test row can change them between
    // calls.
    TModelGenerator()
        : TFootprintGenerator("ModelTest", {}, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), eStoreMode_Batch) {}
    // Sets the footprint to NameToCalculate, which lets a test see whether the name was calculated
    // before the modeler ran.
    void CalculateFootprintName() override { SetFootprint(NameToCalculate); }
    std::string GetGeneratorName() override { return "SOIC"; }
    std::string GetModelParameters() override { return Parameters; }

    std::string NameToCalculate = "SOIC127P600X175-8N";
    std::string Parameters = "Pitch=1.27|PinCount=8";
};

// The temporary folder is a fresh one per test (TMPDIR), so cache files of one test or of the
// machine never meet another.
class RunModelerTest : public ::testing::Test {
protected:
    // Makes a unique folder under the current temporary directory and points TMPDIR at its tmp
    // subfolder, which is where the tests expect model files to land. The root is kept so the
    // teardown and the last path check can see anything written beside tmp.
    void SetUp() override {
        const char* Previous = std::getenv("TMPDIR");
        if (Previous) FPreviousTmpDir = Previous;
        std::string Template = (fs::temp_directory_path() / "tessaly-model-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place and returns null on failure, in which case the
        // ASSERT ends SetUp.
        ASSERT_NE(mkdtemp(Template.data()), nullptr);
        FRoot = Template;
        Temp = FRoot / "tmp";
        fs::create_directories(Temp);
        setenv("TMPDIR", Temp.c_str(), 1);
        SetHostClient(host::HostRef<host::IClient>(Client));
    }
    // Undoes SetUp in reverse: the host client is removed, TMPDIR is restored or unset as it was,
    // and the whole root is removed with errors ignored.
    void TearDown() override {
        SetHostClient(nullptr);
        if (FPreviousTmpDir)
            setenv("TMPDIR", FPreviousTmpDir->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code Ignored;
        fs::remove_all(FRoot, Ignored);
    }

    FakeModeler& Modeler() { return *Client->Modeler; }
    // Full path at which a model file of this name is expected.
    std::string TempFile(const std::string& Name) const { return (Temp / Name).string(); }

    // Shared with the host through SetHostClient; tests reach the modeler and the dialogs through
    // it.
    std::shared_ptr<FakeClient> Client = std::make_shared<FakeClient>();
    fs::path Temp;
    fs::path FRoot;

private:
    // Empty when TMPDIR was unset, so TearDown unsets it rather than setting it.
    std::optional<std::string> FPreviousTmpDir;
};

// ---- The cache ----

// One generator called again and again: each row is a call and what it must do.
TEST_F(RunModelerTest, CacheRunsTheModelerOnlyWhenNeeded) {
    // Fault names what a failure of the row would mean. CallsAfter is the running total of modeler
    // calls, so a row that must be answered from the cache keeps the previous count.
    struct Row {
        const char* Fault;
        std::string Footprint, Parameters;
        bool DeleteFileFirst = false;
        bool ModelerSucceeds = true;
        int CallsAfter = 0;
        bool GivesFile = true;
    };
    // Rows 1 to 3 share one model, so the same parameters, even in capitals, add no call. Row 6
    // fails after 0.65 was saved, and row 7 still expects a new run for 0.65, so the file left by
    // the failure must not count as the cached model. Row 8 changes only the name and expects a
    // run.
    const std::vector<Row> Rows = {
        {"a first call that does not run the modeler", "SOIC8", "Pitch=1.27", false, true, 1, true},
        {"the cache not used for the same parameters", "SOIC8", "Pitch=1.27", false, true, 1, true},
        {"parameters compared with their letter case", "SOIC8", "PITCH=1.27", false, true, 1, true},
        {"changed parameters answered from the old model", "SOIC8", "Pitch=0.65", false, true, 2, true},
        {"a deleted cache file taken as still there", "SOIC8", "Pitch=0.65", true, true, 3, true},
        {"a failed run reported as a model", "SOIC8", "Pitch=0.5", false, false, 4, false},
        {"the file a failed run left reused as the model of the last good parameters", "SOIC8", "Pitch=0.65",
         false, true, 5, true},
        {"another footprint name answered with the old name's file", "SOIC14", "Pitch=0.65", false, true, 6,
         true},
    };
    // One generator for all rows, since the cache it keeps is what the rows test.
    TModelGenerator Generator;
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Fault);
        const std::string Expected = TempFile(R.Footprint + ".step");
        // Row 5 deletes the cached file, so the same parameters must run the modeler again.
        if (R.DeleteFileFirst) fs::remove(Expected);
        Generator.NameToCalculate = R.Footprint;
        Generator.Parameters = R.Parameters;
        // A failing modeler still writes half a file, as a crashing one might.
        Modeler().Answer = R.ModelerSucceeds;
        const std::string Result = Generator.GenerateStepModel();
        EXPECT_EQ(static_cast<int>(Modeler().Calls.size()), R.CallsAfter);
        // A failed row must give an empty path even though the fake modeler left a file.
        EXPECT_EQ(Result, R.GivesFile ? Expected : "");
        if (R.GivesFile) {
            EXPECT_TRUE(fs::is_regular_file(Result));
        }
    }
}

// Catches a failed run that forgets the parameters of the model still cached, or takes the new ones.
TEST_F(RunModelerTest, FailedRunKeepsTheSavedParameters) {
    // Saved holds the parameters of the model already cached, and only a run that succeeds and
    // leaves a file may change it.
    std::string Saved = "Pitch=1.27";
    Modeler().Answer = false;
    EXPECT_EQ(GenerateStepModelFile("SOIC8", "Pitch=0.5", "SOIC", Saved), "");
    EXPECT_EQ(Saved, "Pitch=1.27");
    // A modeler that says yes but writes nothing has made no model either.
    Modeler().Answer = true;
    Modeler().WritesFile = false;
    EXPECT_EQ(GenerateStepModelFile("SOIC8", "Pitch=0.5", "SOIC", Saved), "");
    EXPECT_EQ(Saved, "Pitch=1.27");
    Modeler().WritesFile = true;
    // Only a yes with a written file gives the path and stores the new parameters.
    EXPECT_EQ(GenerateStepModelFile("SOIC8", "Pitch=0.5", "SOIC", Saved), TempFile("SOIC8.step"));
    EXPECT_EQ(Saved, "Pitch=0.5");
}

// Catches a family without a model (empty parameters) still running the modeler.
TEST_F(RunModelerTest, NoParametersNoModel) {
    // Empty parameters mean no model, and the base generator, which has none of these overrides,
    // must also give none.
    TModelGenerator Generator;
    Generator.Parameters = "";
    EXPECT_EQ(Generator.GenerateStepModel(), "");
    TFootprintGenerator Base("Base", {}, nullptr, false, std::make_unique<TPackageDefinition>(),
                             std::make_unique<TFootprintDefinition>(), eStoreMode_Batch);
    EXPECT_EQ(Base.GenerateStepModel(), "");
    EXPECT_TRUE(Modeler().Calls.empty());
}

// Catches a stale footprint name (the name not calculated first) and the wrong family name or
// parameters reaching the modeler.
TEST_F(RunModelerTest, ModelerGetsTheFamilyTheParametersAndTheCalculatedName) {
    TModelGenerator Generator;
    // A stale name set beforehand must be replaced by the calculated one in the output path.
    Generator.SetFootprint("Stale");
    const std::string Result = Generator.GenerateStepModel();
    ASSERT_EQ(Modeler().Calls.size(), 1u);
    EXPECT_EQ(Modeler().Calls[0].GeneratorName, "SOIC");
    EXPECT_EQ(Modeler().Calls[0].Parameters, "Pitch=1.27|PinCount=8");
    EXPECT_EQ(Modeler().Calls[0].OutputFile, TempFile("SOIC127P600X175-8N.step"));
    EXPECT_EQ(Result, Modeler().Calls[0].OutputFile);
}

// ---- Where the file goes ----

// Catches a footprint name from a package list that writes outside the temporary folder.
TEST_F(RunModelerTest, ModelFileStaysInTheTemporaryFolder) {
    struct Row {
        const char* Fault;
        std::string Footprint;
        std::string FileName;  // empty: refused, no model and no modeler run
    };
    // Each slash, each backslash and each of the characters colon, angle brackets, bar and
    // question mark becomes an underscore, and spaces stay. For example, "../../evil" gives
    // ".._.._evil.step". A name of one dot, two dots or nothing is refused.
    const std::vector<Row> Rows = {
        {"a plain name changed", "QFN50P300X300X100-17N", "QFN50P300X300X100-17N.step"},
        {"a relative path followed upwards", "../../evil", ".._.._evil.step"},
        {"an absolute path followed", "/etc/evil", "_etc_evil.step"},
        {"a backslash path followed", "..\\evil", ".._evil.step"},
        {"characters a file name cannot hold kept", "SOIC 8: <A>|B?", "SOIC 8_ _A__B_.step"},
        {"the folder above taken as a name", "..", ""},
        {"the folder itself taken as a name", ".", ""},
        {"an empty name made into a hidden \".step\"", "", ""},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Fault);
        // Calls are cleared for each row so that refused rows can check that nothing ran.
        Modeler().Calls.clear();
        std::string Saved;
        const std::string Result = GenerateStepModelFile(R.Footprint, "Pitch=1", "SOIC", Saved);
        if (R.FileName.empty()) {
            EXPECT_EQ(Result, "");
            EXPECT_TRUE(Modeler().Calls.empty());
            continue;
        }
        EXPECT_EQ(Result, TempFile(R.FileName));
        ASSERT_EQ(Modeler().Calls.size(), 1u);
        EXPECT_EQ(Modeler().Calls[0].OutputFile, TempFile(R.FileName));
        EXPECT_EQ(fs::path(Result).parent_path(), Temp);
    }
    // Nothing beside or above the temporary folder.
    for (const fs::directory_entry& Entry : fs::directory_iterator(FRoot)) EXPECT_EQ(Entry.path(), Temp);
}

// ---- The modeler bridge ----

// Each row: what the host offers and what RunModeler must answer and tell the user.
TEST_F(RunModelerTest, RunModelerAnswersAndTellsAsTheHostAllows) {
    // NoClient installs no host client, NoModeler removes the modeler from the client, and
    // Unavailable makes IsAvailable return false.
    enum class THost { NoClient, NoModeler, Unavailable, Available };
    struct Row {
        const char* Fault;
        THost Host;
        bool Answer;
        FakeModeler::TFailure Throws;
        bool Expected;
        bool Message;
    };
    using F = FakeModeler::TFailure;
    const std::vector<Row> Rows = {
        {"a missing host taken for success, or raising", THost::NoClient, true, F::None, false, false},
        {"a host without a modeler raising or talking", THost::NoModeler, true, F::None, false, false},
        {"an unavailable modeler called, or a message for the normal case", THost::Unavailable, true, F::None,
         false, false},
        {"the modeler's no turned into yes, or a message for it", THost::Available, false, F::None, false,
         false},
        {"the modeler's yes lost", THost::Available, true, F::None, true, false},
        {"a host failure escaping or passing silently", THost::Available, true, F::HostError, false, true},
        {"any other exception escaping", THost::Available, true, F::OutOfMemory, false, true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Fault);
        // A fresh modeler for each row, so calls and failure settings from earlier rows do not
        // carry over.
        Client->Modeler = std::make_shared<FakeModeler>();
        Client->Dialogs->Messages.clear();
        Modeler().Available = R.Host != THost::Unavailable;
        Modeler().Answer = R.Answer;
        Modeler().Throws = R.Throws;
        // Kept holds the modeler even after a NoModeler row resets the client's pointer, so its
        // calls can still be counted.
        std::shared_ptr<FakeModeler> Kept = Client->Modeler;
        if (R.Host == THost::NoModeler) Client->Modeler.reset();
        SetHostClient(R.Host == THost::NoClient ? nullptr : host::HostRef<host::IClient>(Client));
        // Starts opposite to the expected value, so an exception that skips the assignment also
        // fails the next check.
        bool Result = !R.Expected;
        EXPECT_NO_THROW(Result = RunModeler("SOIC", "Pitch=1.27", TempFile("x.step")));
        EXPECT_EQ(Result, R.Expected);
        EXPECT_EQ(Kept->Calls.size(), R.Host == THost::Available ? 1u : 0u);
        // Only a thrown failure may show a message, and it must be exactly the
        // cStepModelFailedMessage text; a plain no from the modeler shows none.
        const std::vector<std::string> Expected =
            R.Message ? std::vector<std::string>{cStepModelFailedMessage} : std::vector<std::string>{};
        EXPECT_EQ(Client->Dialogs->Messages, Expected);
    }
}

}  // namespace
}  // namespace tessaly
