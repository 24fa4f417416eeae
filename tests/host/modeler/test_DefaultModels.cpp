// The modeler on the roads that use it: each built family's default model made through the
// generator, its cache in the temporary folder, the wizard's model export and a batch run with
// STEP models on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "batch/BatchManager.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/RunModeler.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "families/soic/Definitions_SOIC.h"
#include "families/sot143_343/Definitions_SOT143_343.h"
#include "families/sot223/Definitions_SOT223.h"
#include "families/sot23/Definitions_SOT23.h"
#include "families/sotfl/Definitions_SOTFL.h"
#include "host/modeler/Modeler.h"
#include "host/src/HostClient.h"
#include "host/src/ModelExport.h"
#include "host/src/PcbObjects.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using host::HostRef;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

// The substitute host with its PCB server and the families, the temporary folder inside a scratch
// folder so that cached models of one test never meet another's.
class ModelerRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Temporary);
        setenv("TMPDIR", Temporary.c_str(), 1);
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->StartServer("PCB");
        RegisterGeneratorControllerClasses();
    }
    void TearDown() override {
        ClearGeneratorControllerClasses();
        SetHostClient(nullptr);
        unsetenv("TMPDIR");
    }

    std::string LastMessage() const {
        const auto& Lines = Client->Messages()->Lines();
        return Lines.empty() ? "" : Lines.back().ToText();
    }

    TScratchFolder Folder;
    const std::string Temporary = Folder.File("tmp");
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

// A built family and what its package record says the model must measure.
struct TBuiltFamily {
    const char* PackageType;
    // Lead tip to lead tip across the rows, body length along them, height.
    std::function<void(TPackageDefinition&, double&, double&, double&)> Record;
};

void PrintTo(const TBuiltFamily& Family, std::ostream* Out) { *Out << Family.PackageType; }

template <class TRecord>
std::function<void(TPackageDefinition&, double&, double&, double&)> Measures(bool SpanIsH, bool SpanIsMax) {
    return [=](TPackageDefinition& Base, double& Span, double& Length, double& Height) {
        auto& Pkg = dynamic_cast<TRecord&>(Base);
        if constexpr (std::is_same_v<TRecord, TSOICPackageDefinition>) {
            if (SpanIsH) Span = static_cast<double>((Pkg.Hmin + Pkg.Hmax) / 2);
        } else {
            Span = static_cast<double>(SpanIsMax ? Pkg.Emax : (Pkg.Emin + Pkg.Emax) / 2);
        }
        Length = static_cast<double>(Pkg.Dmax);
        Height = static_cast<double>(Pkg.Amax);
    };
}

const TBuiltFamily cBuiltFamilies[] = {
    {"SOIC", Measures<TSOICPackageDefinition>(true, false)},
    {"SOP", Measures<TSOICPackageDefinition>(true, false)},
    {"SOT23", Measures<TSOT23PackageDefinition>(false, true)},
    {"SOT223", Measures<TSOT223PackageDefinition>(false, false)},
    {"SOT143_343", Measures<TSOT143_343PackageDefinition>(false, false)},
    {"SOTFL", Measures<TSOTFLPackageDefinition>(false, false)},
};

class DefaultModelTest : public ModelerRoadTest, public ::testing::WithParamInterface<TBuiltFamily> {};

// Catches a built family whose default model the modeler refuses, measures other than its package
// record, or places off the footprint: exported from the library, the model is centred on the
// footprint's reference point and a lead lies under every pad.
TEST_P(DefaultModelTest, DefaultModelMatchesThePackageAndItsPads) {
    auto Controller = CreateGeneratorController(nullptr, GetParam().PackageType);
    ASSERT_TRUE(Controller);
    TFootprintGenerator& Generator = *Controller->Generator();
    Generator.CalculateEverything();
    const std::string File = Generator.GenerateStepModel();
    ASSERT_FALSE(File.empty()) << LastMessage();
    double Span = 0, Length = 0, Height = 0;
    GetParam().Record(*Generator.PackageDef(), Span, Length, Height);
    const modeler::TStepFileSummary Model = modeler::ReadStepFileSummary(File);
    EXPECT_TRUE(Model.Valid);
    EXPECT_NEAR(Model.Extent.SizeX(), Span, 1e-4);
    EXPECT_NEAR(Model.Extent.SizeY(), Length, 0.1);  // the body length is rounded to the grid
    EXPECT_NEAR(Model.Extent.ZMax, Height, 1e-4);
    EXPECT_NEAR(Model.Extent.ZMin, 0, 1e-4);

    Generator.SetComponentBodySTEPEnabled(true);
    const std::string Library = Folder.File("family.PcbLib");
    GenerateFootprintInNewPcbLib(Generator, Library, false);
    const std::string Exported = Folder.File("exported.step");
    ASSERT_TRUE(ExportFootprintModelToFile(FootprintModelRequest(Library, Generator.Footprint()), Exported))
        << LastMessage();
    const modeler::TExtent Placed = modeler::ReadStepFileSummary(Exported).Extent;
    EXPECT_NEAR(Placed.XMin + Placed.XMax, 0, 1e-4);
    EXPECT_NEAR(Placed.YMin + Placed.YMax, 0, 1e-4);

    // Every pad centre lies on a lead: a solid of the model other than the body (the largest).
    std::vector<modeler::TPlanRect> Solids = modeler::StepFilePlan(Exported);
    std::sort(Solids.begin(), Solids.end(), [](const auto& A, const auto& B) {
        return (A.XMax - A.XMin) * (A.YMax - A.YMin) > (B.XMax - B.XMin) * (B.YMax - B.YMin);
    });
    ASSERT_GT(Solids.size(), 1u);
    Solids.erase(Solids.begin());
    auto Footprint = hostimpl::OurObject<hostimpl::TLibComponent>(
        GetPcbServer()->GetPCBLibraryByPath(Library)->GetComponentByName(Generator.Footprint()));
    ASSERT_TRUE(Footprint);
    int Pads = 0;
    for (const auto& Primitive : Footprint->Primitives()) {
        auto Pad = std::dynamic_pointer_cast<hostimpl::TPad>(Primitive);
        if (!Pad) continue;
        ++Pads;
        const double X = hostimpl::CoordToMillimetres(Pad->GetState_XLocation());
        const double Y = hostimpl::CoordToMillimetres(Pad->GetState_YLocation());
        const bool OnLead = std::any_of(Solids.begin(), Solids.end(), [&](const modeler::TPlanRect& R) {
            return X >= R.XMin - 0.05 && X <= R.XMax + 0.05 && Y >= R.YMin - 0.05 && Y <= R.YMax + 0.05;
        });
        EXPECT_TRUE(OnLead) << "pad " << Pad->GetState_Name() << " at " << X << ", " << Y;
    }
    EXPECT_GT(Pads, 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltFamilies, DefaultModelTest, ::testing::ValuesIn(cBuiltFamilies),
                         [](const auto& Info) { return std::string(Info.param.PackageType); });

ino_t FileIdentity(const std::string& File) {
    struct stat Status {};
    return stat(File.c_str(), &Status) == 0 ? Status.st_ino : 0;
}

// Catches the generator's model cache misbehaving with real files: the same parameters (in any
// letter case) running the modeler again, changed ones reusing the old file, a deleted file not
// made again, or a refused model leaving a file or the remembered parameters behind.
TEST_F(ModelerRoadTest, ModelCacheInTheTemporaryFolder) {
    const std::string Parameters =
        "Width=6|Height=1.75|StandoffHeight=0.1|BodyWidth=3.9|bodyLength=4.9|PinCount=8|LeadLength=0.835|"
        "LeadWidth=0.41|LeadThickness=0.1|Pitch=1.27|AlpahAngle=0";
    std::string Saved;
    const std::string File = GenerateStepModelFile("SOIC8", Parameters, "SOIC", Saved);
    ASSERT_EQ(File, Temporary + "/SOIC8.step");
    EXPECT_EQ(Saved, Parameters);
    const ino_t First = FileIdentity(File);

    std::string Upper = Parameters;
    for (char& C : Upper) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    EXPECT_EQ(GenerateStepModelFile("SOIC8", Upper, "SOIC", Saved), File);
    EXPECT_EQ(FileIdentity(File), First);  // reused, not written again

    const std::string Wider = Parameters + "|Unused=1";
    EXPECT_EQ(GenerateStepModelFile("SOIC8", Wider, "SOIC", Saved), File);
    EXPECT_NE(FileIdentity(File), First);  // written anew: a new file renamed over the old
    EXPECT_EQ(Saved, Wider);

    fs::remove(File);
    EXPECT_EQ(GenerateStepModelFile("SOIC8", Wider, "SOIC", Saved), File);
    EXPECT_TRUE(modeler::ReadStepFileSummary(File).Valid);

    fs::remove(File);
    std::string Refused = Wider;
    Refused.replace(0, Refused.find('|'), "Width=wide");
    EXPECT_EQ(GenerateStepModelFile("SOIC8", Refused, "SOIC", Saved), "");
    EXPECT_EQ(Saved, Wider);
    EXPECT_FALSE(fs::exists(File));
    EXPECT_NE(LastMessage().find("\"Width\""), std::string::npos) << LastMessage();
}

// Catches a batch with STEP models on that leaves a footprint without its model file, writes one
// the kernel cannot read, or puts it anywhere but the model folder.
TEST_F(ModelerRoadTest, BatchWithStepModelsWritesOneModelPerFootprint) {
    const std::string List = Folder.File("soic.csv");
    WriteBytes(List,
               "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
               "DensityLevel,PinCount,Pitch,Hmin,Hmax,Lmin,Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,"
               "AbsentPins\n"
               "SO8,,,,,,N,8,1.27,5.8,6.2,0.4,0.9,0.31,0.51,3.8,4.0,4.8,5.0,1.75,0.1,\n"
               "SO14,,,,,,N,14,1.27,5.8,6.2,0.4,0.9,0.31,0.51,3.8,4.0,8.55,8.75,1.75,0.1,\n"
               "SO16W,,,,,,N,16,1.27,10.0,10.65,0.4,1.27,0.31,0.51,7.4,7.6,10.1,10.5,2.65,0.1,\n");
    const std::string Models = Folder.File("models");
    fs::create_directories(Models);
    const TBatchRunSummary Run = GeneratePcbLibsFromFiles({List}, Folder.File("out"), false, false,
                                                          eNamingMethod_InputFile_FootprintName, {}, {}, {},
                                                          {}, false, false, true, Models);
    EXPECT_EQ(Run.FootprintCount, 3);
    EXPECT_EQ(Run.ErrorCount, 0);
    const std::pair<const char*, double> Expected[] = {{"SO8", 6.0}, {"SO14", 6.0}, {"SO16W", 10.325}};
    for (const auto& [Name, Span] : Expected) {
        const std::string File = Models + "/" + Name + ".step";
        ASSERT_TRUE(fs::exists(File)) << File;
        const modeler::TStepFileSummary Model = modeler::ReadStepFileSummary(File);
        EXPECT_TRUE(Model.Valid) << Name;
        EXPECT_NEAR(Model.Extent.SizeX(), Span, 1e-4) << Name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Models), {}), 3);
}

}  // namespace
}  // namespace tessaly
