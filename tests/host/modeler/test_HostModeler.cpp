// The host's side of the modeler: its modeler interface, the export of a footprint's 3D model and
// the preview of a model body.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/RunModeler.h"
#include "core/host/HostUtil.h"
#include "host/modeler/Modeler.h"
#include "host/src/FootprintPainter.h"
#include "host/src/HostClient.h"
#include "host/src/ModelExport.h"
#include "host/src/ModelerLibrary.h"
#include "support/EarlierPcbLibText.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

const char cSoic16[] =
    "Width=10.3|Height=2.65|StandoffHeight=0.1|BodyWidth=7.6|bodyLength=10.5|PinCount=16|LeadLength=0.835|"
    "LeadWidth=0.41|LeadThickness=0.1|Pitch=1.27|AlpahAngle=0";

class HostModelerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Client->StartServer("PCB");
    }
    void TearDown() override { SetHostClient(nullptr); }

    std::string LastMessage() const {
        const auto& Lines = Client->Messages()->Lines();
        return Lines.empty() ? "" : Lines.back().ToText();
    }

    // A library file holding "PARTS" with the bodies Fill adds to it.
    template <class TFill>
    std::string LibraryWith(TFill Fill) {
        const std::string Path = Folder.File("parts.PcbLib");
        auto Document = Client->OpenDocument("PCBLIB", Path);
        auto Library = GetPcbServer()->GetPCBLibraryByPath(Path);
        auto Component = GetPcbServer()->CreatePCBLibComp();
        Component->SetState_Pattern("PARTS");
        Library->RegisterComponent(Component);
        Fill(Component);
        return Path;
    }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

// Catches the host still reporting no modeler, a parameter fault answered as success, a file left
// behind by a refused model, or a refusal that does not say which parameter is at fault.
TEST_F(HostModelerTest, ModelerWritesModelsAndReportsUnusableParameters) {
    auto Modeler = Client->GetStepModeler();
    ASSERT_TRUE(Modeler);
    EXPECT_TRUE(Modeler->IsAvailable());
    const std::string Good = Folder.File("good.step");
    EXPECT_TRUE(Modeler->CreateStepModel("SOIC", cSoic16, Good));
    EXPECT_TRUE(modeler::ReadStepFileSummary(Good).Valid);

    const std::string Bad = Folder.File("bad.step");
    std::string Refused = cSoic16;
    Refused.replace(0, Refused.find('|'), "Width=x");
    EXPECT_FALSE(Modeler->CreateStepModel("SOIC", Refused, Bad));
    EXPECT_FALSE(std::filesystem::exists(Bad));
    EXPECT_EQ(LastMessage(),
              "[Error] No STEP model of \"SOIC\" was made: the parameter \"Width\" (\"x\") is not a number");
    EXPECT_EQ(Client->Messages()->Lines().back().MessageDocument, Bad);
}

// Catches bodies left out of the exported model or placed elsewhere than the footprint holds them:
// a prism over its outline, an upright cylinder around its centre, a cylinder laid along x from
// its left end, and a STEP model moved to its place.
TEST_F(HostModelerTest, ExportWritesEveryBodyWhereTheFootprintHoldsIt) {
    const std::string Model = Folder.File("soic.step");
    modeler::WriteStepModel("SOIC", cSoic16, Model);
    const std::string Path = LibraryWith([&](const HostRef<host::IPCB_LibComponent>& C) {
        CreateExtrudedBodyInComponent(
            C, {Point2f(-1, 0.5), Point2f(-1, -0.5), Point2f(1, -0.5), Point2f(1, 0.5)}, 0.1L, 1.0L,
            host::eBoardSide_Top, eV6_Mechanical13, 0, 0, 0);
        CreateCylinderBodyInComponent(C, 0.5L, 2, 3, 0, 0.2L, 192, 192, 192, host::eBoardSide_Top,
                                      eV6_Mechanical13);
        CreateRotatedCylinderBodyInComponent(C, 0.5L, 2, 20, 0, 1, 0, 90, 0, 192, 192, 192,
                                             host::eBoardSide_Top, eV6_Mechanical13);
        ASSERT_TRUE(
            CreateModelBodyInComponent(C, host::eBoardSide_Top, eV6_Mechanical13, 10, 0, 0, 0, 0, 0, Model));
    });
    const std::string Out = Folder.File("Parts.STEP");
    ASSERT_TRUE(ExportFootprintModelToFile(FootprintModelRequest(Path, "PARTS"), Out)) << LastMessage();
    const modeler::TStepFileSummary Summary = modeler::ReadStepFileSummary(Out);
    EXPECT_TRUE(Summary.Valid);
    EXPECT_EQ(Summary.Solids, 3 + 17);
    const modeler::TExtent& E = Summary.Extent;
    EXPECT_NEAR(E.XMin, -1, 1e-4);
    EXPECT_NEAR(E.XMax, 21.5, 1e-4);  // the laid cylinder runs from X - Radius for its height
    EXPECT_NEAR(E.YMin, -5.25, 1e-4);
    EXPECT_NEAR(E.YMax, 5.25, 1e-4);
    EXPECT_NEAR(E.ZMin, 0, 1e-4);
    EXPECT_NEAR(E.ZMax, 2.65, 1e-4);
}

// Catches a Parasolid file or a file of another kind written as STEP or reported as written, an
// export whose model file is gone reported as done, and refusals that do not say why.
TEST_F(HostModelerTest, ExportRefusesWhatItCannotWrite) {
    const std::string Model = Folder.File("gone.step");
    modeler::WriteStepModel("SOIC", cSoic16, Model);
    const std::string Path = LibraryWith([&](const HostRef<host::IPCB_LibComponent>& C) {
        CreateModelBodyInComponent(C, host::eBoardSide_Top, eV6_Mechanical13, 0, 0, 0, 0, 0, 0, Model);
    });
    const std::string Request = FootprintModelRequest(Path, "PARTS");

    EXPECT_FALSE(ExportFootprintModelToFile(Request, Folder.File("parts.x_t")));
    EXPECT_NE(LastMessage().find("Parasolid text files (.x_t) cannot be written"), std::string::npos)
        << LastMessage();
    EXPECT_FALSE(std::filesystem::exists(Folder.File("parts.x_t")));

    hostimpl::TMessagesPanel Messages;
    hostimpl::TLibComponent Empty;
    EXPECT_FALSE(hostimpl::ExportFootprintModel(Empty, Folder.File("parts.stp"), Messages));
    EXPECT_NE(Messages.Lines().back().MessageText.find("only .step files"), std::string::npos);
    EXPECT_FALSE(hostimpl::ExportFootprintModel(Empty, Folder.File("empty.step"), Messages));
    EXPECT_NE(Messages.Lines().back().MessageText.find("has no 3D body"), std::string::npos);

    // The library holds its model: the file may go.
    std::filesystem::remove(Model);
    const std::string Out = Folder.File("parts.step");
    ASSERT_TRUE(ExportFootprintModelToFile(Request, Out)) << LastMessage();
    EXPECT_NEAR(modeler::ReadStepFileSummary(Out).Extent.SizeX(), 10.3, 1e-4);

    // A library of format 1 names the file only: gone, the export fails and keeps what is there.
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Path);
    ASSERT_TRUE(Library->LibraryLoaderSaver_Create()->SaveLibrary(Library, Path));
    ASSERT_NE(FileBytes(Path).find(" model.data="), std::string::npos);
    const std::string Text = hostimpl::testing::EarlierPcbLibText(*hostimpl::LoadPcbLibFile(Path), 1);
    ASSERT_EQ(Text.find(" model.data="), std::string::npos);
    const std::string Old = Folder.File("old.PcbLib");
    WriteBytes(Old, Text);
    ASSERT_TRUE(Client->OpenDocument("PCBLIB", Old)) << LastMessage();
    WriteBytes(Out, "kept");
    EXPECT_FALSE(ExportFootprintModelToFile(FootprintModelRequest(Old, "PARTS"), Out));
    EXPECT_NE(LastMessage().find(Model + "\" does not exist"), std::string::npos) << LastMessage();
    EXPECT_EQ(FileBytes(Out), "kept");
}

// Catches a footprint whose STEP body the preview leaves undrawn: each solid of the model shows as
// its plan rectangle where the body is placed, and the view makes room for it.
TEST_F(HostModelerTest, PreviewDrawsTheModelsPlan) {
    const std::string Model = Folder.File("soic.step");
    modeler::WriteStepModel("SOIC", cSoic16, Model);
    hostimpl::TLibComponent Footprint;
    auto Body = std::make_shared<hostimpl::TComponentBody>();
    Body->SetModel(Body->ModelFactory_FromFilename(Model, false));
    Body->MoveByXY(MillimetresToCoord(2), 0);
    Footprint.AddPCBObject(
        HostRef<host::IPCB_Primitive>(std::static_pointer_cast<host::IPCB_Primitive>(Body)));

    const auto Outlines = hostimpl::ModelPlanOutlines(*Body);
    ASSERT_EQ(Outlines.size(), 17u);
    double Left = 1e9, Right = -1e9;
    for (const auto& Outline : Outlines)
        for (const hostimpl::TPoint& P : Outline) {
            Left = std::min(Left, hostimpl::CoordToMillimetres(P.X));
            Right = std::max(Right, hostimpl::CoordToMillimetres(P.X));
        }
    EXPECT_NEAR(Left, 2 - 5.15, 1e-4);
    EXPECT_NEAR(Right, 2 + 5.15, 1e-4);
    // The view fits the model: its far lead tip lands inside the picture.
    const hostimpl::TFootprintView View(Footprint, QRectF(0, 0, 400, 300));
    const QPointF Tip = View.Map(MillimetresToCoord(7.15), 0);
    EXPECT_GE(Tip.x(), 0);
    EXPECT_LE(Tip.x(), 400);
    EXPECT_FALSE(hostimpl::RenderFootprint(Footprint, QSize(200, 150)).isNull());
}

// Catches a host whose modeler library is missing answering otherwise than a host without a
// modeler (the plug-in then falls back silently to its own bodies), a model or export reported as
// made, a refusal that does not say why, or a drawing that fails instead of leaving the model out.
TEST_F(HostModelerTest, WithoutItsLibraryTheHostAnswersAsOneWithoutAModeler) {
    const std::string Model = Folder.File("soic.step");
    modeler::WriteStepModel("SOIC", cSoic16, Model);
    auto Body = std::make_shared<hostimpl::TComponentBody>();
    Body->SetModel(Body->ModelFactory_FromFilename(Model, false));
    hostimpl::TLibComponent Footprint;
    Footprint.AddPCBObject(
        HostRef<host::IPCB_Primitive>(std::static_pointer_cast<host::IPCB_Primitive>(Body)));

    struct TRestore {
        ~TRestore() { hostimpl::SetModelerLibraryPath(""); }
    } Restore;
    hostimpl::SetModelerLibraryPath(Folder.File("libtessaly-modeler.so"));
    const size_t Before = Client->Messages()->Lines().size();
    EXPECT_FALSE(StepModelerAvailable());
    EXPECT_FALSE(RunModeler("SOIC", cSoic16, Folder.File("run.step")));
    EXPECT_EQ(Client->Messages()->Lines().size(), Before);  // as the road without a modeler: silent

    EXPECT_FALSE(Client->GetStepModeler()->CreateStepModel("SOIC", cSoic16, Folder.File("direct.step")));
    EXPECT_NE(LastMessage().find("No STEP model of \"SOIC\" was made: the 3D modeler is not available ("),
              std::string::npos)
        << LastMessage();
    EXPECT_FALSE(std::filesystem::exists(Folder.File("direct.step")));
    hostimpl::TMessagesPanel Messages;
    EXPECT_FALSE(hostimpl::ExportFootprintModel(Footprint, Folder.File("out.step"), Messages));
    EXPECT_NE(Messages.Lines().back().MessageText.find("the 3D modeler is not available"), std::string::npos);
    EXPECT_TRUE(hostimpl::ModelPlanOutlines(*Body).empty());

    hostimpl::SetModelerLibraryPath("");
    EXPECT_TRUE(StepModelerAvailable());
    EXPECT_EQ(hostimpl::ModelPlanOutlines(*Body).size(), 17u);
}

}  // namespace
}  // namespace tessaly
