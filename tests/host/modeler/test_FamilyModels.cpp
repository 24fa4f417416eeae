/*
 * Tests every package family the modeler builds from one shared table, cFamilies. For each family,
 * WriteStepModel turns the generator name and its parameter string into a STEP file, and
 * ReadStepFileSummary reads it back to check the schema, validity, solid count and extent. Further
 * tests check four more things: the table and the modeler's list of generator names agree;
 * unusable strings raise EModelerError naming the parameter without touching an existing file; the
 * bytes written do not depend on call order; and a missing target folder is refused by its path.
 * Each test writes only into its own TScratchFolder, so a folder's entries can be counted
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "host/modeler/Modeler.h"
#include "support/HostTestSupport.h"

namespace tessaly::modeler {
namespace {

using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

// A family's parameter string as its generator writes it, and the extent of the model it must
// give: x across the footprint's rows (the lead span), y along them, z the height.
struct TFamilyCase {
    // Passed unchanged to WriteStepModel and IsModelGenerator, and stripped to letters and digits
    // for the test's name, so it must stay distinct from the other entries after stripping.
    const char* Generator;
    // Name=Value pairs separated by "|"; the refusal tests show that names are read whatever their
    // case, so "bodyLength" and "BodyWidth" are matched as written.
    const char* Parameters;
    // Millimetres, each checked to within 1e-4; the model must also be centred on x and y, so
    // SizeX 10.3 means x from -5.15 to 5.15.
    double SizeX, SizeY, SizeZ;
    // Solids in the file as read back. For example, SOIC's 16 pins give 17 solids, BGA's 9 by 9
    // grid gives 82, and LGA's 81 sites minus the two TrimmedPins (0 and 80) give 80, so each
    // count is one above its lead or ball count.
    int Solids;
};

// gtest prints a failing parameter through this overload; without it the struct would be shown as
// raw bytes instead of its generator name.
void PrintTo(const TFamilyCase& Case, std::ostream* Out) { *Out << Case.Generator; }

// Every generator name the modeler reads, with parameters built as the family's own list.
const TFamilyCase cFamilies[] = {
    {"SOIC",
     "Width=10.3|Height=2.65|StandoffHeight=0.1|BodyWidth=7.6|bodyLength=10.5|PinCount=16|LeadLength=0.835|"
     "LeadWidth=0.41|LeadThickness=0.1|Pitch=1.27|AlpahAngle=0",
     10.3, 10.5, 2.65, 17},
    {"SOP/TSOP",
     "Width=6.4|Height=1.2|StandoffHeight=0.05|BodyWidth=4.4|bodyLength=5|PinCount=14|LeadLength=0.6|"
     "LeadWidth=0.245|LeadThickness=0.1|Pitch=0.65|AlpahAngle=0",
     6.4, 5, 1.2, 15},
    {"SOT23",
     "Width=2.6|Height=1.1|StandoffHeight=0.05|BodyWidth=1.4|bodyLength=3|PinCount=3|LeadLength=0.45|"
     "LeadWidth=0.46|LeadThickness=0.1|Pitch=0.95|PitchE=1.9|AlpahAngle=0",
     2.6, 3, 1.1, 4},
    {"SOT143/343",
     "Height=1.2|StandoffHeight=0.15|BodyWidth=1.4|bodyLength=3.04|LeadSpan=2.37|LeadWidth=0.415|"
     "LeadLength=0.4|LeadThickness=0.15|TabWidth=0.825|Pitch=1.9|PitchE=1.7|LargePins=1",
     2.37, 3.04, 1.2, 5},
    {"SOT223",
     "Height=1.8|StandoffHeight=0.02|BodyWidth=3.7|bodyLength=6.7|LeadSpan=7|LeadWidth=0.74|LeadLength=1.1|"
     "LeadThickness=0.2|TabWidth=3.04|Pitch=2.3|PinCount=4",
     7, 6.7, 1.8, 5},
    {"SOTFL",
     "Height=0.73|StandoffHeight=0|BodyWidth=0.93|bodyLength=1.65|LeadSpan=1.6|LeadWidth=0.24|LeadLength=0."
     "44|"
     "LeadThickness=0.2|Pitch=0.5|PinCount=3|MarkLocation=7",
     1.6, 1.65, 0.73, 4},
    {"SOJ",
     "LeadSpan=8.66|Height=3.56|StandoffHeight=0.64|BodyWidth=7.62|bodyLength=12.95|LeadWidth=0.43|"
     "LeadLength=0.9|LeadThickness=0.2|Pitch=1.27|PinCount=20",
     8.66, 12.95, 3.56, 21},
    {"CFP",
     "BodyWidth=5.08|bodyLength=7.36|Height=2|StandoffHeight=0.1|LeadSpanD=9.5|LeadLength=0.8|LeadWidth=0.43|"
     "PinCount=10|Pitch=1.27",
     9.5, 7.36, 2, 11},
    {"SODFL",
     "Height=1.1|StandoffHeight=0|BodyWidth=2.6|bodyLength=1.6|LeadSpan=3.6|LeadWidth=0.6|LeadLength=0.5|"
     "LeadThickness=0.2",
     3.6, 1.6, 1.1, 3},
    {"DPAK",
     "LeadSpan=9.9|Height=2.4|StandoffHeight=0|BodyWidth=6.6|bodyLength=6.1|LeadWidth=0.76|LeadLength=1.4|"
     "LeadThickness=0.5|Pitch=2.28|PinCount=3|TrimmedPins=2|TabOverhang=1|TabWidth=5.3|TabLength=5.4|"
     "TabHeight=0.35|ChamferCorner=0.46",
     9.9, 6.6, 2.4, 5},
    {"SOT89",
     "Width=4.25|Height=1.6|BodyWidth=2.6|bodyLength=4.6|TabWidth=1.8|TabLength=1.2|TabOverhang=0.58|"
     "LeadThickness=0.3|LeadLength=1.2|LeadWidth=0.56|Pitch=1.5",
     4.25, 4.6, 1.6, 5},
    {"PQFP",
     "Height=2.45|LeadSpanE=17.2|LeadSpanD=23.2|StandoffHeight=0.25|BodyWidth=14|bodyLength=20|PinCountD=30|"
     "PinCountE=20|LeadLength=0.88|LeadWidth=0.3|Pitch=0.65|LeadThickness=0.1|AlpahAngle=0|MarkLocation=5",
     17.2, 23.2, 2.45, 101},
    {"BQFP",
     "Height=4.57|StandoffHeight=0.51|LeadSpanD=13.6|bodyLength=10.01|LeadLength=0.89|LeadWidth=0.3|"
     "PinCount=52|Pitch=0.65|BodyWidth=[1.75,-11.75][10.75,-11.75][11.75,-10.75][11.75,-1.75][10.75,-0.75]"
     "[1.75,-0.75][0.75,-1.75][0.75,-10.75][1.75,-11.75]",
     13.6, 13.6, 4.57, 53},
    {"CQFP",
     "bodyLength=14|Height=3|StandoffHeight=0.2|LeadSpanD=17.2|LeadLength=0.8|LeadWidth=0.3|PinCount=100|"
     "Pitch=0.5",
     17.2, 17.2, 3, 101},
    {"PLCC",
     "LeadSpanD=9.9|LeadSpanE=9.9|Height=4.57|StandoffHeight=0.51|BodyWidth=9|bodyLength=9|FilletRadius=0.08|"
     "DraftAngle=0.10471975511965978|LeadWidth=0.43|LeadLength=1|LeadThickness=0.2|Pitch=1.27|PinCountD=5|"
     "PinCountE=5|MarkLocation=5",
     9.9, 9.9, 4.57, 21},
    {"QFN",
     "Height=0.9|StandoffHeight=0|BodyWidth=5|bodyLength=5|ChamferCorner=0|ThermalWidth=3.1|ThermalLength=3."
     "1|"
     "LeadWidth=0.25|LeadLength=0.4|PinHeight=0.2|PitchE=0.5|PitchD=0.5|PinCountE=8|PinCountD=8|MarkLocation="
     "0",
     5, 5, 0.9, 34},
    {"PQFN",
     "Height=0.9|StandoffHeight=0|BodyWidth=5|bodyLength=5|ChamferCorner=0.3|ThermalWidth=3.1|"
     "ThermalLength=3.1|LeadWidth=0.25|LeadLength=0.4|LeadPullBack=0.1|PitchE=0.5|PitchD=0.5|PinCountE=8|"
     "PinCountD=8|MarkLocation=5",
     5, 5, 0.9, 34},
    {"QFN-2ROW",
     "Height=1.2|LeadSpanD=10|StandoffHeight=0|PinCountE=18|PinCountD=18|PitchE=14|PitchD=14|RowGridWidth=1|"
     "Pitch=0.5|LeadWidth=0.25|LeadLength=0.5|ThermalWidth=4.24",
     10, 10, 1.2, 130},
    {"SON",
     "Height=0.8|StandoffHeight=0|BodyWidth=3|bodyLength=3|ThermalWidth=1.49|ThermalLength=2.4|LeadWidth=0."
     "35|"
     "LeadLength=0.45|PinHeight=0.2|Pitch=0.65|PinCount=8",
     3, 3, 0.8, 10},
    {"PSON",
     "Height=0.8|StandoffHeight=0|BodyWidth=3|bodyLength=3|ThermalWidth=1.49|ThermalLength=2.4|LeadWidth=0.3|"
     "LeadLength=0.4|LeadPullBack=0.1|Pitch=0.65|PinCount=8",
     3, 3, 0.8, 10},
    {"DFN",
     "BodyWidth=1|bodyLength=0.6|Height=0.4|StandoffHeight=0|LeadLength=0.25|LeadPullBack=0.35|LeadWidth=0.2|"
     "LeadWidth1=0.5|Pitch=0.65|PitchE=0.35|PitchD=0.325|PinCount=3",
     1, 0.6, 0.4, 4},
    {"LCC",
     "BodyWidth=8.89|bodyLength=8.89|StandoffHeight=1.6|Height=2.54|Pitch=1.27|PinCountE=5|PinCountD=5|"
     "LeadWidth=0.64|LeadLength=1.4|LeadWidth1=2|ThermalWidth=0|ThermalLength=0|LeadSpanE=6.1|LeadSpanD=6.1",
     8.89, 8.89, 2.54, 22},
    {"CHIP", "Height=0.9|StandoffHeight=0|BodyWidth=0.8|bodyLength=1.6|TerminationLength=0.3|SubType=2", 1.6,
     0.8, 0.9, 4},
    {"Chip Array",
     "Height=0.5|BodyWidth=1.6|bodyLength=3.2|HullSideType=3|LeadWidth=0.4|LeadWidth1=0.3|LeadLength=0.3|"
     "LeadThickness=0.05|Pitch=0.8|PinCount=8",
     1.6, 3.2, 0.5, 9},
    {"MOLDED",
     "Height=1.6|StandoffHeight=0.25|BodyWidth=3.2|bodyLength=1.6|FilletRadius=0.08|"
     "DraftAngle=0.10471975511965978|LeadWidth=1.2|LeadLength=0.8|LeadThickness=0.2",
     3.2, 1.6, 1.6, 3},
    {"MELF", "bodyLength=3.5|BodyWidth=1.65|LeadWidth=0.48|PinCount=1", 3.5, 1.65, 1.65, 5},
    {"WIRE WOUND", "bodyLength=2.5|BodyWidth=2.32|LeadLength=0.51|LeadWidth=2.03|Height=2.29", 2.5, 2.32,
     2.29, 3},
    {"CAPAE",
     "LeadSpan=7.3|Height=5.7|StandoffHeight=0|BodyWidth=6.75|bodyLength=6.75|Diameter=6.3|"
     "ChamferCorner=1.2625|FilletRadius=0|LeadWidth=0.7|LeadLength=1.9|LeadThickness=0",
     7.3, 6.75, 5.7, 4},
    {"BGA",
     "Height=3.5|StandoffHeight=0.4|BodyWidth=11|bodyLength=11|Pitch=1|ColumnGridWidth=8|RowGridWidth=8|"
     "RowCount=9|ColumnCount=9|BallDiameter=0.5|TrimmedPins= ",
     11, 11, 3.5, 82},
    {"LGA",
     "BodyWidth=11|bodyLength=11|Height=3.5|StandoffHeight=0|LeadRadius=0.5|RowCount=9|ColumnCount=9|PitchE="
     "1|"
     "PitchD=1|LeadWidth=-1|TrimmedPins=0,80",
     11, 11, 3.5, 80},
};

class FamilyModelTest : public ::testing::TestWithParam<TFamilyCase> {
protected:
    // A fresh folder per parameter, so the entry count at the end of the test sees only what that
    // one WriteStepModel left.
    TScratchFolder Folder;
};

// Catches a family whose model is not a valid AP214 solid model, is out of its package's size, not
// centred on the footprint's reference point, off the board, or missing leads, balls or bodies.
TEST_P(FamilyModelTest, ModelReadsBackWithThePackageExtent) {
    const TFamilyCase& Case = GetParam();
    const std::string File = Folder.File("model.step");
    // Any EModelerError thrown here escapes and fails the case, so every table row must be
    // accepted as written.
    WriteStepModel(Case.Generator, Case.Parameters, File);
    const TStepFileSummary Summary = ReadStepFileSummary(File);
    // The schema name is printed on failure so a wrong schema shows which one was written.
    EXPECT_NE(Summary.Schema.find("AUTOMOTIVE_DESIGN"), std::string::npos) << Summary.Schema;
    EXPECT_TRUE(Summary.Valid);
    // A lead, ball or body lost or doubled changes this count even when the extent still matches.
    EXPECT_EQ(Summary.Solids, Case.Solids);
    const TExtent& E = Summary.Extent;
    EXPECT_NEAR(E.SizeX(), Case.SizeX, 1e-4);
    EXPECT_NEAR(E.SizeY(), Case.SizeY, 1e-4);
    // Both ZMin at 0 and ZMax equal to the Height parameter are required, so the standoff must lie
    // inside the height and nothing may sink below the board.
    EXPECT_NEAR(E.ZMin, 0, 1e-4);
    EXPECT_NEAR(E.ZMax, Case.SizeZ, 1e-4);
    // A zero sum of the two bounds means centred: for SOIC, -5.15 + 5.15 = 0, while a model
    // shifted by 0.1 gives 0.2 and fails.
    EXPECT_NEAR(E.XMin + E.XMax, 0, 1e-4);
    EXPECT_NEAR(E.YMin + E.YMax, 0, 1e-4);
    // Only model.step may remain, so any temporary file the writer used must be gone by the time
    // WriteStepModel returns.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1);  // no temporary left
}

// gtest requires parameter names made of letters, digits and underscores that are unique, so other
// characters are dropped: "SOP/TSOP" becomes "SOPTSOP", "QFN-2ROW" becomes "QFN2ROW" and "Chip
// Array" becomes "ChipArray".
INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyModelTest, ::testing::ValuesIn(cFamilies),
                         [](const ::testing::TestParamInfo<TFamilyCase>& Info) {
                             std::string Name;
                             // The cast to unsigned char keeps std::isalnum defined for characters
                             // above 127.
                             for (const char* C = Info.param.Generator; *C; ++C)
                                 if (std::isalnum(static_cast<unsigned char>(*C))) Name += *C;
                             return Name;
                         });

// Catches a generator name the families send that the modeler does not know, or one that it lists
// twice.
TEST(FamilyModelsTest, EveryFamilyGeneratorNameIsKnownOnce) {
    // Equal counts, together with each of the table's distinct names being known, leave no room
    // for a listed name outside the table or for one listed twice.
    EXPECT_EQ(ModelGeneratorNames().size(), std::size(cFamilies));
    for (const TFamilyCase& Case : cFamilies) EXPECT_TRUE(IsModelGenerator(Case.Generator)) << Case.Generator;
    EXPECT_FALSE(IsModelGenerator("DIP"));  // the through-hole families ask for no model
}

// A parameter string a builder must refuse, and the parameter its message has to name.
struct TRefusal {
    const char* Generator;
    const char* Parameters;
    // A piece of text that must appear somewhere in the error message, not the whole message.
    const char* Named;
};

// Catches a string the modeler cannot use written as a model anyway (or half written), or refused
// with a message that does not lead the user to the parameter.
TEST(FamilyModelsTest, UnusableParametersWriteNoFileAndNameTheParameter) {
    // A valid SOIC string with one extra segment that has no "=", so the refusal can only come
    // from reading the text. It is kept in a local std::string so that the c_str pointer stored in
    // Cases stays valid through the loop.
    const std::string Broken = std::string(cFamilies[0].Parameters) + "|Broken";
    // Each case breaks one rule, such as a missing value, a non-number, an impossible size, a
    // fractional count, a malformed outline, rows too long for the body, or an unknown generator.
    // The PQFP case spells out the numbers: 40 leads at 0.65 make 25.65 mm, against a side of 20.
    const TRefusal Cases[] = {
        {"SOIC", "Height=2.65|StandoffHeight=0.1|BodyWidth=7.6|bodyLength=10.5|PinCount=16",
         "\"Width\" is missing"},
        {"SOIC", "Width=abc|Height=2.65|BodyWidth=7.6|bodyLength=10.5",
         "\"Width\" (\"abc\") is not a number"},
        {"SOIC", "Width=7|Height=2.65|StandoffHeight=0.1|BodyWidth=7.6|bodyLength=10.5", "\"Width\""},
        {"SOIC", "Width=10|Height=0.1|StandoffHeight=0.1|BodyWidth=7.6|bodyLength=10.5", "\"Height\""},
        {"SOP/TSOP", "Width=10|Height=2|BodyWidth=7.6|bodyLength=10.5|PinCount=2.5", "\"PinCount\""},
        {"SOT23",
         "Width=2.6|Height=1.1|BodyWidth=1.4|bodyLength=3|PinCount=7|LeadLength=0.45|LeadWidth=0.46|"
         "LeadThickness=0.1|Pitch=0.95",
         "\"PinCount\""},
        {"SOT143/343",
         "Height=1.2|BodyWidth=1.4|bodyLength=3.04|LeadSpan=2.37|LeadWidth=0.415|LeadLength=0.4|"
         "LeadThickness=0.15|TabWidth=0.825|Pitch=1.9|PitchE=1.7|LargePins=5",
         "\"LargePins\""},
        {"BQFP", "Height=4.57|bodyLength=10|BodyWidth=[1,2", "\"BodyWidth\""},
        // Rows longer than the body's side: leads off its ends, into the next side's.
        {"PQFP",
         "Height=2.45|LeadSpanE=17.2|LeadSpanD=23.2|BodyWidth=14|bodyLength=20|PinCountD=40|PinCountE=20|"
         "LeadLength=0.88|LeadWidth=0.3|Pitch=0.65|LeadThickness=0.1",
         "\"PinCountD\" (\"40\") leads at a \"Pitch\" of 0.65 make a row 25.65 mm long, longer than the "
         "body's "
         "side (\"bodyLength\" 20)"},
        {"Chip Array",
         "Height=0.5|BodyWidth=1.6|bodyLength=3.2|HullSideType=0|LeadWidth=0.4|LeadLength=0.3|"
         "LeadThickness=0.05|Pitch=1.27|PinCount=8",
         "\"PinCount\""},
        {"QFN",
         "Height=0.9|BodyWidth=5|bodyLength=5|LeadWidth=0.25|LeadLength=2.6|PinHeight=0.2|PitchE=0.5|PitchD="
         "0.5|"
         "PinCountE=8|PinCountD=8",
         "\"LeadLength\""},
        {"MELF", "bodyLength=3.5|BodyWidth=1.65|LeadWidth=0.48|PinCount=3", "\"PinCount\""},
        {"BGA",
         "Height=3.5|StandoffHeight=0.4|BodyWidth=11|bodyLength=11|Pitch=1|ColumnGridWidth=8|RowGridWidth=8|"
         "RowCount=9|ColumnCount=9|BallDiameter=0.5|TrimmedPins=81",
         "\"TrimmedPins\""},
        {"LGA",
         "BodyWidth=11|bodyLength=11|Height=3.5|LeadRadius=0.5|RowCount=9|ColumnCount=9|PitchE=1|PitchD=1|"
         "LeadWidth=-2",
         "\"LeadWidth\""},
        {"SOIC", Broken.c_str(), "\"Broken\" has no \"=\""},
        {"DIP", "Width=1", "no model for the generator \"DIP\""},
    };
    TScratchFolder Folder;
    const std::string File = Folder.File("existing.step");
    // Every refusal targets this one file, so its bytes show whether any attempt truncated or
    // replaced it before failing.
    WriteBytes(File, "an earlier model");
    for (const TRefusal& Case : Cases) {
        try {
            WriteStepModel(Case.Generator, Case.Parameters, File);
            // Reached only when WriteStepModel returned without throwing, which is the failure
            // this test looks for.
            ADD_FAILURE() << Case.Generator << " " << Case.Parameters << " was accepted";
        } catch (const EModelerError& Error) {
            // The message is printed on failure so a wrongly worded refusal shows what was said
            // instead.
            EXPECT_NE(std::string(Error.what()).find(Case.Named), std::string::npos) << Error.what();
        }
        // Checked after every case, not once at the end, so the case that damaged the file is the
        // one that fails.
        EXPECT_EQ(FileBytes(File), "an earlier model");
    }
    // Only existing.step may remain, so refused attempts must leave no half-written or temporary
    // file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1);
}

// Catches a SOT89 row with one lead length (the family sends that length's tolerance, 0, as the
// lead thickness) refused a model: its leads get the usual thickness.
TEST(FamilyModelsTest, Sot89LeadsWithoutThicknessGetTheUsualOne) {
    TScratchFolder Folder;
    const std::string File = Folder.File("sot89.step");
    // LeadThickness=0 must be accepted here and replaced by a thickness of the modeler's own
    // choosing, not refused as a non-positive length.
    WriteStepModel("SOT89",
                   "Width=4.25|Height=1.6|BodyWidth=2.6|bodyLength=4.6|TabWidth=1.8|TabLength=1.2|"
                   "TabOverhang=0.58|LeadThickness=0|LeadLength=1.2|LeadWidth=0.56|Pitch=1.5",
                   File);
    const TStepFileSummary Summary = ReadStepFileSummary(File);
    EXPECT_TRUE(Summary.Valid);
    // The same 5 solids and 4.25 width as the table's SOT89 row, so the zero thickness changes
    // neither the leads' count nor the span.
    EXPECT_EQ(Summary.Solids, 5);
    EXPECT_NEAR(Summary.Extent.SizeX(), 4.25, 1e-4);
}

// Catches a model whose bytes depend on when, or after what, it was written: a library that holds
// its models would then differ from one batch run to the next.
TEST(FamilyModelsTest, TheSameModelGivesTheSameBytes) {
    TScratchFolder Folder;
    std::filesystem::create_directories(Folder.File("first"));
    std::filesystem::create_directories(Folder.File("second"));
    // The second time in the other order, after other models were made and freed.
    for (size_t I = 0; I < std::size(cFamilies); ++I)
        WriteStepModel(cFamilies[I].Generator, cFamilies[I].Parameters,
                       Folder.File("first/" + std::to_string(I)));
    for (size_t I = std::size(cFamilies); I-- > 0;)
        WriteStepModel(cFamilies[I].Generator, cFamilies[I].Parameters,
                       Folder.File("second/" + std::to_string(I)));
    // Compared file by file, so a failure names the family whose bytes changed with order or with
    // what was written before.
    for (size_t I = 0; I < std::size(cFamilies); ++I)
        EXPECT_EQ(FileBytes(Folder.File("first/" + std::to_string(I))),
                  FileBytes(Folder.File("second/" + std::to_string(I))))
            << cFamilies[I].Generator;
}

// Catches a model written into a folder that does not exist being reported as made.
TEST(FamilyModelsTest, MissingFolderIsRefusedByName) {
    TScratchFolder Folder;
    // The subfolder is never created, so the writer cannot open this path.
    const std::string File = Folder.File("no such folder/model.step");
    try {
        WriteStepModel("SOIC", cFamilies[0].Parameters, File);
        ADD_FAILURE() << "written";
    } catch (const EModelerError& Error) {
        // The full path must appear in the message, which points the user to the folder that is
        // missing.
        EXPECT_NE(std::string(Error.what()).find(File), std::string::npos) << Error.what();
    }
}

}  // namespace
}  // namespace tessaly::modeler
