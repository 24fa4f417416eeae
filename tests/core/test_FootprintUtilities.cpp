#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "core/FootprintUtilities.h"
#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"
#include "support/FakeHost.h"

namespace tessaly {
namespace {

// ---- Test doubles: a client whose workspace records the Messages panel ----

struct PanelLine {
    std::string Class, Text, Source, Document, CallBackProcess, CallBackParameters;
    int32_t ImageIndex = 0;
    bool ReplaceLast = true;
    std::string CallBackProcess2, CallBackParameters2;
};

class FakeMessages : public host::IZarnMessagesManager {
public:
    void AddMessage(const std::string& MessageClass, const std::string& MessageText,
                    const std::string& MessageSource, const std::string& MessageDocument,
                    const std::string& CallBackProcess, const std::string& CallBackParameters,
                    int32_t ImageIndex, bool ReplaceLastMessageIfSameClass,
                    const std::string& CallBackProcess2, const std::string& CallBackParameters2) override {
        Lines.push_back({MessageClass, MessageText, MessageSource, MessageDocument, CallBackProcess,
                         CallBackParameters, ImageIndex, ReplaceLastMessageIfSameClass, CallBackProcess2,
                         CallBackParameters2});
        Log->push_back("add");
    }
    std::vector<PanelLine> Lines;
    std::shared_ptr<std::vector<std::string>> Log;
};

class FakeWorkspace : public host::IZarnWorkSpace {
public:
    host::HostRef<host::IZarnMessagesManager> DM_MessagesManager() override {
        return host::HostRef<host::IZarnMessagesManager>(Messages);
    }
    void DM_ShowMessageView() override { Log->push_back("show"); }
    host::HostRef<host::IZarnDocument> DM_GetDocumentFromPath(const std::string&) override { return {}; }

    std::shared_ptr<std::vector<std::string>> Log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeMessages> Messages = [this] {
        auto M = std::make_shared<FakeMessages>();
        M->Log = Log;
        return M;
    }();
};

// The shared fake host, with this test's recording workspace.
class FakeClient : public test::FakeClient {
public:
    host::HostRef<host::IZarnWorkSpace> GetZarnWorkspace() override {
        return host::HostRef<host::IZarnWorkSpace>(Workspace);
    }

    std::shared_ptr<FakeWorkspace> Workspace = std::make_shared<FakeWorkspace>();
};

class HostMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    FakeWorkspace& Workspace() { return *Client->Workspace; }

    std::shared_ptr<FakeClient> Client = std::make_shared<FakeClient>();
};

// ---- Messages panel ----

// Catches a wrong class, image, source or extra field for either kind, or the panel not brought up
// after the line.
TEST_F(HostMessagesTest, EachKindAddsItsLineAndShowsThePanel) {
    struct Row {
        int32_t Kind;
        std::string Class;
        int32_t Image;
    };
    for (const Row& R :
         std::vector<Row>{{cHostMessageWarning, "[Warning]", 73}, {cHostMessageError, "[Error]", 74}}) {
        SCOPED_TRACE(R.Class);
        Client->Workspace = std::make_shared<FakeWorkspace>();
        AddHostMessage(R.Kind, "Check pin 1 Location");
        ASSERT_EQ(Workspace().Messages->Lines.size(), 1u);
        const PanelLine& Line = Workspace().Messages->Lines[0];
        EXPECT_EQ(Line.Class, R.Class);
        EXPECT_EQ(Line.Text, "Check pin 1 Location");
        EXPECT_EQ(Line.Source, "Tessaly");
        EXPECT_EQ(Line.ImageIndex, R.Image);
        EXPECT_FALSE(Line.ReplaceLast);
        for (const std::string& Empty : {Line.Document, Line.CallBackProcess, Line.CallBackParameters,
                                         Line.CallBackProcess2, Line.CallBackParameters2})
            EXPECT_EQ(Empty, "");
        EXPECT_EQ(*Workspace().Log, (std::vector<std::string>{"add", "show"}));
    }
}

// Catches a kind outside the two tables indexing past them (or posting a line of no class).
TEST_F(HostMessagesTest, UnknownKindIsDropped) {
    for (int32_t Kind : {-1, 2, 74}) {
        EXPECT_NO_THROW(AddHostMessage(Kind, "x"));
    }
    EXPECT_TRUE(Workspace().Log->empty());
}

// Catches a crash, or the panel shown with nothing in it, when the host lacks the workspace or its messages.
TEST_F(HostMessagesTest, MissingHostObjectsDropTheMessage) {
    Workspace().Messages.reset();
    EXPECT_NO_THROW(AddHostMessage(cHostMessageWarning, "x"));
    EXPECT_TRUE(Workspace().Log->empty());
    Client->Workspace.reset();
    EXPECT_NO_THROW(AddHostMessage(cHostMessageWarning, "x"));
    SetHostClient(nullptr);
    EXPECT_NO_THROW(AddHostMessage(cHostMessageError, "x"));
}

// ---- Page pictures ----

QImage Marker() {
    QImage Image(3, 3, QImage::Format_RGB32);
    Image.fill(Qt::black);
    return Image;
}

// Catches the picture not found in the plug-in's resources, or its pixels garbled on the way.
TEST(PagePicturesTest, BothLoadersFillTheImageFromTheResource) {
    for (const bool Png : {true, false}) {
        SCOPED_TRACE(Png ? "PNG" : "bitmap");
        QImage Image = Marker();
        if (Png)
            LoadPngToImage(Image, "TESSALY_PLACEHOLDER_PNG");
        else
            LoadBitmapToImage(Image, "TESSALY_PLACEHOLDER_PNG");
        ASSERT_EQ(Image.size(), QSize(2, 2));
        EXPECT_EQ(QColor(Image.pixel(0, 0)), QColor(Qt::red));
        EXPECT_EQ(QColor(Image.pixel(1, 0)), QColor(Qt::green));
        EXPECT_EQ(QColor(Image.pixel(0, 1)), QColor(Qt::blue));
        EXPECT_EQ(QColor(Image.pixel(1, 1)), QColor(Qt::white));
    }
}

// A bitmap that is missing clears the picture quietly; a missing PNG raises after clearing it.
// Catches an old picture left standing, a bitmap error escaping, or a PNG error swallowed.
TEST(PagePicturesTest, MissingPictureClearsTheImage) {
    const std::vector<std::string> Missing = {
        "SOIC_NO_SUCH_PNG", "",
        "../pictures/TESSALY_PLACEHOLDER_PNG",  // a name holds no folder
        "tessaly_placeholder_png",              // names are exact
    };
    for (const std::string& Name : Missing) {
        SCOPED_TRACE(Name);
        QImage Bitmap = Marker();
        EXPECT_NO_THROW(LoadBitmapToImage(Bitmap, Name));
        EXPECT_TRUE(Bitmap.isNull());

        QImage Png = Marker();
        try {
            LoadPngToImage(Png, Name);
            ADD_FAILURE() << "no error for a missing PNG";
        } catch (const EResourceNotFound& Error) {
            EXPECT_EQ(std::string(Error.what()), "Resource " + Name + " not found");
        }
        EXPECT_TRUE(Png.isNull());
    }
}

}  // namespace
}  // namespace tessaly
