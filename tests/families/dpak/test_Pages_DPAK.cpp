// The DPAK package page, typed into as a user types, over sessions: each a generator with its pages
// made from the host's options store and stored again when it goes, as the wizard makes and frees
// them.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/host/HostUtil.h"
#include "families/dpak/pages/DPAKPages.h"
#include "host/src/HostClient.h"
#include "support/HostTestSupport.h"
#include "support/PageTestSupport.h"
#include "support/Waits.h"
#include "ui/XPEdits2.h"

namespace tessaly {
namespace {

class DPAKPagesTest : public ::testing::Test {
protected:
    DPAKPagesTest() {
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        RegisterDPAKPages();
    }
    ~DPAKPagesTest() override { SetHostClient({}); }

    // One session: the body's D and E typed into the package page in turn, each pair read as Next
    // reads the page, and the description after it; the description the session starts with first.
    std::vector<std::string> Session(const std::vector<std::pair<const char*, const char*>>& Typed) {
        TFootprintGenerator_DPAK Generator("DPAK", {}, nullptr, true);
        auto* Page = dynamic_cast<TFrame_DPAKPackage*>(Generator.GetFrameInformation(0).Frame);
        EXPECT_NE(Page, nullptr);
        if (Page == nullptr) return {};
        Page->show();
        Page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Page, test::cGuard));
        EXPECT_TRUE(Generator.SetState_FrameControls(Page));
        std::vector<std::string> Described{Generator.Desc()};
        for (const auto& [D, E] : Typed) {
            TypeOver(Page->ecDmax, D);
            TypeOver(Page->ecEmax, E);
            EXPECT_TRUE(Generator.GetState_FrameControls(Page)) << Page->InvalidReason();
            Described.push_back(Generator.Desc());
        }
        return Described;
    }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

// The part of a DPAK description that gives the body.
std::string Body(const std::string& Description) {
    const size_t At = Description.find("Body ");
    return At == std::string::npos ? Description : Description.substr(At, Description.find(',', At) - At);
}

std::vector<std::string> Bodies(const std::vector<std::string>& Descriptions) {
    std::vector<std::string> Result;
    for (const std::string& Description : Descriptions) Result.push_back(Body(Description));
    return Result;
}

// Catches a body length or width that a smaller one typed before keeps lower, in this session and
// the next: the minimum no page shows keeps its stored value and follows the maximum typed from it,
// not from a lower one it followed before (it is neither kept nor stored lowered), so that D 6.22 by
// E 6.73 is described as 6.21 x 6.73 before and after 6.0 by 6.5 is typed. The stored minima are
// D 6.2 and E 6.72.
TEST_F(DPAKPagesTest, TheSameTypedBodyIsDescribedAlikeWhateverWasTypedBefore) {
    const std::string Stored = "Body 6.20x6.72mm (max)", Large = "Body 6.21x6.73mm (max)",
                      Small = "Body 6.00x6.50mm (max)";
    EXPECT_EQ(Bodies(Session({{"6.22", "6.73"}, {"6.0", "6.5"}, {"6.22", "6.73"}})),
              (std::vector<std::string>{Stored, Large, Small, Large}));
    // The next session starts from the large body stored, and ends on the small one.
    EXPECT_EQ(Bodies(Session({{"6.0", "6.5"}})), (std::vector<std::string>{Large, Small}));
    // It starts from the small one stored, and the large one typed again is what it was.
    EXPECT_EQ(Bodies(Session({{"6.22", "6.73"}})), (std::vector<std::string>{Small, Large}));
}

}  // namespace
}  // namespace tessaly
