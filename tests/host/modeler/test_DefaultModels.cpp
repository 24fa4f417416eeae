// The modeler on the roads that use it: each built family's default model made through the
// generator, its cache in the temporary folder, the wizard's model export and a batch run with
// STEP models on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "batch/BatchManager.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/MessageManager.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "families/bga/Definitions_BGA.h"
#include "families/bqfp/Definitions_BQFP.h"
#include "families/capae/Definitions_CAPAE.h"
#include "families/cfp/Definitions_CFP.h"
#include "families/chip2pinsm/Definitions_Chip2PinSM.h"
#include "families/chiparray/Definitions_ChipArray.h"
#include "families/cqfp/Definitions_CQFP.h"
#include "families/dfn/Definitions_DFN.h"
#include "families/dpak/Definitions_DPAK.h"
#include "families/lcc/Definitions_LeadlessCC.h"
#include "families/lga/Definitions_LGA.h"
#include "families/melfcomponents/Definitions_MELFComponents.h"
#include "families/moldedcomponents/Definitions_MoldedComponents.h"
#include "families/plcc/Definitions_PLCCsq.h"
#include "families/pqfn/Definitions_PQFN.h"
#include "families/precisionwirewound/Definitions_PrecisionWireWound.h"
#include "families/pson/Definitions_PSON.h"
#include "families/qfn/Definitions_QFN.h"
#include "families/qfn2row/Definitions_QFN2ROW.h"
#include "families/qfp/Definitions_QFP.h"
#include "families/sodfl/Definitions_SODFL.h"
#include "families/soic/Definitions_SOIC.h"
#include "families/soicj/Definitions_SOICJ.h"
#include "families/son/Definitions_SON.h"
#include "families/sot143_343/Definitions_SOT143_343.h"
#include "families/sot223/Definitions_SOT223.h"
#include "families/sot23/Definitions_SOT23.h"
#include "families/sot89/Definitions_SOT89.h"
#include "families/sotfl/Definitions_SOTFL.h"
#include "host/modeler/Modeler.h"
#include "host/src/HostClient.h"
#include "host/src/ModelExport.h"
#include "host/src/ModelStore.h"
#include "host/src/PcbObjects.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using host::HostRef;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

// The families whose generators send no model parameters.
const std::string cThroughHoleFamilies[] = {"DIP", "SIP", "ZIP", "FM", "CAN", "CAN-FM", "PCY"};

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

// What a family's package record says its model must measure: x across the footprint's rows (lead
// tip to lead tip, or the body where nothing reaches out of it), y along them, z the height. A body
// size the model takes from the component body is rounded to the grid, so it gets a tolerance.
struct TExpectedExtent {
    double X = 0, Y = 0, Z = 0;
    double XTolerance = 1e-4, YTolerance = 1e-4;
};

// A family whose generator sends model parameters, with the measures of its default record.
// Prepare, when given, does what the wizard's pages do to the default record before a footprint
// is made.
struct TModelFamily {
    const char* PackageType;
    std::function<TExpectedExtent(TFootprintGenerator&)> Expected;
    std::function<void(TFootprintGenerator&)> Prepare;
};

void PrintTo(const TModelFamily& Family, std::ostream* Out) { *Out << Family.PackageType; }

template <class TRecord>
TRecord& Record(TFootprintGenerator& Generator) {
    return dynamic_cast<TRecord&>(*Generator.PackageDef());
}

double Mean(long double Min, long double Max) { return static_cast<double>((Min + Max) / 2); }
double Value(long double V) { return static_cast<double>(V); }

constexpr double cGrid = 0.1;  // a component body size rounded to the grid

template <class TRecord>
TModelFamily Family(const char* PackageType, std::function<TExpectedExtent(TRecord&)> Expected,
                    std::function<void(TFootprintGenerator&)> Prepare = nullptr) {
    return {PackageType, [Expected](TFootprintGenerator& G) { return Expected(Record<TRecord>(G)); },
            Prepare};
}

template <class TRecord>
void SquareThermalPad(TFootprintGenerator& G) {
    auto& P = Record<TRecord>(G);
    P.E2min = P.D2min;
    P.E2max = P.D2max;
}

const TModelFamily cModelFamilies[] = {
    // Leads on two sides, or on one side and a tab.
    Family<TSOICPackageDefinition>(
        "SOIC",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Hmin, P.Hmax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TSOICPackageDefinition>(
        "SOP",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Hmin, P.Hmax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TSOICJPackageDefinition>(
        "SOJ",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TSOT23PackageDefinition>(
        "SOT23",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TSOT223PackageDefinition>(
        "SOT223",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TSOT143_343PackageDefinition>(
        "SOT143_343",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TSOTFLPackageDefinition>(
        "SOTFL",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    Family<TCFPPackageDefinition>("CFP",
                                  [](auto& P) {
                                      return TExpectedExtent{Value(P.Dfmax), Value(P.Dmax), Value(P.Amax)};
                                  }),
    Family<TSODFLPackageDefinition>(
        "SODFL",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Value(P.Dmax), Value(P.Amax), 1e-4, cGrid};
        }),
    // The tab plate lies under the body, which stands on it: the height counts from the board.
    Family<TDPAKPackageDefinition>(
        "DPAK",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Hmin, P.Hmax), Value(P.Emax), Value(P.A1min + P.Amax), 1e-4, cGrid};
        }),
    Family<TSOT89PackageDefinition>("SOT89",
                                    [](auto& P) {
                                        return TExpectedExtent{Value(P.Hmax), Value(P.Dmax), Value(P.Amax)};
                                    }),
    // Leads on four sides.
    Family<TQFPPackageDefinition>(
        "QFP",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Mean(P.Dmin, P.Dmax), Value(P.Amax)};
        }),
    Family<TBQFPPackageDefinition>("BQFP",
                                   [](auto& P) {
                                       return TExpectedExtent{Value(P.Dmax), Value(P.Dmax), Value(P.Amax)};
                                   }),
    Family<TCQFPPackageDefinition>("CQFP",
                                   [](auto& P) {
                                       return TExpectedExtent{Value(P.Dfmax), Value(P.Dfmax), Value(P.Amax)};
                                   }),
    // The stored defaults: the 20-lead PLCC, five leads a side.
    Family<TPLCCPackageDefinition>(
        "PLCC",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Emin, P.Emax), Mean(P.Dmin, P.Dmax), Value(P.Amax)};
        }),
    // No leads: the body is the extent. The stored QFN and PQFN defaults give a thermal pad as wide
    // as the body (E2 3.85 .. 4.15), which pushes the lands off it (and leaves the PQFN's no
    // length); the pad is taken square, at the defaults' D2.
    Family<TQFNPackageDefinition>(
        "QFN",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), cGrid, cGrid};
        },
        SquareThermalPad<TQFNPackageDefinition>),
    Family<TPQFNPackageDefinition>(
        "PQFN",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), cGrid, cGrid};
        },
        SquareThermalPad<TPQFNPackageDefinition>),
    Family<TQFN2ROWPackageDefinition>("QFN-2ROW",
                                      [](auto& P) {
                                          return TExpectedExtent{Value(P.Dmax), Value(P.Dmax), Value(P.Amax)};
                                      }),
    Family<TSONPackageDefinition>(
        "SON",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), cGrid, cGrid};
        }),
    Family<TPSONPackageDefinition>(
        "PSON",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), cGrid, cGrid};
        }),
    Family<TDFNPackageDefinition>("DFN",
                                  [](auto& P) {
                                      return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax)};
                                  }),
    // The lid's top is the overall height.
    Family<TLeadlessCCPackageDefinition>(
        "LCC",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.A1max)};
        }),
    // Two terminals and arrays, along x.
    Family<TChip2PinSMPackageDefinition>(
        "Chip2PinSM",
        [](auto& P) {
            return TExpectedExtent{Value(P.Lmax), Value(P.Wmax), Value(P.Amax), cGrid, cGrid};
        }),
    // The pitch the lands use is the record's, as the package page sets it.
    Family<TChipArrayPackageDefinition>(
        "Chip Array",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), cGrid, cGrid};
        },
        [](TFootprintGenerator& G) {
            dynamic_cast<TChipArrayFootprintDefinition&>(*G.FootprintDef()).Pref =
                Record<TChipArrayPackageDefinition>(G).Pitch;
        }),
    Family<TMoldedComponentsPackageDefinition>(
        "Molded",
        [](auto& P) {
            return TExpectedExtent{Value(P.Lmax), Value(P.Wmax), Value(P.Amax), cGrid, cGrid};
        }),
    // A cylinder lying on the board: as high as it is wide.
    Family<TMELFComponentsPackageDefinition>(
        "MELF",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Lmin, P.Lmax), Mean(P.Wmin, P.Wmax), Mean(P.Wmin, P.Wmax)};
        }),
    Family<TPrecisionWireWoundPackageDefinition>(
        "PrecisionWireWound",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Lmin, P.Lmax), Mean(P.Wmin, P.Wmax), Value(P.Amax)};
        }),
    Family<TCAPAEPackageDefinition>(
        "CAPAE",
        [](auto& P) {
            return TExpectedExtent{Mean(P.Lmin, P.Lmax), Value(P.Wmax), Value(P.Amax), 1e-4, cGrid};
        }),
    // Grid arrays.
    Family<TBGAPackageDefinition>(
        "BGA",
        [](auto& P) {
            return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax), cGrid, cGrid};
        }),
    Family<TLGAPackageDefinition>("LGA",
                                  [](auto& P) {
                                      return TExpectedExtent{Value(P.Emax), Value(P.Dmax), Value(P.Amax)};
                                  }),
};

class DefaultModelTest : public ModelerRoadTest, public ::testing::WithParamInterface<TModelFamily> {};

// Catches a family whose default model the modeler refuses, measures other than its package
// record, or places off the footprint: exported from the library, the model is centred on the
// footprint's reference point and a lead, terminal or ball lies under every pad.
TEST_P(DefaultModelTest, DefaultModelMatchesThePackageAndItsPads) {
    auto Controller = CreateGeneratorController(nullptr, GetParam().PackageType);
    ASSERT_TRUE(Controller);
    TFootprintGenerator& Generator = *Controller->Generator();
    TMessageManager Messages;
    Generator.SetMessageManager(&Messages);
    if (GetParam().Prepare) GetParam().Prepare(Generator);
    Generator.CalculateEverything();
    ASSERT_EQ(Messages.ErrorCount(), 0) << Messages.GetLastMessage();
    const std::string File = Generator.GenerateStepModel();
    ASSERT_FALSE(File.empty()) << LastMessage();
    const TExpectedExtent Expected = GetParam().Expected(Generator);
    const modeler::TStepFileSummary Model = modeler::ReadStepFileSummary(File);
    EXPECT_TRUE(Model.Valid);
    EXPECT_NEAR(Model.Extent.SizeX(), Expected.X, Expected.XTolerance);
    EXPECT_NEAR(Model.Extent.SizeY(), Expected.Y, Expected.YTolerance);
    EXPECT_NEAR(Model.Extent.ZMax, Expected.Z, 1e-4);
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

    // Every pad lies on a lead, terminal or ball: a solid of the model other than the body (the
    // largest). Lands reach past a no-lead terminal's end, so their overlap counts, by a margin.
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
        const bool Turned = std::fmod(std::abs(Pad->GetState_Rotation()), 180) > 45;
        double HalfX = hostimpl::CoordToMillimetres(Pad->GetState_TopXSize()) / 2;
        double HalfY = hostimpl::CoordToMillimetres(Pad->GetState_TopYSize()) / 2;
        if (Turned) std::swap(HalfX, HalfY);
        const bool OnLead = std::any_of(Solids.begin(), Solids.end(), [&](const modeler::TPlanRect& R) {
            const double Across = std::min(X + HalfX, R.XMax) - std::max(X - HalfX, R.XMin);
            const double Along = std::min(Y + HalfY, R.YMax) - std::max(Y - HalfY, R.YMin);
            return Across > 0.05 && Along > 0.05;
        });
        EXPECT_TRUE(OnLead) << "pad " << Pad->GetState_Name() << " at " << X << ", " << Y;
    }
    EXPECT_GT(Pads, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryModelFamily, DefaultModelTest, ::testing::ValuesIn(cModelFamilies),
                         [](const auto& Info) {
                             std::string Name;
                             for (const char* C = Info.param.PackageType; *C; ++C)
                                 if (std::isalnum(static_cast<unsigned char>(*C))) Name += *C;
                             return Name;
                         });

// Catches a family's generator that the modeler's table leaves out: every registered family but the
// through-hole ones has its default model tested above.
TEST_F(ModelerRoadTest, EveryFamilyWithModelParametersIsTested) {
    std::set<std::string> Tested;
    for (const TModelFamily& Family : cModelFamilies) Tested.insert(UpperCase(Family.PackageType));
    for (const auto& Entry : GeneratorControllerClasses()) {
        const bool ThroughHole = std::find(std::begin(cThroughHoleFamilies), std::end(cThroughHoleFamilies),
                                           Entry.PackageType) != std::end(cThroughHoleFamilies);
        EXPECT_NE(Tested.count(Entry.PackageType) == 1, ThroughHole) << Entry.PackageType;
    }
    EXPECT_EQ(Tested.size(), std::size(cModelFamilies));
}

// Catches a through-hole family asking the modeler for a model: their footprints carry extruded
// and cylinder bodies, and their generators send no model parameters.
TEST_F(ModelerRoadTest, ThroughHoleFamiliesAskForNoModel) {
    for (const std::string& PackageType : cThroughHoleFamilies) {
        auto Controller = CreateGeneratorController(nullptr, PackageType);
        ASSERT_TRUE(Controller) << PackageType;
        TFootprintGenerator& Generator = *Controller->Generator();
        Generator.CalculateEverything();
        EXPECT_EQ(Generator.GenerateStepModel(), "") << PackageType;
    }
    EXPECT_TRUE(fs::is_empty(Temporary));
    EXPECT_TRUE(Client->Messages()->Lines().empty());
}

// Catches 20 leads on each side of the PLCC's default 9 mm body made into a model whose leads run
// off the body's ends and into each other: no file, and the message names the count.
TEST_F(ModelerRoadTest, ModelerRefusesTooManyPlccLeadsForTheBody) {
    auto Controller = CreateGeneratorController(nullptr, "PLCC");
    TFootprintGenerator& Generator = *Controller->Generator();
    auto& F = dynamic_cast<TPLCCFootprintDefinition&>(*Generator.FootprintDef());
    auto& P = Record<TPLCCPackageDefinition>(Generator);
    P.NDref = P.NEref = F.NDref = F.NEref = 20;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GenerateStepModel(), "");
    EXPECT_NE(LastMessage().find("\"PinCountD\" (\"20\")"), std::string::npos) << LastMessage();
    EXPECT_TRUE(fs::is_empty(Temporary));
}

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
// the kernel cannot read, or puts it anywhere but the model folder, and a saved library whose
// model body holds anything but that model.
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

    const std::string Library = Folder.File("out/soic.PcbLib");
    ASSERT_TRUE(Client->OpenDocument("PCBLIB", Library)) << LastMessage();
    for (const auto& [Name, Span] : Expected) {
        auto Footprint = hostimpl::OurObject<hostimpl::TLibComponent>(
            GetPcbServer()->GetPCBLibraryByPath(Library)->GetComponentByName(Name));
        ASSERT_TRUE(Footprint) << Name;
        std::string Held;
        for (const auto& Primitive : Footprint->Primitives())
            if (auto Body = std::dynamic_pointer_cast<hostimpl::TComponentBody>(Primitive))
                if (Body->ModelObject() && Body->ModelObject()->Data().Packed)
                    Held = hostimpl::UnpackModel(*Body->ModelObject()->Data().Packed);
        EXPECT_EQ(Held, FileBytes(Models + "/" + Name + ".step")) << Name;
    }
}

}  // namespace
}  // namespace tessaly
