// Shows the library's controls in one window; with --screenshot it saves the window and exits.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "core/base/NumberText.h"
#include "ui/ControlBase.h"
#include "ui/PcbComp.h"
#include "ui/WinXPButtons.h"
#include "ui/XPButton.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPExtEdits.h"
#include "ui/XPLists.h"
#include "ui/XPProgress.h"
#include "ui/XPScrolls.h"
#include "ui/XPSplitButton.h"
#include "ui/XPTabs.h"
#include "ui/XPTreeList.h"
#include "ui/XPUpDown.h"
#include "ui/XPWizard.h"

using namespace tessaly;

namespace {

// Creates a bold label as a child of Parent at (X, Y). adjustSize runs after the font change, so
// the label is sized for the bold text and not the default font. Parent owns the label through
// QObject parenting, so callers may drop the returned pointer.
QLabel* Heading(QWidget* Parent, const char* Text, int X, int Y) {
    auto* L = new QLabel(QString::fromUtf8(Text), Parent);
    QFont F = L->font();
    F.setBold(true);
    L->setFont(F);
    L->move(X, Y);
    L->adjustSize();
    return L;
}

// Moves any widget to (X, Y) and returns the same pointer with its own type. A new control can
// then be placed and configured in one expression, without a cast.
template <typename T>
T* Place(T* W, int X, int Y) {
    W->move(X, Y);
    return W;
}

// Draws a white 256 by 80 image with a coloured rounded box at x 150..240, y 12..68, with Text
// centred in the box. That leaves a 16 pixel margin on the right. The size matches the 256 by 80
// image list that the wizard's caption pictures go into.
QImage Picture(QColor Color, const char* Text) {
    QImage Image(256, 80, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setBrush(Color);
    P.setPen(Qt::NoPen);
    P.drawRoundedRect(QRect(150, 12, 90, 56), 8, 8);
    P.setPen(Qt::white);
    P.drawText(QRect(150, 12, 90, 56), Qt::AlignCenter, QString::fromUtf8(Text));
    return Image;
}

// Four plain edits go at 28 pixel steps (y 32, 60, 88, 116) and show the selected, read-only,
// disabled and password states. Two coordinate edits then get the same value under metric and
// imperial settings, so they can be compared side by side.
void BuildEdits(QWidget* W) {
    Heading(W, "Edit boxes", 10, 10);
    auto* Edit = Place(new TXPEdit(W), 10, 32);
    Edit->resize(200, Edit->height());
    Edit->SetText("Selected text in an edit");
    Edit->SetHideSelection(false);
    // Start 0 and length 8 cover the word "Selected" in the text set above.
    Edit->SetSelStart(0);
    Edit->SetSelLength(8);
    auto* ReadOnly = Place(new TXPEdit(W), 10, 60);
    ReadOnly->resize(200, ReadOnly->height());
    ReadOnly->SetText("Read-only");
    ReadOnly->SetReadOnly(true);
    auto* Disabled = Place(new TXPEdit(W), 10, 88);
    Disabled->resize(200, Disabled->height());
    Disabled->SetText("Disabled");
    Disabled->setEnabled(false);
    auto* Password = Place(new TXPEdit(W), 10, 116);
    Password->resize(200, Password->height());
    Password->SetText("secret");
    Password->SetPasswordChar(u'*');
    Heading(W, "Coordinate edits", 10, 150);
    auto* Metric = Place(new TEditCoord(W), 10, 172);
    // Both coordinate edits receive the same SetState value after Initialise, so any difference
    // between them comes only from the unit mode passed in.
    Metric->Initialise(host::eMetric);
    Metric->SetState(254000);
    auto* Imperial = Place(new TEditCoord(W), 140, 172);
    Imperial->Initialise(host::eImperial);
    Imperial->SetState(254000);
}

void BuildButtons(QWidget* W) {
    Heading(W, "Push and bitmap buttons", 10, 210);
    // Bitmap buttons sit in one row at x 10, 92, 174 and 256, which is a step of 82 pixels. The
    // Help button is disabled to show that state.
    auto* Ok = Place(new TXPBitBtn(W), 10, 232);
    Ok->SetKind(bkOK);
    auto* Cancel = Place(new TXPBitBtn(W), 92, 232);
    Cancel->SetKind(bkCancel);
    auto* Off = Place(new TXPBitBtn(W), 174, 232);
    Off->SetKind(bkHelp);
    Off->setEnabled(false);
    auto* Office = Place(new TXPBitBtn(W), 256, 232);
    Office->SetCaption("Office");
    Office->SetStyle(xpbsOffice);

    Heading(W, "Flat buttons", 10, 270);
    auto* Browse = Place(new TXPButton(W), 10, 292);
    Browse->resize(25, 21);
    Browse->SetCaption("...");
    Browse->setToolTip("Browse for an existing PcbLib file");
    auto* Down = Place(new TXPButton(W), 44, 292);
    Down->resize(80, 21);
    Down->SetCaption("Down");
    // No click handler is connected here, so the pressed look and the dropped-menu look below stay
    // exactly as set.
    Down->SetDown(true);
    auto* Menu = Place(new TXPButton(W), 132, 292);
    Menu->resize(80, 21);
    Menu->SetCaption("Menu");
    Menu->SetMenuDropped(true);
}

void BuildChecks(QWidget* W) {
    Heading(W, "Check boxes", 10, 326);
    // Only the captioned boxes in the left column are widened to 180 pixels, so their longer
    // captions fit. The right column keeps the default width.
    auto* Checked = Place(new TXPCheckBox(W), 10, 348);
    Checked->SetCaption("Use default values");
    Checked->SetChecked(true);
    Checked->resize(180, Checked->height());
    auto* Unchecked = Place(new TXPCheckBox(W), 10, 370);
    Unchecked->SetCaption("Produce 3D/STEP model");
    Unchecked->resize(180, Unchecked->height());
    auto* Grayed = Place(new TXPCheckBox(W), 200, 348);
    Grayed->SetCaption("Grayed");
    Grayed->SetState(cbGrayed);
    auto* Disabled = Place(new TXPCheckBox(W), 200, 370);
    Disabled->SetCaption("Disabled");
    Disabled->SetChecked(true);
    Disabled->setEnabled(false);

    Heading(W, "Radio buttons", 10, 400);
    const char* Captions[] = {"Embedded", "External File", "Other group"};
    // The loop places three buttons. I=0 goes at (10,422), checked; I=1 at (10,444), unchecked;
    // I=2 at (200,422), checked and given group index 1. So a checked button appears both in the
    // first pair and in the separate group.
    for (int I = 0; I < 3; ++I) {
        auto* R = Place(new TXPRadioButton(W), 10 + (I == 2 ? 190 : 0), 422 + (I == 1 ? 22 : 0));
        R->SetCaption(Captions[I]);
        R->resize(150, R->height());
        if (I == 2) R->SetGroupIndex(1);
        R->SetChecked(I != 1);
    }
}

void BuildUpDowns(QWidget* W) {
    Heading(W, "Up-down buttons", 10, 476);
    // The first up-down keeps every default. The others each change one property: vertical kind,
    // flat look, and up arrow disabled.
    Place(new TXPUpDown(W), 10, 498);
    auto* Vertical = Place(new TXPUpDown(W), 52, 498);
    Vertical->SetKind(udkVertical);
    auto* Flat = Place(new TXPUpDown(W), 78, 498);
    Flat->SetFlat(true);
    auto* Half = Place(new TXPUpDown(W), 120, 498);
    Half->SetUpEnabled(false);
}

// Small pictures for tabs and list rows: a coloured square with a letter.
QImage Badge(QColor Color, const char* Letter) {
    // The image is premultiplied ARGB filled with transparent, so the corners outside the rounded
    // square stay see-through. The rectangle starts at 0.5, which puts the one-pixel pen on pixel
    // centres inside the 16 by 16 image.
    QImage Image(16, 16, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    P.setBrush(Color);
    P.setPen(Color.darker(130));
    P.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont F = P.font();
    F.setPixelSize(10);
    F.setBold(true);
    P.setFont(F);
    P.setPen(Qt::white);
    P.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(Letter));
    return Image;
}

void BuildPageControl(QWidget* W, TXPImageList* TabImages) {
    Heading(W, "Page control", 380, 10);
    auto* Control = Place(new TXPPageControl(W), 380, 32);
    Control->resize(480, 150);
    // The two badges are added before SetImages. Sheets 0 and 1 then use image indexes 0 and 1,
    // and the last two sheets get no image.
    TabImages->Add(Badge(QColor(0x2a, 0x6a, 0xb0), "P"));
    TabImages->Add(Badge(QColor(0x3a, 0x8a, 0x50), "F"));
    Control->SetImages(TabImages);
    const char* Names[] = {"&Package", "&Footprint", "&Silkscreen", "&Courtyard"};
    for (int I = 0; I < 4; ++I) {
        // Each sheet is created without a parent and joins the control through SetPageControl. Its
        // label and edit are children of the sheet.
        auto* Sheet = new TXPTabSheet;
        Sheet->SetCaption(Names[I]);
        Sheet->SetPageControl(Control);
        if (I < 2) Sheet->SetImageIndex(I);
        auto* L = Place(
            new QLabel(QString("Contents of the %1 page").arg(QString(Names[I]).remove('&')), Sheet), 10, 10);
        L->adjustSize();
        auto* E = Place(new TXPEdit(Sheet), 10, 36);
        E->SetText("0.65mm");
    }
    // Index 1 opens the Footprint tab at start-up.
    Control->SetTabIndex(1);
}

void BuildWizard(QWidget* W, TXPImageList* Images) {
    Heading(W, "Wizard panel", 380, 196);
    // The frame gives the wizard a fixed 480 by 330 area to fill, since the wizard is aligned to
    // the client area of its parent.
    auto* Frame = Place(new QWidget(W), 380, 218);
    Frame->resize(480, 330);
    Frame->setAutoFillBackground(true);
    TXPWizard* Wizard = nullptr;
    {
        // The wizard, its page control and all their settings are built while Scope is alive.
        // SetCurrentPage is called only after the closing brace has destroyed Scope.
        TFormLoadScope Scope;
        Wizard = new TXPWizard(Frame);
        Wizard->SetAlign(alClient);
        auto* Control = new TXPPageControl(Frame);
        const char* Captions[] = {"Select Component Type", "Package Dimensions", "Footprint Destination"};
        QStringList PageCaptions, Instructions;
        for (int I = 0; I < 3; ++I) {
            auto* Sheet = new TXPTabSheet;
            Sheet->SetPageControl(Control);
            PageCaptions << Captions[I];
            Instructions << QString("Enter the values of step %1 of the wizard, then press Next.").arg(I + 1);
            auto* E = Place(new TEditCoord(Sheet), 20, 20);
            E->Initialise(host::eMetric);
            auto* C = Place(new TXPCheckBox(Sheet), 20, 50);
            C->SetCaption("Use calculated values");
            C->resize(200, C->height());
            C->SetChecked(true);
        }
        // The two pictures are 256 pixels wide, matching the caption image width set below.
        Images->Add(Picture(QColor(0x2a, 0x6a, 0xb0), "SOIC"));
        Images->Add(Picture(QColor(0x3a, 0x8a, 0x50), "QFN"));
        Wizard->SetPageControl(Control);
        Wizard->SetPageCaptions(PageCaptions);
        Wizard->SetPageInstructions(Instructions);
        Wizard->SetCaptionImageWidth(256);
        Wizard->SetCaptionImages(Images);
    }
    Wizard->SetCurrentPage(1);
}

// ---------------------------------------------------------------------------------------------
// Combo boxes, list boxes and scroll bars

void BuildLists(QWidget* W) {
    Heading(W, "Combo boxes", 10, 570);
    // The density list has three items, and index 1 selects "IPC Medium Density".
    auto* Density = Place(new TXPComboBox(W), 10, 592);
    Density->SetStyle(csDropDownList);
    Density->resize(170, Density->height());
    for (const char* S : {"IPC Low Density", "IPC Medium Density", "IPC High Density"})
        Density->Items().Add(S);
    Density->SetItemIndex(1);
    auto* Layer = Place(new TXPComboBox(W), 190, 592);
    Layer->SetStyle(csDropDownList);
    Layer->resize(170, Layer->height());
    // Each layer name carries its number I (1..16) as the item object. No index is set here; the
    // timer below picks one.
    for (int I = 1; I <= 16; ++I) Layer->Items().AddObject(QString("Mechanical %1").arg(I), I);
    auto* Format = Place(new TXPComboBox(W), 10, 622);
    Format->SetStyle(csDropDownList);
    Format->resize(170, Format->height());
    // The format box gets index 0 ("STEP") and is then disabled, so it shows a fixed choice.
    Format->SetItems({"STEP", "Parasolid"});
    Format->SetItemIndex(0);
    Format->setEnabled(false);
    auto* Typed = Place(new TXPComboBox(W), 10, 652);
    Typed->resize(170, Typed->height());
    Typed->SetItems({"0.65mm", "0.5mm", "0.4mm"});
    // This box keeps the default style and gets text equal to its first item. It also shows a
    // second button.
    Typed->SetText("0.65mm");
    Typed->SetShowButton2(true);

    Heading(W, "List boxes", 380, 570);
    // Pin items are indexed from 0. Items 0 and 2 ("Pin 1", "Pin 3") are checked, item 3 ("Pin 4")
    // is grayed, and item 1 ("Pin 2") is both selected and current.
    auto* Checks = Place(new TXPListBox(W), 380, 592);
    Checks->resize(150, 150);
    Checks->SetUseCheckBoxes(true);
    Checks->SetMultiSelect(true);
    for (int I = 1; I <= 14; ++I) Checks->Items().Add(QString("Pin %1").arg(I));
    Checks->SetChecked(0, true);
    Checks->SetChecked(2, true);
    Checks->SetState(3, cbGrayed);
    Checks->SetSelected(1, true);
    Checks->SetItemIndex(1);
    auto* Columns = Place(new TXPListBox(W), 540, 592);
    Columns->resize(200, 150);
    // Thirty rows are spread over two columns. Index 4 makes "Row 5" current.
    Columns->SetColumns(2);
    for (int I = 1; I <= 30; ++I) Columns->Items().Add(QString("Row %1").arg(I));
    Columns->SetItemIndex(4);

    Heading(W, "Scroll bars", 750, 570);
    auto* Vertical = Place(new TCustomXPScrollBar(W), 750, 592);
    Vertical->SetKind(sbVertical);
    Vertical->resize(17, 150);
    Vertical->SetParams(30, 0, 99);
    Vertical->SetPageSize(20);
    auto* Horizontal = Place(new TCustomXPScrollBar(W), 776, 592);
    Horizontal->resize(90, 17);
    Horizontal->SetParams(60, 0, 99);
    Horizontal->SetPageSize(30);
    auto* Off = Place(new TCustomXPScrollBar(W), 776, 620);
    Off->resize(90, 17);
    // The disabled bar gets no params or page size, so it shows its defaults.
    Off->setEnabled(false);

    // The layer list open, as a page shows it.
    QTimer::singleShot(450, Layer, [Layer] {
        // This runs 450 ms after the event loop starts, before the 800 ms screenshot timer in
        // main. Index 2 is "Mechanical 3". Because Layer is the context object, the lambda is
        // dropped if Layer is destroyed first.
        Layer->SetDroppedDown(true);
        Layer->SetItemIndex(2);
    });
}

// ---------------------------------------------------------------------------------------------
// Progress bars, split buttons, directory edits and the tree lists

void BuildBatchControls(QWidget* W, TXPImageList* FileImages) {
    // Everything in this function sits in the third column, starting at x 890. The bars are
    // stacked at 22 pixel steps, with the two vertical bars to the right of the stack.
    const int X = 890;
    Heading(W, "Progress bars", X, 10);
    auto* Chunks = Place(new TXPProgressBar(W), X, 32);
    Chunks->resize(250, 16);
    Chunks->SetPosition(60);
    auto* Smooth = Place(new TXPProgressBar(W), X, 54);
    Smooth->resize(250, 16);
    Smooth->SetSmooth(true);
    Smooth->SetPosition(35);
    auto* Error = Place(new TXPProgressBar(W), X, 76);
    Error->resize(250, 16);
    Error->SetState(pbsError);
    Error->SetPosition(80);
    auto* Custom = Place(new TXPProgressBar(W), X, 98);
    Custom->resize(250, 16);
    Custom->SetLookAndFeel(xlfCustom);
    Custom->SetFrameColor(0x6A240A);
    Custom->SetBarColor(0x6A240A);
    Custom->SetBackgroundColor(clWhite);
    Custom->SetPosition(45);
    auto* Vertical = Place(new TXPProgressBar(W), X + 262, 32);
    Vertical->resize(16, 82);
    Vertical->SetOrientation(pbVertical);
    Vertical->SetPosition(70);
    auto* Off = Place(new TXPProgressBar(W), X + 288, 32);
    Off->resize(16, 82);
    Off->SetOrientation(pbVertical);
    Off->SetPosition(40);
    Off->setEnabled(false);

    Heading(W, "Split buttons", X, 536);
    auto* Template = Place(new TXPSplitButton(W), X, 558);
    Template->resize(130, 25);
    Template->SetCaption("Open Template");
    // One menu, parented to W, serves both split buttons. The Help button is disabled, so its copy
    // of the menu is only shown, not used.
    auto* TemplateMenu = new QMenu(W);
    for (const char* Family : {"SOIC", "SOP", "SOT23", "QFN"}) TemplateMenu->addAction(Family);
    Template->SetDropDownMenu(TemplateMenu);
    auto* Help = Place(new TXPSplitButton(W), X + 140, 558);
    Help->resize(130, 25);
    Help->SetKind(bkHelp);
    Help->SetCaption("Help On");
    Help->SetDropDownMenu(TemplateMenu);
    Help->setEnabled(false);

    Heading(W, "Directory edits", X, 126);
    auto* Output = Place(new TXPDirectoryEdit(W), X, 148);
    Output->resize(300, Output->height());
    Output->SetText("/home/designer/libraries/Output");
    auto* Models = Place(new TXPDirectoryEdit(W), X, 176);
    Models->resize(300, Models->height());
    Models->SetText("/home/designer/libraries/Models");
    Models->setEnabled(false);

    Heading(W, "Tree list grid", X, 210);
    auto* Grid = Place(new TXPTreeList(W), X, 232);
    Grid->resize(390, 140);
    Grid->SetBorderStyle(bsSingle);
    Grid->SetLookAndFeel(lfUltraFlat);
    // The last two columns change kind: the third holds check values, and the fourth picks from
    // the three shapes listed in its Items.
    Grid->CreateColumn("Pad Designator", 90);
    Grid->CreateColumn("Drawing Pin Location", 120);
    Grid->CreateColumn("Pin is trimmed", 80, ckCheck);
    TTreeListColumn* Shape = Grid->CreateColumn("Shape", 90, ckPick);
    Shape->Items = {"Rectangle", "Rounded", "Oval"};
    const char* Places[] = {"Top left", "Bottom left", "Bottom right", "Top right", "Tab"};
    // Texts follow the column order. Only row 1 gets "True" for trimmed, and only row 4 (the "Tab"
    // pad) gets "Rectangle".
    for (int I = 0; I < 5; ++I)
        Grid->Add()->SetTexts(
            {QString::number(I + 1), Places[I], I == 1 ? "True" : "False", I == 4 ? "Rectangle" : "Rounded"});
    Grid->SetFocusedNode(Grid->Items(1));
    Grid->SetFocusedColumn(0);
    Grid->Items(1)->SetSelected(true);
    Grid->Items(2)->SetSelected(true);
    // The column range 0..1 covers "Pad Designator" and "Drawing Pin Location" for the two
    // selected rows.
    Grid->ColumnSelectionFirst = 0;
    Grid->ColumnSelectionLast = 1;

    Heading(W, "Tree list (file list)", X, 382);
    auto* Files = Place(new TTreeList(W), X, 404);
    Files->resize(390, 120);
    Files->SetOptions(aoColumnSizing | aoMultiSelect | aoAutoWidth | aoRowSelect | aoAutoSort);
    Files->SetShowRoot(false);
    Files->SetShowLines(false);
    Files->SetImages(FileImages);
    // Index 0 is the "C" badge, used by the csv rows. Index 1 is the "X" badge, used by the xls
    // rows.
    FileImages->Add(Badge(QColor(0x3a, 0x8a, 0x50), "C"));
    FileImages->Add(Badge(QColor(0x2a, 0x6a, 0xb0), "X"));
    Files->CreateColumn("Package Type", 90);
    Files->CreateColumn("File Name", 290);
    const struct {
        const char* Type;
        const char* Name;
        int Image;
    } Rows[] = {{"SOIC", "examples/csv/soic.csv", 0},
                {"SOP", "examples/csv/sop.csv", 0},
                {"SOIC", "examples/xls/soic.xls", 1},
                {"SOP", "examples/xls/sop.xls", 1}};
    for (const auto& R : Rows) {
        TTreeListNode* Node = Files->Add();
        Node->SetTexts({R.Type, R.Name});
        Node->SetImageIndex(R.Image);
    }
    // Column 1, the file name, is set to sort upward. Items(2) is read after this call.
    Files->Columns(1)->SetSorted(soUp);
    Files->SetFocusedNode(Files->Items(2));
    Files->Items(2)->SetSelected(true);

    // The template menu open, as the batch dialog shows it.
    QTimer::singleShot(250, Template, [Template] {
        // A click on the arrow part, as the user gives it.
        // Without a window manager the window is made active here, so that the button takes the
        // focus its press needs.
        QApplication::setActiveWindow(Template->window());
        // The focus reason is given as a mouse reason, as a real click would give.
        Template->setFocus(Qt::MouseFocusReason);
        // The centre of the arrow part, in button coordinates, is the click point. mapToGlobal
        // gives the matching screen position that the event also carries.
        const QPoint At = Template->GetArrowRect().center();
        // The press and release are delivered synchronously in that order. The press reports the
        // left button as held; the release reports no buttons, since none is down after it. This
        // runs at 250 ms, before the screenshot at 800 ms.
        for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent Event(Type, At, Template->mapToGlobal(At), Qt::LeftButton,
                              Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(Template, &Event);
        }
    });
}

// The window with the popups open above it (a popup is a window of its own).
QPixmap GrabWithPopups(QWidget& Window) {
    // Window.grab paints only the window itself. Open popups are separate top-level windows, so
    // they have to be drawn on top afterwards.
    QPixmap Shot = Window.grab();
    QPainter P(&Shot);
    const QPoint Origin = Window.mapToGlobal(QPoint(0, 0));
    // Each visible popup is drawn at its screen position minus the window's screen origin. For
    // example, a window at (100,50) and a popup at (300,250) put the popup at (200,200) in the
    // shot.
    for (QWidget* Top : QApplication::topLevelWidgets()) {
        if (Top != &Window && Top->isVisible() && Top->windowType() == Qt::Popup)
            P.drawPixmap(Top->geometry().topLeft() - Origin, Top->grab());
    }
    return Shot;
}

}  // namespace

int main(int argc, char** argv) {
    // This runs before QApplication is constructed.
    UseClassicNumberLocale();
    QApplication App(argc, argv);
    QString Screenshot;
    // Each option takes the following argument and skips over it. An option given last, without a
    // value, is ignored. atoi turns a non-numeric --look value into 0.
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--screenshot") == 0 && I + 1 < argc)
            Screenshot = QString::fromLocal8Bit(argv[++I]);
        if (std::strcmp(argv[I], "--look") == 0 && I + 1 < argc) SetXPLookMode(std::atoi(argv[++I]));
    }
    // The 8 point font is set before any control exists, so every widget built below starts from
    // it.
    QFont Font = QApplication::font();
    Font.setPointSize(8);
    QApplication::setFont(Font);

    TCustomForm Window;
    Window.SetCaption("Tessaly controls");
    Window.resize(1300, 780);
    // The image lists are locals of main, so they exist for the whole event loop that App.exec
    // runs.
    TXPImageList Images(256, 80);
    TXPImageList TabImages(16, 16);
    TXPImageList FileImages(16, 16);
    BuildEdits(&Window);
    BuildButtons(&Window);
    BuildChecks(&Window);
    BuildUpDowns(&Window);
    BuildPageControl(&Window, &TabImages);
    BuildWizard(&Window, &Images);
    BuildLists(&Window);
    BuildBatchControls(&Window, &FileImages);
    Window.show();

    if (!Screenshot.isEmpty()) {
        // The 800 ms delay comes after the 250 ms and 450 ms timers, so both popups are already
        // open when the shot is taken. The exit code is 0 on save and 1 on failure. Without
        // --screenshot, the program runs until the window closes.
        QTimer::singleShot(800, &Window, [&] {
            const bool Saved = GrabWithPopups(Window).save(Screenshot);
            if (!Saved) std::fprintf(stderr, "Cannot write %s\n", qPrintable(Screenshot));
            App.exit(Saved ? 0 : 1);
        });
    }
    return App.exec();
}
