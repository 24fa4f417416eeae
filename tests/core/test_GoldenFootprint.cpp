#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/MessageManager.h"
#include "core/Pin1Markers.h"
#include "core/host/HostUtil.h"
#include "host/src/FootprintPainter.h"
#include "host/src/HostClient.h"
#include "host/src/PcbObjects.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;

const std::string cGoldenFile = "core/test_footprint.PcbLib";  // under tests/golden/

// A four-pin package with an exposed pad, drawn with every kind of primitive the families use.
// Body 5 x 3 mm centred on the origin; the pads in one row above it, pin 1 at the left.
class TGoldenGenerator : public TFootprintGenerator {
public:
    TGoldenGenerator()
        : TFootprintGenerator("Golden", {}, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), eStoreMode_Batch) {
        SetFootprint("GOLDEN-4EP");
        SetDesc("Golden test footprint, 4 pins, exposed pad");
        auto& FD = *FootprintDef();
        FD.SetMaxHeight(1.0L);
        FD.AssemblyLayer = eV6_Mechanical13;
        FD.CourtyardLayer = eV6_Mechanical15;
        FD.ComponentBodyLayer = eV6_Mechanical13;
        PackageDef()->ThermalPadExists = true;
        FD.E2tref = 2.0L;  // across X
        FD.D2tref = 1.6L;
        FD.ViaCountE = 2;
        FD.ViaCountD = 2;  // a single row of vias is never drawn
        FD.ViaPitchE = 1.0L;
        FD.ViaPitchD = 0.8L;
        FD.FillCountE = 2;
        FD.FillCountD = 2;
        FD.Fill_Gap = 0.2L;
        FD.X2Y2_Solder = 0.05L;
    }

    void GenerateFootprintInPcbLibComponent(const HostRef<host::IPCB_LibComponent>& PcbComp) override {
        SetOriginX(0);
        SetOriginY(0);
        // The pad row: 1.27 mm pitch, 0.6 x 1.2 mm, pin 1 rectangular.
        for (int I = 0; I < 4; ++I) {
            HostRef<host::IPCB_Pad> Pad;
            CreatePadInComponent(PcbComp, I == 0 ? host::eRectangular : host::eRounded, eV6_TopLayer,
                                 -1.905L + I * 1.27L, 2.4L, 0.6L, 1.2L, 0, std::to_string(I + 1), 0, Pad);
        }
        GenerateThermalPad(PcbComp, 5, false, true);

        // Silkscreen: open towards the pad row, pin-1 dot left of pad 1.
        CreatePolylineInComponent(PcbComp, {{-2.6L, 1.3L}, {-2.6L, -1.6L}, {2.6L, -1.6L}, {2.6L, 1.3L}}, 0.2L,
                                  eV6_TopOverlay);
        long double DotRadius, DotWidth, DotGap;
        GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
        CreateArcInComponent(PcbComp, eV6_TopOverlay, -1.905L - 0.3L - (DotGap + DotRadius + DotWidth / 2),
                             2.4L, DotRadius, 0, 360, DotWidth);

        // Assembly outline with its pin-1 circle in the top-left corner.
        CreateRectangleInComponent(PcbComp, eV6_Mechanical13, -2.5L, -1.5L, 2.5L, 1.5L, 0.1L);
        long double MX, MY, MRadius, MWidth;
        if (GetAssemblyPin1Marker(MX, MY, MRadius, -2.5L, 1.5L, 5.0L, 3.0L, 0.1L, MWidth))
            CreateArcInComponent(PcbComp, eV6_Mechanical13, MX, MY, MRadius, 0, 360, MWidth);

        CreateRectangleInComponent(PcbComp, eV6_Mechanical15, -3.2L, -3.15L, 3.2L, 3.25L, 0.05L);

        // Two anchor tabs below the body: a fill and a region.
        HostRef<host::IPCB_Fill> Fill;
        CreateFillInComponent(PcbComp, eV6_TopLayer, Fill, -2.2L, -2.2L, -1.2L, -2.9L);
        HostRef<host::IPCB_Region> Region;
        CreateRegionInComponent(PcbComp,
                                {{1.2L, -2.2L}, {2.2L, -2.2L}, {2.2L, -2.9L}, {1.6L, -2.9L}, {1.2L, -2.5L}},
                                eV6_TopLayer, Region);

        CreateTextInComponent(PcbComp, ".Designator", eV6_Mechanical13, -2.2L, -1.35L, 0.1L, 0.5L);
        CreateExtrudedBodyInComponent(PcbComp, {{-2.5L, -1.5L}, {2.5L, -1.5L}, {2.5L, 1.5L}, {-2.5L, 1.5L}},
                                      0, 1.0L, host::eBoardSide_Top, eV6_Mechanical13, 40, 40, 40);
    }
};

std::vector<HostRef<host::IPCB_Primitive>> Primitives(const HostRef<host::IPCB_LibComponent>& Component) {
    std::vector<HostRef<host::IPCB_Primitive>> Result;
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) Result.push_back(P);
    Component->GroupIterator_Destroy(Iterator);
    return Result;
}

class GoldenFootprintTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Generator.SetMessageManager(&Messages);
        GenerateFootprintInNewPcbLib(Generator, Path, true);
    }
    void TearDown() override { SetHostClient(nullptr); }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TGoldenGenerator Generator;
    TMessageManager Messages;
    const std::string Path = Folder.File("golden.PcbLib");
};

// Catches any change in what a complete footprint writes to its library file: a primitive lost,
// moved, resized, put on another layer, or a property not saved.
TEST_F(GoldenFootprintTest, TheSavedLibraryMatchesTheGoldenFile) {
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    test::ExpectMatchesGolden(FileBytes(Path), cGoldenFile);
}

// Catches a saved library that does not read back whole: the footprint missing, the default
// component kept, or primitives dropped on the way through the file.
TEST_F(GoldenFootprintTest, TheSavedLibraryLoadsBackWithEveryPrimitive) {
    auto Server = GetPcbServer();
    auto Drawn = Server->GetPCBLibraryByPath(Path)->GetComponentByName("GOLDEN-4EP");
    ASSERT_TRUE(Drawn);
    auto Saved = Server->LoadPCBLibraryFromFile(Path);
    ASSERT_TRUE(Saved);
    EXPECT_FALSE(Saved->GetComponentByName(cDefaultComponentName));
    auto Component = Saved->GetComponentByName("GOLDEN-4EP");
    ASSERT_TRUE(Component);
    // 5 pads, 4 vias, 4 paste windows, 3 + 4 + 4 tracks, 2 arcs, a fill, a region, a text, a body.
    EXPECT_EQ(Primitives(Drawn).size(), 30u);
    EXPECT_EQ(Primitives(Component).size(), Primitives(Drawn).size());
}

// Catches a footprint the host cannot draw: an empty or broken preview image.
TEST_F(GoldenFootprintTest, TheSavedFootprintRendersToAPng) {
    auto Saved = GetPcbServer()->LoadPCBLibraryFromFile(Path);
    ASSERT_TRUE(Saved);
    auto Component = hostimpl::OurObject<hostimpl::TLibComponent>(Saved->GetComponentByName("GOLDEN-4EP"));
    ASSERT_TRUE(Component);
    const std::string Png = hostimpl::FootprintPng(*Component, QSize(400, 400));
    hostimpl::testing::WriteBytes(Folder.File("golden.png"), Png);
    ASSERT_GT(FileBytes(Folder.File("golden.png")).size(), 8u);
    EXPECT_EQ(Png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
}  // namespace tessaly
