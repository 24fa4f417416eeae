#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/FamilyGenerator.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/bqfp/GeneratorController_BQFP.h"
#include "families/common/pages/PageKit.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "families/qfn/FootprintGenerator_QFN.h"
#include "families/qfn/GeneratorController_QFN.h"
#include "families/soic/Definitions_SOIC.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/son/GeneratorController_SON.h"
#include "host/src/HostClient.h"
#include "shell/Form_Tessaly.h"
#include "support/DrawingProbe.h"
#include "support/MessageTexts.h"
#include "support/WizardAndBatch.h"
#include "ui/HighDPI.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"
#include "ui/XPPanels.h"
#include "ui/XPTabs.h"
#include "ui/XPTreeList.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

class WizardFamilyPagesTest : public test::TWizardHostTest {};

std::string MessagesText(const hostimpl::THostClient& Client) {
    std::string Text;
    for (const auto& Line : Client.Messages()->Lines()) Text += Line.ToText() + "\n";
    return Text;
}

// Next through the family's pages from the active one: each page whose preview says the footprint
// cannot be drawn, or that Next cannot leave, with what it says; with Warning, each page's messages
// under its preview too.
std::vector<std::string> RefusingPages(TForm_Tessaly& Form, std::vector<std::string>* Warning = nullptr) {
    std::vector<std::string> Refusing;
    const TWizardFlow& Flow = Form.Flow();
    for (int32_t Page = Flow.ActivePage(); Flow.IsGeneratorPage(Page); Page = Flow.ActivePage()) {
        const auto* Shown = dynamic_cast<const TFamilyPage*>(Flow.Pages()[static_cast<size_t>(Page)].Frame);
        if (Shown != nullptr && Shown->Label_PreviewRefusal != nullptr &&
            !Shown->Label_PreviewRefusal->isHidden())
            Refusing.push_back(Flow.Pages()[static_cast<size_t>(Page)].Caption + ": " +
                               Shown->Label_PreviewRefusal->text().toStdString());
        if (Warning != nullptr && Shown != nullptr && Shown->Label_PreviewMessages != nullptr &&
            !Shown->Label_PreviewMessages->isHidden())
            Warning->push_back(Flow.Pages()[static_cast<size_t>(Page)].Caption + ": " +
                               Shown->Label_PreviewMessages->text().toStdString());
        Form.Wizard()->GoForward();
        if (Flow.ActivePage() == Page) {
            Refusing.push_back(Flow.Pages()[static_cast<size_t>(Page)].Caption + ": Next refused");
            break;
        }
    }
    return Refusing;
}

// Next from the family's first page up to the page that has the edit Name: that page, or null.
TFamilyPage* NextToPageWith(TForm_Tessaly& Form, const char* Name) {
    for (int32_t Shown = Form.Flow().ActivePage(); Form.Flow().IsGeneratorPage(Shown);) {
        auto* Frame = dynamic_cast<TFamilyPage*>(Form.Flow().Pages()[static_cast<size_t>(Shown)].Frame);
        if (Frame != nullptr && Frame->findChild<TXPEdit*>(Name) != nullptr) return Frame;
        Form.Wizard()->GoForward();
        if (Form.Flow().ActivePage() == Shown) break;
        Shown = Form.Flow().ActivePage();
    }
    return nullptr;
}

// Catches a family whose start values cannot be finished (a refusal met only at Finish, or a page
// that refuses them on the way), or that a page warns of although they make a sound footprint:
// each of the wizard's families, walked through every page with the values it starts with, writes
// its footprint; only Chip Array's, whose lands reach past its courtyard, are warned of.
TEST_F(WizardFamilyPagesTest, EveryFamilyFinishesWithItsStartValues) {
    size_t Families = 0;
    std::set<std::string> Warned;
    for (int Row = 0;; ++Row) {
        const std::string Target = Folder.File("family" + std::to_string(Row));
        TForm_Tessaly Form(Target, false, true);
        QTreeWidget* List = Form.FamilyList();
        if (Row >= List->topLevelItemCount()) break;
        ++Families;
        List->setCurrentItem(List->topLevelItem(Row));
        const std::string Name = List->topLevelItem(Row)->text(0).toStdString();
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
        ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage())) << Name;
        std::vector<std::string> Warning;
        EXPECT_EQ(RefusingPages(Form, &Warning), std::vector<std::string>{}) << Name;
        if (!Warning.empty()) Warned.insert(Name);
        if (Name != "Chip Array") {
            EXPECT_EQ(Warning, std::vector<std::string>{}) << Name;
        }
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_TRUE(Form.Flow().FootprintWritten()) << Name << ": " << MessagesText(*Client);
        const std::string Footprint = Form.Flow().SelectedGenerator()->Footprint();
        const auto Library = GetPcbServer()->GetPCBLibraryByPath(Target + ".PcbLib");
        EXPECT_TRUE(Library && Library->GetComponentByName(Footprint)) << Name << " " << Footprint;
    }
    EXPECT_EQ(Families, 30u);
    EXPECT_EQ(Warned, std::set<std::string>{"Chip Array"});
}

// What is wrong with the controls of Parent and of the groups in it: two visible controls side by
// side that overlap, a radio group with none or more than one checked. The preview's panel is the
// host's drawing with the page's words laid over it, and is left out.
void LayoutFaults(QWidget* Parent, QWidget* Page, const std::string& Where,
                  std::vector<std::string>& Faults) {
    std::vector<QWidget*> Shown;
    for (QObject* Object : Parent->children())
        if (auto* Control = qobject_cast<QWidget*>(Object);
            Control && !Control->isWindow() && Control->isVisibleTo(Page))
            Shown.push_back(Control);
    const auto Name = [](const QWidget* Control) {
        const QString Caption = Control->property("caption").toString();
        const QRect R = Control->geometry();
        return (Control->objectName().isEmpty() ? QString(typeid(*Control).name()) : Control->objectName()) +
               (Caption.isEmpty() ? QString() : " \"" + Caption + "\"") +
               QString(" (%1,%2 %3x%4)").arg(R.x()).arg(R.y()).arg(R.width()).arg(R.height());
    };
    // What a control draws on: a label its text (a label may be higher than its lines), a frame
    // drawn round controls the whole of it.
    const auto Inked = [](const QWidget* Control) {
        if (const auto* Label = dynamic_cast<const TXPLabel*>(Control)) {
            const QRect Text =
                QFontMetrics(Label->font())
                    .boundingRect(QRect(0, 0, Label->width(), 100000),
                                  Label->GetWordWrap() ? Qt::TextWordWrap : 0, Label->GetCaption());
            return QRect(Label->pos(), Text.size()).intersected(Label->geometry());
        }
        return Control->geometry();
    };
    const auto Round = [](const QWidget* Frame, const QWidget* Other) {
        return typeid(*Frame) == typeid(QFrame) && Frame->geometry().contains(Other->geometry());
    };
    for (size_t I = 0; I < Shown.size(); ++I)
        for (size_t J = I + 1; J < Shown.size(); ++J)
            if (Inked(Shown[I]).intersects(Inked(Shown[J])) && !Round(Shown[I], Shown[J]) &&
                !Round(Shown[J], Shown[I]))
                Faults.push_back(Where + ": " + Name(Shown[I]).toStdString() + " overlaps " +
                                 Name(Shown[J]).toStdString());
    std::map<std::pair<bool, int>, std::pair<int, int>> Groups;  // (Qt's, group) -> buttons, checked
    for (QWidget* Control : Shown) {
        if (auto* Ours = dynamic_cast<TXPRadioButton*>(Control)) {
            auto& Group = Groups[{false, Ours->GetGroupIndex()}];
            ++Group.first;
            Group.second += Ours->GetChecked();
        } else if (auto* Qts = qobject_cast<QRadioButton*>(Control)) {
            auto& Group = Groups[{true, 0}];
            ++Group.first;
            Group.second += Qts->isChecked();
        }
    }
    for (const auto& [Key, Count] : Groups)
        if (Count.second != 1)
            Faults.push_back(Where + ": a group of " + std::to_string(Count.first) + " radio buttons with " +
                             std::to_string(Count.second) + " checked");
    for (QWidget* Control : Shown)
        if (dynamic_cast<TXPGroupBox*>(Control) != nullptr || typeid(*Control) == typeid(QWidget) ||
            (dynamic_cast<TXPExtPanel*>(Control) != nullptr && Control->objectName() != "Panel_Preview"))
            LayoutFaults(Control, Page, Where, Faults);
}

// How many of the family's pages Next shows from its first, as its values stand (a family skips a
// page its values leave empty).
size_t PagesShown(TFootprintGenerator* Generator) {
    if (Generator == nullptr) return 0;
    const int32_t Count = Generator->GetFrameCount();
    size_t Shown = 0;
    for (int32_t Page = 0; Page >= 0 && Page < Count && Shown <= static_cast<size_t>(Count);
         Page = Generator->GetNewPageIndex(Page + 1, Page))
        ++Shown;
    return Shown;
}

// Catches controls of a page drawn over one another (radio buttons moved to the places they were
// designed at while the page was scaled to the font) and a radio group showing no choice: every
// page of every family, as the wizard shows it, at the font it was designed for and larger ones.
TEST_F(WizardFamilyPagesTest, NoControlsOverlapAndEachRadioGroupHasOneChecked) {
    // The pages scale to the form's font, as in the plug-in.
    InstallCoreScalingHook();
    const QFont Original = QApplication::font();
    std::vector<std::string> Faults;
    size_t VisitedPages = 0, FamilyPages = 0;
    for (const int Pixels : {11, 0}) {
        QFont Font = Original;
        if (Pixels > 0) Font.setPixelSize(Pixels);
        QApplication::setFont(Font);
        TForm_Tessaly Form("", false, false);
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, test::cGuard));
        const std::string AtFont = "at " + std::to_string(QFontMetrics(Form.font()).height()) + " px";
        QTreeWidget* List = Form.FamilyList();
        EXPECT_EQ(static_cast<size_t>(List->topLevelItemCount()), Form.Flow().Generators().size());
        for (int Row = 0; Row < List->topLevelItemCount(); ++Row) {
            while (Form.Flow().ActivePage() > 1) Form.Wizard()->GoBack();
            if (Form.Flow().ActivePage() < 1) Form.Wizard()->GoForward();
            List->setCurrentItem(List->topLevelItem(Row));
            const std::string Family = List->topLevelItem(Row)->text(0).toStdString();
            std::set<int32_t> Visited;
            for (Form.Wizard()->GoForward(); Form.Flow().IsGeneratorPage(Form.Flow().ActivePage());) {
                const int32_t Page = Form.Flow().ActivePage();
                Visited.insert(Page);
                auto* Frame = static_cast<QWidget*>(Form.Flow().Pages()[static_cast<size_t>(Page)].Frame);
                LayoutFaults(
                    Frame, Frame,
                    Family + " " + Form.Flow().Pages()[static_cast<size_t>(Page)].Caption + " " + AtFont,
                    Faults);
                Form.Wizard()->GoForward();
                if (Form.Flow().ActivePage() == Page) break;
            }
            // A walk that stops early, or never reaches the family's pages, checks nothing.
            const size_t Pages = PagesShown(Form.Flow().SelectedGenerator());
            if (Visited.size() < Pages)
                Faults.push_back(Family + " " + AtFont + ": " + std::to_string(Visited.size()) + " of " +
                                 std::to_string(Pages) + " pages visited");
            VisitedPages += Visited.size();
            FamilyPages += Pages;
        }
    }
    QApplication::setFont(Original);
    RemoveCoreScalingHook();
    std::string Listed;
    for (const std::string& Line : Faults) Listed += Line + "\n";
    EXPECT_TRUE(Faults.empty()) << Listed;
    EXPECT_GT(FamilyPages, 0u);
    EXPECT_EQ(VisitedPages, FamilyPages);
}

// The family's pages by their captions, and their controls by theirs.
struct TCaptioned {
    std::map<std::string, TFamilyPage*> Pages;
    std::map<std::pair<TFamilyPage*, QString>, QWidget*> Controls;
};

TCaptioned CaptionsOf(TFootprintGenerator& Generator) {
    TCaptioned Found;
    for (int32_t I = 0; I < Generator.GetFrameCount(); ++I) {
        auto* Page = dynamic_cast<TFamilyPage*>(Generator.GetFrameInformation(I).Frame);
        if (Page == nullptr) continue;
        Found.Pages[Generator.GetFrameInformation(I).Caption] = Page;
        for (QWidget* Control : Page->findChildren<QWidget*>())
            if (const QString Caption = Control->property("caption").toString(); !Caption.isEmpty())
                Found.Controls.emplace(std::pair(Page, Caption), Control);
    }
    return Found;
}

// What is wrong with a field a page's message names (Field: its caption, its page when another,
// or a name): "" when it is a control of the family's pages, and for the field of "Invalid quantity
// V in field ..." one that shows V.
std::string FieldNameFault(const TCaptioned& Captioned, TFamilyPage* Page, const TXPEdit* Typed,
                           const QString& TypedValue, const QString& Line,
                           const QRegularExpressionMatch& Field) {
    if (Field.captured(1).isEmpty()) return "a name of the records";
    TFamilyPage* On = Page;
    if (!Field.captured(2).isEmpty()) {
        const auto Found = Captioned.Pages.find(Field.captured(2).toStdString());
        if (Found == Captioned.Pages.end()) return "no such page";
        On = Found->second;
    }
    const auto Control = Captioned.Controls.find({On, Field.captured(1)});
    if (Control == Captioned.Controls.end()) return "no such caption";
    static const QRegularExpression Quantity(R"re(Invalid quantity (\S+) in field )re");
    const QRegularExpressionMatch Value = Quantity.match(Line);
    auto* Edit = qobject_cast<TXPEdit*>(Control->second);
    bool Number = false;
    const double Refused = Value.hasMatch() ? Value.captured(1).toDouble(&Number) : 0;
    if (!Number || Edit == nullptr || Value.capturedEnd() != Field.capturedStart(1) - 1) return {};
    // The edit typed into shows what was typed, whatever the page would show once written again.
    if (Edit != Typed) On->SetState_Controls();
    QString Text = Edit == Typed ? TypedValue : Edit->Text();
    if (Text.endsWith("mm")) Text.chop(2);
    const double Shown = Text.toDouble();
    return std::abs(Shown - Refused) <= 1e-6 * std::max(1.0, std::abs(Refused))
               ? std::string()
               : "a control showing " + Edit->Text().toStdString();
}

// Catches a page that tells the user of a field by its name in the records or the package lists
// ("in field PitchD", "in field PEref"), or by the caption of another value: every edit of every
// family's pages is given values the checks refuse, and each field the page's messages name must be
// a control of the family's pages that shows the value refused.
TEST_F(WizardFamilyPagesTest, PagesNameFieldsByTheirCaptions) {
    TForm_Tessaly Form("", false, false);
    // A field: its caption and the page that shows it when that is another, or a name.
    const QRegularExpression Named(
        R"re(\bfields? (?:"([^"]*)"(?: of the page "([^"]*)")?|([A-Za-z_][A-Za-z0-9_]*)))re");
    const QRegularExpression More(
        R"re(\G(?:, | and )(?:"([^"]*)"(?: of the page "([^"]*)")?|([A-Za-z_][A-Za-z0-9_]*)))re");
    std::vector<std::string> Faults;
    size_t Lines = 0;
    for (const auto& Generator : Form.Flow().Generators()) {
        auto* Family = Generator->AsFamilyGenerator();
        ASSERT_NE(Family, nullptr);
        const TCaptioned Captioned = CaptionsOf(*Generator);
        for (int32_t I = 0; I < Generator->GetFrameCount(); ++I) {
            auto* Page = dynamic_cast<TFamilyPage*>(Generator->GetFrameInformation(I).Frame);
            if (Page == nullptr || Page->Label_PreviewRefusal == nullptr) continue;
            for (TXPEdit* Edit : Page->findChildren<TXPEdit*>()) {
                Family->ResetToStartValues();
                Page->SetState_Controls();
                // Lengths past what the host takes; counts past their ranges, but not so far that
                // a page lists that many pins.
                const bool Length = Edit->Text().endsWith("mm");
                for (const char* Value : {"-1", "0", Length ? "9999" : "999"}) {
                    Family->ResetToStartValues();
                    Family->ForgetReplacedValues();
                    Page->SetState_Controls();
                    const QString Kept = Edit->Text();
                    Edit->SetText(Value);
                    Page->GetState_Controls();
                    Page->DrawModel();
                    QStringList Said;
                    if (!Page->Label_PreviewMessages->isHidden())
                        Said += Page->Label_PreviewMessages->text().split('\n');
                    if (!Page->Label_PreviewRefusal->isHidden())
                        Said += Page->Label_PreviewRefusal->text().split('\n');
                    for (const QString& Line : Said) {
                        ++Lines;
                        for (auto Found = Named.globalMatch(Line); Found.hasNext();) {
                            QRegularExpressionMatch Field = Found.next();
                            // The first field of a list, then each after ", " or " and ".
                            for (qsizetype At = Field.capturedEnd();;) {
                                const std::string Fault =
                                    FieldNameFault(Captioned, Page, Edit, Value, Line, Field);
                                if (!Fault.empty())
                                    Faults.push_back(Generator->GetGeneratorName() + " " +
                                                     Edit->objectName().toStdString() + "=" + Value + ": " +
                                                     Line.toStdString() + " (" + Fault + ")");
                                Field = More.match(Line, At);
                                if (!Field.hasMatch()) break;
                                At = Field.capturedEnd();
                            }
                        }
                    }
                    Edit->SetText(Kept);
                    Page->GetState_Controls();
                }
            }
        }
        Family->ResetToStartValues();
        Family->ForgetReplacedValues();
    }
    EXPECT_GT(Lines, 0u);
    std::string Listed;
    for (const std::string& Line : Faults) Listed += Line + "\n";
    EXPECT_TRUE(Faults.empty()) << Listed;
}

// The reasons a warning box of a page that does not read gives, one a line; none for another text.
QStringList BoxReasons(const std::string& Box) {
    const std::string Head = std::string(cInvalidPageText) + "\n\n";
    if (!Box.starts_with(Head)) return {};
    return QString::fromStdString(Box.substr(Head.size())).split('\n');
}

// The reasons the preview gives for drawing no footprint, one a line; none while it draws one.
// The captions of the fields a page's message names, without the pages they are on.
std::set<std::string> FieldsNamed(const std::string& Message) {
    std::set<std::string> Fields;
    const size_t Start = Message.find("(fields ");
    if (Start == std::string::npos) return Fields;
    const std::string List = Message.substr(Start);
    for (size_t At = List.find('"'); At != std::string::npos; At = List.find('"', At)) {
        const size_t End = List.find('"', At + 1);
        if (End == std::string::npos) break;
        // A page's own name follows "of the page ".
        if (At < 12 || List.compare(At - 12, 12, "of the page ") != 0)
            Fields.insert(List.substr(At + 1, End - At - 1));
        At = End + 1;
    }
    return Fields;
}

QStringList PreviewReasons(const TFamilyPage& Page) {
    if (Page.Label_PreviewRefusal->isHidden()) return {};
    QStringList Lines = Page.Label_PreviewRefusal->text().split('\n');
    Lines.removeFirst();                            // "The footprint cannot be drawn:"
    for (QString& Line : Lines) Line.remove(0, 2);  // the bullet
    return Lines;
}

// Catches the warning box of Next or Finish naming a field by its name in the records ("in field
// PinCount", "fields E2max and Emin") while the preview beside it names it by its caption: values
// that read but do not fit, typed into a page of the families' kinds, give one text in the box of
// Next, in the box of Finish and in the preview, naming the field typed into by its caption; a
// second fault behind the first (lands that overlap, behind a refused range) is named with it.
TEST_F(WizardFamilyPagesTest, TheBoxSaysWhatThePreviewSays) {
    // Edits of one page and their texts; the first is the field the box must name.
    using TTyped = std::vector<std::pair<const char*, const char*>>;
    struct TCase {
        const char* Family;
        TTyped Typed;
        // A further fault the box must name with it.
        const char* AlsoNamed = nullptr;
    };
    // The range upside down and the leads wider than their pitch.
    const TTyped Overlap = {{"ecLmin", "0.5"}, {"ecLmax", "0.3"},   {"ecBmin", "0.2"},
                            {"ecBmax", "0.6"}, {"ecPitchE", "0.5"}, {"ecPitchD", "0.5"}};
    // The count first: it stops the chain before the range is read, and the box names it.
    TTyped OverlapAndCount = {{"edNEref", "-3"}};
    OverlapAndCount.insert(OverlapAndCount.end(), Overlap.begin(), Overlap.end());
    const char* OverlapNamed =
        "Its lands \"1\" and \"2\" overlap on the top layer (fields \"Lead Width Range (B), minimum\", "
        "\"Lead Width Range (B), maximum\"";
    const TCase Cases[] = {
        {"SOIC", {{"edN", "0"}}},
        {"BGA", {{"edColumns", "999"}}},
        {"QFN", {{"ecPitchE", "0"}}},
        {"QFN", {{"ecPitchD", "0"}}},
        {"QFN", {{"ecD2max", "5"}, {"ecD2min", "5"}}},
        // Both at once.
        {"QFN", Overlap, OverlapNamed},
        // With a third fault, a pin count below zero, which stops the chain before it makes lands.
        {"QFN", OverlapAndCount, OverlapNamed},
        {"PQFN", {{"ecE2max", "5"}, {"ecE2min", "5"}}},
        {"SON", {{"ecPitchE", "0"}}},
        {"PQFP", {{"edNEref", "0"}}},
        {"SOT23", {{"ecPitch", "0"}}},
        {"CHIP", {{"ecWmin", "9"}}},
    };
    const QRegularExpression RecordName(R"re(\bfields? [A-Za-z_])re");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Family) + " " + Case.Typed[0].first);
        TForm_Tessaly Form(Folder.File(std::string("box-") + Case.Family), false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, Case.Family);
        ASSERT_NE(Generator, nullptr);
        TFamilyPage* Page = NextToPageWith(Form, Case.Typed[0].first);
        ASSERT_NE(Page, nullptr);
        const int32_t Shown = Form.Flow().ActivePage();
        QString Caption;
        for (const auto& [Name, Value] : Case.Typed) {
            auto* Edit = Page->findChild<TXPEdit*>(Name);
            ASSERT_NE(Edit, nullptr) << Name;
            if (Caption.isEmpty()) Caption = FieldCaption(Edit);
            Edit->SetText(Value);
        }
        const size_t Before = Client->Messages()->Lines().size();
        Form.Wizard()->GoForward();
        ASSERT_EQ(Form.Flow().ActivePage(), Shown);
        ASSERT_EQ(Client->Messages()->Lines().size(), Before + 1);
        const std::string NextBox = Client->Messages()->Lines().back().MessageText;
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_FALSE(Form.Flow().FootprintWritten());
        ASSERT_EQ(Client->Messages()->Lines().size(), Before + 2);
        const std::string FinishBox = Client->Messages()->Lines().back().MessageText;

        const QStringList Reasons = BoxReasons(NextBox);
        EXPECT_FALSE(Reasons.isEmpty()) << NextBox;
        EXPECT_EQ(Reasons.join('\n').toStdString(), PreviewReasons(*Page).join('\n').toStdString());
        EXPECT_EQ(FinishBox, NextBox);
        EXPECT_TRUE(QString::fromStdString(NextBox).contains("\"" + Caption + "\"")) << NextBox;
        if (Case.AlsoNamed != nullptr) {
            EXPECT_NE(NextBox.find(Case.AlsoNamed), std::string::npos) << NextBox;
        }
        for (const QString& Reason : Reasons)
            EXPECT_FALSE(Reason.contains(RecordName)) << Reason.toStdString();
    }
}

// Catches a count typed on a page that the page does not go on with as its family reads it: a lead
// count Next takes as typed where the pattern places only some (leaving the field for Next fits
// it), a total below zero refused, a whole number in hexadecimal refused where a list reads it.
// The page goes on with the count it shows.
TEST_F(WizardFamilyPagesTest, TypedCountsGoOnAsTheFamilyReadsThem) {
    struct TCase {
        const char* Family;
        const char* Edit;
        const char* Typed;
        const char* Shown;
    };
    const TCase Cases[] = {
        {"CFP", "edNref", "13", "12"},      {"BQFP", "edNref", "13", "12"},
        {"QFN-2ROW", "ecNref", "-5", "32"}, {"CFP", "edNref", "0x10", "16"},
        {"SOIC", "edN", "$10", "16"},       {"Chip Array", "ecPinCount", "0x10", "16"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Family) + " " + Case.Typed);
        TForm_Tessaly Form(Folder.File(std::string("count-") + Case.Family), false, true);
        ASSERT_NE(test::OpenFamily(Form, Case.Family), nullptr);
        TFamilyPage* Page = NextToPageWith(Form, Case.Edit);
        ASSERT_NE(Page, nullptr);
        const int32_t Shown = Form.Flow().ActivePage();
        auto* Edit = Page->findChild<TXPEdit*>(Case.Edit);
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, Case.Typed);
        // A click on Next takes the focus first.
        Form.Wizard()->Button_Next->setFocus(Qt::MouseFocusReason);
        Form.Wizard()->GoForward();
        EXPECT_EQ(Form.Flow().ActivePage(), Shown + 1) << Page->InvalidReason();
        Page->SetState_Controls();
        EXPECT_EQ(Edit->Text(), Case.Shown);
    }
}

// Catches a count box that reads a whole number otherwise than the lists do (a blank, a sign and a
// hexadecimal prefix together), or that refuses one too large for 32 bits as no whole number, or
// without what the box takes: a count box of each kind of page, typed and left for Next.
TEST_F(WizardFamilyPagesTest, EveryCountBoxReadsWholeNumbersAsTheListsDo) {
    struct TCase {
        const char* Family;
        const char* Edit;
        const char* Takes;  // as the checks say it of a count in range no more
        const char* Shown;  // " +x10" read and shown as the page goes on with it; none: not tried
    };
    // The wizard keeps what each form read for the next: the ball count first, on the 9 x 9 grid.
    const TCase Cases[] = {
        {"BGA", "edNp", "a whole number from 1 to 81 is accepted", "16"},
        {"BGA", "edRows", "a whole number from 1 to 200 is accepted", "16"},
        {"LGA", "edColumns", "a whole number from 1 to 200 is accepted", "16"},
        {"SOIC", "edN", "a whole number from 1 to 1000 is accepted", "16"},
        {"SOT223", "edNref", "a whole number from 1 to 1000 is accepted", "16"},
        {"DPAK", "ecNref", "a whole number from 1 to 101 is accepted", "16"},
        {"CQFP", "edNref", "a multiple of 4 from 4 to 2000 is accepted", "16"},
        {"PQFP", "edNEref", "a whole number from 1 to 500 is accepted", "16"},
        {"QFN-2ROW", "ecNref", "a multiple of 8 from 32 to 3968 is accepted", "32"},
        {"QFN", "edNEref", "a whole number from 0 to 500 is accepted", "16"},
        {"SON", "ecCount", "a whole number from 2 to 1000 is accepted", "16"},
        // No check bounds it but the page's reading.
        {"SON", "eFillCountE", "a whole number from -2147483648 to 2147483647 is accepted", nullptr},
    };
    for (const TCase& Case : Cases) {
        for (const char* Typed : {"3000000000", " +x10"}) {
            if (Typed[0] == ' ' && Case.Shown == nullptr) continue;
            SCOPED_TRACE(std::string(Case.Family) + " " + Case.Edit + " \"" + Typed + "\"");
            TForm_Tessaly Form(Folder.File(std::string("whole-") + Case.Family), false, true);
            ASSERT_NE(test::OpenFamily(Form, Case.Family), nullptr);
            TFamilyPage* Page = NextToPageWith(Form, Case.Edit);
            ASSERT_NE(Page, nullptr);
            const int32_t Shown = Form.Flow().ActivePage();
            auto* Edit = Page->findChild<TXPEdit*>(Case.Edit);
            Edit->SetText(Typed);
            const size_t Before = Client->Messages()->Lines().size();
            Form.Wizard()->GoForward();
            if (Typed[0] == ' ') {
                EXPECT_EQ(Form.Flow().ActivePage(), Shown + 1) << Page->InvalidReason();
                Page->SetState_Controls();
                EXPECT_EQ(Edit->Text().toStdString(), Case.Shown);
                continue;
            }
            EXPECT_EQ(Form.Flow().ActivePage(), Shown);
            ASSERT_EQ(Client->Messages()->Lines().size(), Before + 1);
            EXPECT_EQ(Client->Messages()->Lines().back().MessageText,
                      InvalidPageMessage(FieldCaption(Edit).toStdString() +
                                         ": \"3000000000\" is too large: " + Case.Takes));
        }
    }
}

// Catches lands past the courtyard shown in the preview without a word until Finish, and a field
// named twice in that word: the chip array's start values (a land pitch wider than its body) are
// told on its first page, with the page's fields to look at; the flat pack's body length, which
// gives its minimum as well, is named once.
TEST_F(WizardFamilyPagesTest, LandsPastTheCourtyardAreToldWithThePreview) {
    const struct {
        const char* Family;
        const char* Edit;  // typed into on the first page, when not null
        const char* Typed;
        const char* Told;
    } Cases[] = {
        {"Chip Array", nullptr, nullptr,
         "\u2022 The footprint is written, but its lands \"1\", \"4\", \"5\" and \"8\" reach past its "
         "courtyard (field \"Body Span Range (D), maximum\")"},
        {"CFP", "ecDmax", "2",
         "\u2022 The footprint is written, but its lands \"1\", \"2\", \"4\", \"5\", \"6\", \"7\", \"9\" and "
         "\"10\" reach past its courtyard (field \"Maximum Body Length (D)\")"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Family);
        TForm_Tessaly Form("", false, false);
        Form.FamilyList()->setCurrentItem(
            Form.FamilyList()->findItems(Case.Family, Qt::MatchExactly).value(0));
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
        auto* Page = dynamic_cast<TFamilyPage*>(
            Form.Flow().Pages()[static_cast<size_t>(Form.Flow().ActivePage())].Frame);
        ASSERT_NE(Page, nullptr);
        if (Case.Edit != nullptr) {
            auto* Edit = Page->findChild<TXPEdit*>(Case.Edit);
            ASSERT_NE(Edit, nullptr);
            Edit->SetText(Case.Typed);
            EXPECT_TRUE(Page->ValidatePage());
        }
        EXPECT_FALSE(Page->Label_PreviewMessages->isHidden());
        EXPECT_EQ(Page->Label_PreviewMessages->text().toStdString(), Case.Told);
        EXPECT_TRUE(Page->Label_PreviewRefusal->isHidden());
    }
}

// Catches the reason a family starts from its start values told only to the Messages panel: values
// an earlier run stored that the checks refuse are named on the family's first page, in its words,
// until the user goes on.
TEST_F(WizardFamilyPagesTest, StoredValuesRefusedAreToldOnTheFirstPage) {
    const auto Qfn = [](TForm_Tessaly& Form) {
        for (const auto& Generator : Form.Flow().Generators())
            if (Generator->GetGeneratorName() == "QFN")
                return dynamic_cast<TFootprintGenerator_QFN*>(Generator.get());
        return static_cast<TFootprintGenerator_QFN*>(nullptr);
    };
    {
        TForm_Tessaly Cancelled("", false, false);
        TFootprintGenerator_QFN* Gen = Qfn(Cancelled);
        ASSERT_NE(Gen, nullptr);
        Gen->PackageDef()->Emin = 50;
        Gen->CalculateEverything();
        ASSERT_TRUE(Gen->CalculationRefused());
    }
    TForm_Tessaly Form("", false, false);
    ASSERT_NE(Qfn(Form), nullptr);
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("QFN", Qt::MatchExactly).value(0));
    Form.Wizard()->GoForward();
    Form.Wizard()->GoForward();
    const auto Shown = [&] {
        const auto* Page = dynamic_cast<const TFamilyPage*>(
            Form.Flow().Pages()[static_cast<size_t>(Form.Flow().ActivePage())].Frame);
        return Page != nullptr && !Page->Label_PreviewMessages->isHidden()
                   ? Page->Label_PreviewMessages->text()
                   : QString();
    };
    EXPECT_EQ(
        Shown(),
        "\u2022 The stored QFN values fail the checks, so QFN starts from its start values:\n\u2022 Invalid "
        "range in fields \"Body Span Range (E), minimum\" and \"Body Span Range (E), maximum\": the minimum "
        "50 is above the maximum 4.15")
        << Shown().toStdString();
    Form.Wizard()->GoForward();
    Form.Wizard()->GoBack();
    EXPECT_EQ(Shown(), "") << Shown().toStdString();
}

// The page the wizard shows, as a family page; null on another page.
TFamilyPage* ShownPage(TForm_Tessaly& Form) {
    const TWizardFlow& Flow = Form.Flow();
    return Flow.IsGeneratorPage(Flow.ActivePage())
               ? dynamic_cast<TFamilyPage*>(Flow.Pages()[static_cast<size_t>(Flow.ActivePage())].Frame)
               : nullptr;
}

// Catches the reason a family starts from its start values said on the console alone, and a first
// page that goes on refusing the values replaced: the flat pack left with every pin absent starts
// from its start values and says so in a box (on the Messages panel, with nobody to see one) when
// it is chosen, and only then, once, naming the field by its caption; its first page draws the
// footprint of the start values, and Finish writes it.
TEST_F(WizardFamilyPagesTest, StoredValuesRefusedAreSaidInABoxWhenTheFamilyIsChosen) {
    {
        TForm_Tessaly Cancelled("", false, false);
        ASSERT_NE(test::OpenFamily(Cancelled, "CFP"), nullptr);
        TFamilyPage* Page = ShownPage(Cancelled);
        ASSERT_NE(Page, nullptr);
        test::TypeInto(Page->findChild<TXPEdit*>("ecAbsentPins"), "1,2,3,4,5,6,7,8,9,10");
        ASSERT_FALSE(PreviewReasons(*Page).isEmpty());
    }
    const auto& Lines = Client->Messages()->Lines();
    const size_t Before = Lines.size();
    const std::string Target = Folder.File("cfp");
    TForm_Tessaly Form(Target, false, true);
    EXPECT_EQ(Lines.size(), Before);
    TFootprintGenerator* Generator = test::OpenFamily(Form, "CFP");
    ASSERT_NE(Generator, nullptr);
    ASSERT_EQ(Lines.size(), Before + 1);
    EXPECT_EQ(
        Lines.back().MessageText,
        "The stored CFP values fail the checks (Invalid quantity 1,2,3,4,5,6,7,8,9,10 in field \"Absent "
        "Pins\" of the page \"CFP Package Overall Dimensions\": it leaves out every pin of the 10-pin "
        "package: a list that leaves at least one is accepted), so CFP starts from its start values");
    TFamilyPage* Page = ShownPage(Form);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(PreviewReasons(*Page), QStringList{});
    EXPECT_EQ(Page->findChild<TXPEdit*>("ecAbsentPins")->Text(), "");
    Form.Wizard()->GoBack();
    Form.Wizard()->GoForward();
    EXPECT_EQ(Lines.size(), Before + 1);
    Form.Wizard()->OnFinishClick(Form.Wizard());
    EXPECT_TRUE(Form.Flow().FootprintWritten()) << MessagesText(*Client);
    EXPECT_TRUE(Generator->Footprint().ends_with("-10N")) << Generator->Footprint();
}

// Catches a page held by values its chain calculated from an entry since mended (a heel spacing
// of 7986.83 from a width of 4000, stored beyond the host's reach and refused before the chain
// could calculate it again), and such a value told with the noise of its binary digits
// ("7996.35004003152"): typed back, the page reads, Back and Next pass it, and Finish writes.
TEST_F(WizardFamilyPagesTest, ValuesCalculatedFromAMendedEntryHoldNoPage) {
    using TTyped = std::vector<std::pair<const char*, const char*>>;
    const struct {
        const char* Family;
        TTyped Refused, Mended;
    } Cases[] = {
        {"SOIC", {{"ecHmin", "4000"}}, {{"ecHmin", "9.97"}}},
        {"QFN", {{"ecDmin", "4001"}, {"ecDmax", "4000"}}, {{"ecDmin", "3.85"}, {"ecDmax", "4.15"}}},
    };
    const QRegularExpression Noise(R"(\d\.\d{5,})");
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Family);
        TForm_Tessaly Form(Folder.File(std::string("mended-") + Case.Family), false, true);
        ASSERT_NE(test::OpenFamily(Form, Case.Family), nullptr);
        TFamilyPage* Page = ShownPage(Form);
        ASSERT_NE(Page, nullptr);
        const int32_t Shown = Form.Flow().ActivePage();
        const auto Type = [&](const TTyped& Typed) {
            for (const auto& [Name, Value] : Typed) test::TypeInto(Page->findChild<TXPEdit*>(Name), Value);
        };
        Type(Case.Refused);
        // QFN's outline page lets refused values pass to the pin page, which holds the user.
        Form.Wizard()->GoForward();
        if (Form.Flow().ActivePage() != Shown) Form.Wizard()->GoForward();
        while (Form.Flow().ActivePage() > Shown) Form.Wizard()->GoBack();
        ASSERT_EQ(Form.Flow().ActivePage(), Shown);
        for (const auto& Line : Client->Messages()->Lines())
            EXPECT_FALSE(QString::fromStdString(Line.MessageText).contains(Noise)) << Line.MessageText;
        Type(Case.Mended);
        EXPECT_EQ(PreviewReasons(*Page).join('\n').toStdString(), "");
        Form.Wizard()->GoForward();
        EXPECT_EQ(Form.Flow().ActivePage(), Shown + 1);
        Form.Wizard()->GoBack();
        Form.Wizard()->GoForward();
        EXPECT_EQ(Form.Flow().ActivePage(), Shown + 1);
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_TRUE(Form.Flow().FootprintWritten()) << MessagesText(*Client);
    }
}

// A modeler that answers every model asked for, and counts them; it writes no file.
class TCountingModeler : public host::IStepModeler {
public:
    bool IsAvailable() override { return true; }
    bool CreateStepModel(const std::string&, const std::string&, const std::string&) override {
        ++Asked;
        return true;
    }
    int Asked = 0;
};

class TCountingModelerClient : public hostimpl::THostClient {
public:
    using THostClient::THostClient;
    host::HostRef<host::IStepModeler> GetStepModeler() override {
        return host::HostRef<host::IStepModeler>(Modeler);
    }
    std::shared_ptr<TCountingModeler> Modeler = std::make_shared<TCountingModeler>();
};

// Catches the check of a refused page's lands drawing the whole footprint with its STEP model (a
// model of the refused values made, and left in the temporary folder; the model of the
// footprint's name removed when the modeler fails; its failures on the Messages panel; a model for
// each entry): with the preview's model on, Tab, Next and Finish on a page refused for implausible
// values ask the modeler for nothing.
TEST_F(WizardFamilyPagesTest, TheCheckOfARefusedPageAsksForNoModel) {
    struct TTemporaryFolder {
        std::string Before;
        explicit TTemporaryFolder(const std::string& Folder) {
            if (const char* Set = std::getenv("TMPDIR")) Before = Set;
            std::filesystem::create_directories(Folder);
            setenv("TMPDIR", Folder.c_str(), 1);
        }
        ~TTemporaryFolder() {
            if (Before.empty())
                unsetenv("TMPDIR");
            else
                setenv("TMPDIR", Before.c_str(), 1);
        }
    } Temporary(Folder.File("tmp"));
    auto Counting = std::make_shared<TCountingModelerClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    Counting->StartServer("PCB");
    SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Counting)));
    TForm_Tessaly Form(Folder.File("model"), false, true);
    ASSERT_NE(test::OpenFamily(Form, "SOIC"), nullptr);
    Form.Flow().SetGenerateStepModel(true);
    const int Asked = Counting->Modeler->Asked;
    EXPECT_GT(Asked, 0) << "the preview's model";
    TFamilyPage* Page = ShownPage(Form);
    ASSERT_NE(Page, nullptr);
    // Above its maximum: the leads' width in the model's parameters changes.
    test::TypeInto(Page->findChild<TXPEdit*>("ecBmin"), "0.6");
    ASSERT_FALSE(PreviewReasons(*Page).isEmpty());
    Form.Wizard()->GoForward();
    Form.Wizard()->OnFinishClick(Form.Wizard());
    EXPECT_FALSE(Form.Flow().FootprintWritten());
    EXPECT_EQ(Counting->Modeler->Asked, Asked);
}

// Catches lands that overlap let past their page to a last page that says the wizard completed,
// a box naming the package list's columns where the preview beside it names the page's fields
// ("(columns Bmin, Bmax, PitchE, PitchD, X, Y)"), and a library made for the refused footprint left
// open (offered as "Current PcbLib File" on the destination page, never written, its lock file in
// the folder until the host ends): Next and Finish hold the page with the preview's words, and
// nothing is written.
TEST_F(WizardFamilyPagesTest, LandsThatOverlapHoldTheirPageInCaptionsAndLeaveNoLibrary) {
    TForm_Tessaly Form("", false, false);
    TFootprintGenerator* Generator = test::OpenFamily(Form, "QFN");
    ASSERT_NE(Generator, nullptr);
    TWizardFlow& Flow = Form.Flow();
    const int32_t Pins = Flow.ActivePage() + 1;
    while (Flow.ActivePage() < Flow.DestinationPage()) {
        const int32_t Shown = Flow.ActivePage();
        Form.Wizard()->GoForward();
        ASSERT_GT(Flow.ActivePage(), Shown);
    }
    Flow.SetNewPcbLib(Folder.File("lib"));
    while (Flow.ActivePage() > Pins) Form.Wizard()->GoBack();
    TFamilyPage* Page = ShownPage(Form);
    ASSERT_NE(Page, nullptr);
    test::TypeInto(Page->findChild<TXPEdit*>("ecBmax"), "0.6");  // wider than the pitch
    const std::string Preview = Page->Label_PreviewMessages->text().toStdString();
    const std::string Written = "\u2022 The footprint cannot be written: its lands ";
    ASSERT_TRUE(Preview.starts_with(Written)) << Preview;
    const std::string Box = std::string(cInvalidPageText) + "\n\nIts lands " + Preview.substr(Written.size());

    Form.Wizard()->GoForward();
    EXPECT_EQ(Flow.ActivePage(), Pins);
    EXPECT_EQ(Client->Messages()->Lines().back().MessageText, Box);
    Form.Wizard()->OnFinishClick(Form.Wizard());
    ASSERT_FALSE(Flow.FootprintWritten());
    EXPECT_EQ(Client->Messages()->Lines().back().MessageText, Box);
    EXPECT_FALSE(std::filesystem::exists(Folder.File("lib.PcbLib")));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("~$lib.PcbLib_loc")));
    test::TypeInto(Page->findChild<TXPEdit*>("ecBmax"), "0.3");
    while (Flow.ActivePage() < Flow.DestinationPage()) {
        const int32_t Shown = Flow.ActivePage();
        Form.Wizard()->GoForward();
        ASSERT_GT(Flow.ActivePage(), Shown);
    }
    EXPECT_FALSE(Flow.Destination().CurrentEnabled);
    EXPECT_EQ(Flow.Destination().Kind, TLibraryKind::eNewPcbLib);
}

// Catches a word wider than its line cut at the label's edge (a footprint's name in the preview
// panel at 1.5): a word wider than the line breaks within it, and only such a word.
TEST_F(WizardFamilyPagesTest, AWordWiderThanItsLineBreaksWithinIt) {
    const QFontMetrics Metrics(QApplication::font());
    const QString Name = "QFN50P400X400X1_HS-15N";
    const int Width = Metrics.horizontalAdvance(Name) / 2;
    const QString Text = "The footprint \"" + Name + "\" is written";
    const QString Broken = BreakableWords(Text, Metrics, Width);
    EXPECT_EQ(QString(Broken).remove(QChar(0x200B)), Text);
    EXPECT_LE(Metrics.boundingRect(QRect(0, 0, Width, 100000), Qt::TextWordWrap, Broken).width(), Width);
    EXPECT_EQ(BreakableWords(Text, Metrics, Metrics.horizontalAdvance("\"" + Name + "\"")), Text);
}

// What a user does on one of a family's pages: the buttons clicked, the edits typed into and the
// entries chosen in lists, in that order. The page is the first that has the first control named.
struct TUserOnPage {
    std::vector<const char*> Clicks;
    std::vector<std::pair<const char*, const char*>> Edits;
    std::vector<std::pair<const char*, int>> Choices = {};
};

// Next from the page shown up to the page with a control named Name: that page, or null.
TFamilyPage* NextToPageWithControl(TForm_Tessaly& Form, const char* Name) {
    for (int32_t Shown = Form.Flow().ActivePage(); Form.Flow().IsGeneratorPage(Shown);) {
        auto* Frame = dynamic_cast<TFamilyPage*>(Form.Flow().Pages()[static_cast<size_t>(Shown)].Frame);
        if (Frame != nullptr && Frame->findChild<QWidget*>(Name) != nullptr) return Frame;
        Form.Wizard()->GoForward();
        if (Form.Flow().ActivePage() == Shown) break;
        Shown = Form.Flow().ActivePage();
    }
    return nullptr;
}

// The page's messages under its preview, one a line; none while it shows none.
std::vector<std::string> PreviewMessages(const TFamilyPage& Page) {
    std::vector<std::string> Lines;
    if (!Page.Label_PreviewMessages->isHidden())
        for (const QString& Line : Page.Label_PreviewMessages->text().split('\n'))
            Lines.push_back(Line.toStdString());
    return Lines;
}

// Catches a footprint that cannot be written told beside what it would be warned for when written
// ("is written, but its lands ... reach past its courtyard"), and two leads side by side that
// overlap named by fields that do not size them (the toe and heel fillets, which size the lands'
// length): SOT223's side fillet of 3 widens the leads' lands into one another; the preview, Next's
// box and Finish's box say that alone, naming the side fillet, the one field of the page that sizes
// it, and nothing is written.
TEST_F(WizardFamilyPagesTest, LandsThatOverlapAreToldAloneByWhatSizedThem) {
    const std::string Target = Folder.File("sot223");
    TForm_Tessaly Form(Target, false, true);
    ASSERT_NE(test::OpenFamily(Form, "SOT223"), nullptr);
    TFamilyPage* Page = NextToPageWithControl(Form, "ecJSmin");
    ASSERT_NE(Page, nullptr);
    auto* Defaults = Page->findChild<QWidget*>("checkbox_Fillets");
    QTest::mouseClick(Defaults, Qt::LeftButton, {}, QPoint(6, Defaults->height() / 2));
    test::TypeInto(Page->findChild<TXPEdit*>("ecJSmin"), "3");
    const std::string Fault =
        "lands \"1\" and \"2\" overlap on the top layer (field \"Side Fillet (JS Min)\")";
    EXPECT_EQ(PreviewMessages(*Page),
              std::vector<std::string>{"\u2022 The footprint cannot be written: its " + Fault});
    const std::string Box = std::string(cInvalidPageText) + "\n\nIts " + Fault;
    const int32_t Typed = Form.Flow().ActivePage();
    Form.Wizard()->GoForward();
    EXPECT_EQ(Form.Flow().ActivePage(), Typed);
    EXPECT_EQ(Client->Messages()->Lines().back().MessageText, Box);
    const size_t Before = Client->Messages()->Lines().size();
    Form.Wizard()->OnFinishClick(Form.Wizard());
    EXPECT_FALSE(Form.Flow().FootprintWritten());
    ASSERT_EQ(Client->Messages()->Lines().size(), Before + 1);
    EXPECT_EQ(Client->Messages()->Lines().back().MessageText, Box);
    EXPECT_FALSE(std::filesystem::exists(Target + ".PcbLib"));
}

// Catches stored values whose lands overlap holding the next run on a page before the field that
// sized them: SOT223 left with a side fillet of 3 opens on those values, and Next goes on to the
// fillets page, where the fillet is mended and the footprint written.
TEST_F(WizardFamilyPagesTest, StoredLandsThatOverlapLetTheUserReachTheFieldThatSizedThem) {
    {
        TForm_Tessaly Cancelled("", false, false);
        ASSERT_NE(test::OpenFamily(Cancelled, "SOT223"), nullptr);
        TFamilyPage* Page = NextToPageWithControl(Cancelled, "ecJSmin");
        ASSERT_NE(Page, nullptr);
        auto* Defaults = Page->findChild<QWidget*>("checkbox_Fillets");
        QTest::mouseClick(Defaults, Qt::LeftButton, {}, QPoint(6, Defaults->height() / 2));
        test::TypeInto(Page->findChild<TXPEdit*>("ecJSmin"), "3");
        ASSERT_FALSE(PreviewMessages(*Page).empty());
    }
    const std::string Target = Folder.File("sot223");
    TForm_Tessaly Form(Target, false, true);
    ASSERT_NE(test::OpenFamily(Form, "SOT223"), nullptr);
    TFamilyPage* Page = NextToPageWithControl(Form, "ecJSmin");
    ASSERT_NE(Page, nullptr) << MessagesText(*Client);
    test::TypeInto(Page->findChild<TXPEdit*>("ecJSmin"), "0.5");
    EXPECT_EQ(PreviewMessages(*Page), std::vector<std::string>{});
    Form.Wizard()->OnFinishClick(Form.Wizard());
    EXPECT_TRUE(Form.Flow().FootprintWritten()) << MessagesText(*Client);
}

// What the batch reports of a row whose generator Controller fills, written into a new library at
// Path: each message with its kind.
std::vector<std::string> BatchSays(hostimpl::THostClient& Client, TGeneratorController& Controller,
                                   const test::TValues& Values, const std::string& Path) {
    TPackage Row(1);
    for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
    TMessageManager Messages;
    if (!Controller.FillGeneratorFromPackage(&Messages, Row)) {
        ADD_FAILURE() << "the row was not read: " << ::testing::PrintToString(test::MessageTexts(Messages));
        return {};
    }
    Controller.Generator()->CalculateEverything();
    const std::string Name = Controller.Generator()->Footprint();
    Client.OpenDocument("PCBLIB", Path);
    Controller.CreateFootprintFromPackage(&Messages, Name, GetPcbServer()->GetPCBLibraryByPath(Path), Row,
                                          false, "");
    return test::MessageTexts(Messages);
}

// Catches the wizard saying less than, or otherwise than, a list of the same values: a thermal pad
// the name counts and the footprint lacks, silkscreen over the lands' copper, or a silkscreen
// outline without room, told by the batch
// and passed over in silence by the pages, the Finish box and the console; a 3D body that cannot
// be drawn let past its page to a last page that says the wizard completed; a refusal said twice.
// Each row is typed into the pages as a user types it and read by the batch as a list's row: the
// pages say what the batch says, in their captions, under the preview of each page on and after
// the one typed into, and Finish says it before it writes; what the batch refuses holds Next on
// its page with the preview's words. A sound row says nothing new anywhere.
TEST_F(WizardFamilyPagesTest, ThePagesSayWhatTheBatchSaysOfTheSameValues) {
    struct TCase {
        const char* Family;
        std::vector<TUserOnPage> Pages;
        std::function<std::unique_ptr<TGeneratorController>()> MakeController;
        test::TValues Row;  // the row of the same values
        std::string Batch;  // its message of what was drawn, with its kind; empty: none
        std::string Page;   // what the last page typed into says of the same; empty: nothing
        bool Refused = false;
    };
    const test::TValues Soic = {
        {"DensityLevel", "N"}, {"PinCount", "16"}, {"Pitch", "1.27"}, {"Hmin", "9.97"}, {"Hmax", "10.63"},
        {"Lmin", "0.4"},       {"Lmax", "1.27"},   {"Bmin", "0.31"},  {"Bmax", "0.51"}, {"Emin", "7.4"},
        {"Emax", "7.6"},       {"Dmin", "10.1"},   {"Dmax", "10.5"},  {"Amax", "2.65"}, {"AbsentPins", ""}};
    const test::TValues Qfn = {
        {"DensityLevel", "N"}, {"PinCountE", "3"}, {"PinCountD", "4"}, {"PitchE", "0.5"},
        {"PitchD", "0.5"},     {"Emin", "3.85"},   {"Emax", "4.15"},   {"Dmin", "3.85"},
        {"Dmax", "4.15"},      {"Lmin", "0.35"},   {"Lmax", "0.75"},   {"Bmin", "0.18"},
        {"Bmax", "0.3"},       {"cmin", "0.2"},    {"cmax", "0.2"},    {"Pin1", "S2"}};
    const test::TValues Son = {{"DensityLevel", "N"}, {"PinCount", "16"}, {"Pitch", "1.27"}, {"Emin", "7.4"},
                               {"Emax", "7.6"},       {"Dmin", "10.1"},   {"Dmax", "10.5"},  {"Lmin", "0.4"},
                               {"Lmax", "1.27"},      {"Bmin", "0.31"},   {"Bmax", "0.51"},  {"Amax", "2.65"},
                               {"A1min", "0.1"},      {"AbsentPins", ""}};
    const auto With = [](test::TValues Row, const test::TValues& More) {
        Row.insert(Row.end(), More.begin(), More.end());
        return Row;
    };
    const TUserOnPage ThermalPad = {
        {"checkbox_ThermalPad"}, {{"ecE2min", "3"}, {"ecE2max", "3.2"}, {"ecD2min", "0"}, {"ecD2max", "0"}}};
    // clang-format off
    const TCase Cases[] = {
        {"SOIC", {ThermalPad}, test::Make<TGeneratorController_SOIC>,
         With(Soic, {{"A1min", "0.1"}, {"E2min", "3"}, {"E2max", "3.2"}, {"D2min", "0"}, {"D2max", "0"}}),
         "Warning: The footprint \"SOIC127P1030X265_HS-17N\" was drawn, but it has no thermal pad, although its name "
         "counts one (columns E2min, E2max, D2min, D2max)",
         "The footprint is written, but it has no thermal pad, although its name counts one (fields \"Thermal Pad "
         "Range (E2), minimum\", "
         "\"Thermal Pad Range (E2), maximum\", \"Thermal Pad Range (D2), minimum\", \"Thermal Pad Range (D2), maximum\")"},
        {"QFN", {{{}, {{"ecE2min", "3"}, {"ecE2max", "3.2"}, {"ecD2min", "0"}, {"ecD2max", "0"}}}},
         test::Make<TGeneratorController_QFN>,
         With(Qfn, {{"Amax", "0.8"}, {"A1min", "0.01"}, {"E2min", "3"}, {"E2max", "3.2"}, {"D2min", "0"},
                    {"D2max", "0"}}),
         "Warning: The footprint \"QFN50P400X400X80_HS-15N\" was drawn, but it has no thermal pad, although its name "
         "counts one (columns E2min, E2max, D2min, D2max)",
         "The footprint is written, but it has no thermal pad, although its name counts one (fields \"Thermal Pad "
         "Range (E2), minimum\", "
         "\"Thermal Pad Range (E2), maximum\", \"Thermal Pad Range (D2), minimum\", \"Thermal Pad Range (D2), maximum\")"},
        {"SON", {{{}, {{"ecE2min", "0.9"}, {"ecE2max", "1.1"}, {"ecD2min", "1.5"}, {"ecD2max", "0"}}}},
         test::Make<TGeneratorController_SON>,
         With(Son, {{"E2min", "0.9"}, {"E2max", "1.1"}, {"D2min", "1.5"}, {"D2max", "0"}}),
         // D2 read as its mean, 0.75: the pad falls to the limit of 0.
         "Warning: The thermal pad of field D2max has a limit within 0.01 of 0: the footprint has no thermal pad, "
         "although its name counts one",
         "The thermal pad of field \"Thermal Pad Range (D2), maximum\" has a limit within 0.01 of 0: the footprint "
         "has no thermal pad, although its name counts one"},
        // The first row of the example list: pin 1 in the centre of its top side, density level B.
        {"BQFP",
         {{{"RadioButton_CenterOfE"}, {{"ecDmin", "15.24"}, {"ecDmax", "15.49"}, {"ecAmax", "4.06"}, {"ecA1Min", "0.51"}}},
          {{}, {{"ecBmin", "0.2"}, {"ecBmax", "0.3"}, {"ecLmin", "0.51"}, {"ecLmax", "0.76"}, {"ecPitch", "0.635"},
                {"ecD1min", "12.57"}, {"ecD1max", "12.83"}, {"edNref", "68"}}},
          {{}, {}, {{"cbDensityLevel", 1}}}},
         test::Make<TGeneratorController_BQFP>,
         {{"DensityLevel", "N"}, {"PinCount", "68"}, {"Pitch", "0.635"}, {"Dmin", "15.24"}, {"Dmax", "15.49"},
          {"Lmin", "0.51"}, {"Lmax", "0.76"}, {"Bmin", "0.20"}, {"Bmax", "0.30"}, {"D1min", "12.57"},
          {"D1max", "12.83"}, {"Amax", "4.06"}, {"A1min", "0.51"}, {"Pin1", "C"}},
         "Warning: The footprint \"BQFPC64P1536X1536X406-68N\" was drawn, but its silkscreen crosses the copper of "
         "its lands \"9\", \"10\", \"26\", \"27\", \"43\", \"44\", \"60\" and \"61\" (columns Dmin, Dmax, Lmin, "
         "Lmax)",
         "The footprint is written, but its silkscreen crosses the copper of its lands \"9\", \"10\", \"26\", "
         "\"27\", \"43\", \"44\", \"60\" and \"61\" (fields \"Lead Span Range (D), minimum\" of the page \"BQFP "
         "Package Overall Dimensions\", \"Lead Span Range (D), maximum\" of the page \"BQFP Package Overall "
         "Dimensions\", \"Lead Length Range (L), minimum\" of the page \"BQFP Package Pin Dimensions\", \"Lead "
         "Length Range (L), maximum\" of the page \"BQFP Package Pin Dimensions\")"},
        {"SOIC", {{{}, {{"ecA1Min", "3"}}}}, test::Make<TGeneratorController_SOIC>, With(Soic, {{"A1min", "3"}}),
         "Error: Footprint \"SOIC127P1030X265-16N\" was not generated: its 3D body would stand upside down: its "
         "standoff height 3.00 is above its overall height 2.65 (columns Amax, A1min)",
         "Its 3D body would stand upside down: its standoff height 3.00 is above its overall height 2.65 (fields "
         "\"Maximum Height (A)\", \"Minimum Standoff Height (A1)\")",
         true},
        {"QFN", {{{}, {{"ecAmax", "0.01"}, {"ecA1Min", "0.01"}}}}, test::Make<TGeneratorController_QFN>,
         With(Qfn, {{"Amax", "0.01"}, {"A1min", "0.01"}, {"E2min", "3.85"}, {"E2max", "4.15"}, {"D2min", "2.1"},
                    {"D2max", "2.3"}}),
         "Error: Footprint \"QFN50P400X400X1_HS-15N\" was not generated: its 3D body has no height: its standoff "
         "height and its overall height both come to 0.01 (columns Amax, A1min)",
         "Its 3D body has no height: its standoff height and its overall height both come to 0.01 (fields "
         "\"Maximum Height (A)\", \"Minimum Standoff Height (A1)\")",
         true},
        // A TO-252's values, the most land protrusion and the tab length left at its start value: the
        // silkscreen bracket has no room between the lead pads and the tab pad.
        {"DPAK",
         {{{}, {{"ecHmin", "9.40"}, {"ecHmax", "10.41"}, {"ecEmax", "6.73"}, {"ecDmax", "6.22"}}},
          {{}, {{"ecL3min", "0.89"}}},
          {{}, {}, {{"cbDensityLevel", 0}}}},
         test::Make<TGeneratorController_DPAK>,
         {{"DensityLevel", "M"}, {"PinCount", "4"}, {"TabNumber", "4"}, {"TrimmedPins", "2"}, {"Pitch", "2.28"},
          {"Hmin", "9.40"}, {"Hmax", "10.41"}, {"Bmin", "0.65"}, {"Bmax", "0.85"}, {"Dmin", "6.2"},
          {"Dmax", "6.22"}, {"Emin", "6.72"}, {"Emax", "6.73"}, {"Lmin", "0.5"}, {"Lmax", "1.0"},
          {"L2min", "5.5"}, {"L2max", "6.0"}, {"B2min", "6.22"}, {"B2max", "6.72"}, {"L3min", "0.89"},
          {"Amax", "2.38"}, {"A1min", "0"}},
         "Warning: The footprint \"DPAK228P990X238-3M\" was drawn, but there was no room for its silkscreen "
         "outline (columns Hmin, Hmax, Lmin, Lmax, L2min, L2max, Emax, Dmax, L3min)",
         "The footprint is written, but there was no room for its silkscreen outline (fields \"Length Range (H), "
         "minimum\" of the page \"DPAK Package Overall Dimensions\", \"Length Range (H), maximum\" of the page "
         "\"DPAK Package Overall Dimensions\", \"Lead Length Range (L), minimum\" of the page \"DPAK Package Pin "
         "Dimensions\", \"Lead Length Range (L), maximum\" of the page \"DPAK Package Pin Dimensions\", \"Tab "
         "Length Range (L2), minimum\" of the page \"DPAK Package Pin Dimensions\", \"Tab Length Range (L2), "
         "maximum\" of the page \"DPAK Package Pin Dimensions\", \"Y1\" of the page \"DPAK Footprint "
         "Dimensions\", \"Y2\" of the page \"DPAK Footprint Dimensions\", \"Maximum Body Width (E)\" of the page "
         "\"DPAK Package Overall Dimensions\", \"R1\" of the page \"DPAK Silkscreen Dimensions\", \"R2\" of the "
         "page \"DPAK Silkscreen Dimensions\", \"Maximum Body Length (D)\" of the page \"DPAK Package Overall "
         "Dimensions\", \"Tab Overhang (L3)\" of the page \"DPAK Package Pin Dimensions\")"},
        // Sound: the start values, one typed as it stands.
        {"SOIC", {{{}, {{"ecA1Min", "0.1"}}}}, test::Make<TGeneratorController_SOIC>, With(Soic, {{"A1min", "0.1"}}),
         "", ""},
    };
    // clang-format on
    for (size_t Row = 0; Row < std::size(Cases); ++Row) {
        const TCase& Case = Cases[Row];
        SCOPED_TRACE(std::string(Case.Family) + " " + (Case.Page.empty() ? "sound" : Case.Page));
        // Each row from the family's start values: none stored by the rows before.
        const std::shared_ptr<hostimpl::THostClient> Host =
            test::UseHostWithWizardImages(Folder.File("row" + std::to_string(Row)));
        // The batch, from the list's row.
        const std::unique_ptr<TGeneratorController> Controller = Case.MakeController();
        const std::vector<std::string> Batch =
            BatchSays(*Host, *Controller, Case.Row, Folder.File("batch" + std::to_string(Row) + ".PcbLib"));
        if (Case.Batch.empty()) {
            for (const std::string& Said : Batch)
                EXPECT_TRUE(!Said.starts_with("Error: Footprint") &&
                            Said.find("was drawn, but") == std::string::npos)
                    << Said;
        } else {
            EXPECT_NE(std::find(Batch.begin(), Batch.end(), Case.Batch), Batch.end())
                << ::testing::PrintToString(Batch);
        }

        // The pages, typed into as a user types.
        const std::string Target = Folder.File("said" + std::to_string(Row));
        TForm_Tessaly Form(Target, false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, Case.Family);
        ASSERT_NE(Generator, nullptr);
        TWizardFlow& Flow = Form.Flow();
        TFamilyPage* Page = nullptr;
        for (const TUserOnPage& User : Case.Pages) {
            const char* First = !User.Clicks.empty()  ? User.Clicks[0]
                                : !User.Edits.empty() ? User.Edits[0].first
                                                      : User.Choices[0].first;
            Page = NextToPageWithControl(Form, First);
            ASSERT_NE(Page, nullptr) << First;
            for (const char* Name : User.Clicks) {
                auto* Button = Page->findChild<QWidget*>(Name);
                QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
            }
            for (const auto& [Name, Text] : User.Edits) test::TypeInto(Page->findChild<TXPEdit*>(Name), Text);
            for (const auto& [Name, Index] : User.Choices)
                Page->findChild<TXPComboBox*>(Name)->SetItemIndex(Index);
            // A page that warns names the fields the last one names, whichever fields it shows
            // itself (BQFP's pin page shows L alone, and still names D).
            const std::vector<std::string> Here = PreviewMessages(*Page);
            if (!Case.Refused && !Case.Page.empty() && Here.size() == 1) {
                EXPECT_EQ(FieldsNamed(Here[0]), FieldsNamed(Case.Page)) << Here[0];
            }
        }
        const int32_t Typed = Flow.ActivePage();
        if (Case.Refused) {
            EXPECT_EQ(PreviewReasons(*Page).join('\n').toStdString(), Case.Page);
            const std::string Box = std::string(cInvalidPageText) + "\n\n" + Case.Page;
            Form.Wizard()->GoForward();
            EXPECT_EQ(Flow.ActivePage(), Typed);
            EXPECT_EQ(Host->Messages()->Lines().back().MessageText, Box);
            Form.Wizard()->OnFinishClick(Form.Wizard());
            EXPECT_FALSE(Flow.FootprintWritten());
            EXPECT_EQ(Host->Messages()->Lines().back().MessageText, Box);
            continue;
        }
        std::vector<std::string> Said;
        if (!Case.Page.empty()) Said.push_back("\u2022 " + Case.Page);
        EXPECT_EQ(PreviewMessages(*Page), Said);
        // Each later page that shows the footprint says it too, in its own words, its fields named
        // with their page; Finish says it before it writes.
        const std::string Words = Case.Page.substr(0, Case.Page.find('"'));
        while (Flow.IsGeneratorPage(Flow.ActivePage() + 1)) {
            Form.Wizard()->GoForward();
            const TFamilyPage* Later = ShownPage(Form);
            ASSERT_NE(Later, nullptr);
            if (Later->Panel_Preview == nullptr) continue;  // a page without the footprint
            EXPECT_TRUE(Later->Label_PreviewRefusal->isHidden());
            const std::vector<std::string> There = PreviewMessages(*Later);
            EXPECT_EQ(There.size(), Said.size()) << ::testing::PrintToString(There);
            if (!Said.empty() && !There.empty()) {
                EXPECT_TRUE(There[0].starts_with("\u2022 " + Words)) << There[0];
            }
        }
        const size_t Before = Host->Messages()->Lines().size();
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_TRUE(Flow.FootprintWritten());
        std::vector<std::string> Boxes;
        for (size_t Line = Before; Line < Host->Messages()->Lines().size(); ++Line)
            Boxes.push_back(Host->Messages()->Lines()[Line].MessageText);
        if (Case.Page.empty()) {
            EXPECT_EQ(Boxes, std::vector<std::string>{});
        } else {
            ASSERT_FALSE(Boxes.empty());
            // Before anything is written: it "will be written", and nobody here can answer.
            const std::string Named = "The footprint \"" + Generator->Footprint() + "\" will be";
            EXPECT_TRUE(
                Boxes[0].starts_with(Words.starts_with("The footprint is")
                                         ? Named + Words.substr(std::string("The footprint is").size())
                                         : Words))
                << Boxes[0];
            EXPECT_TRUE(Boxes[0].ends_with(std::string("\n\n") + cWarnedFootprintQuestion + " (answered " +
                                           cWriteFootprintAnswer + ")"))
                << Boxes[0];
        }
    }
}

// Catches Finish writing a footprint it warns for without asking, or in words that say it is
// written already; a "go back" that writes it anyway, leaves a library behind or moves off the page
// the user was on; and a question nobody can answer that blocks or is answered silently. The box
// says what the footprint will be written with: Back to Pages writes nothing and keeps the wizard
// open on its page, Write Footprint writes it; with nobody to ask, it is written and the question
// and its answer go to the Messages panel.
TEST_F(WizardFamilyPagesTest, FinishAsksBeforeItWritesAWarnedFootprint) {
    enum class TUser { eBack, eWrite, eNobody };
    for (const TUser User : {TUser::eBack, TUser::eWrite, TUser::eNobody}) {
        const std::string Name = std::to_string(static_cast<int>(User));
        SCOPED_TRACE(Name);
        const std::shared_ptr<hostimpl::THostClient> Host =
            test::UseHostWithWizardImages(Folder.File("options" + Name));
        const std::string Target = Folder.File("warned" + Name);
        TForm_Tessaly Form(Target, false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, "SOIC");
        ASSERT_NE(Generator, nullptr);
        TWizardFlow& Flow = Form.Flow();
        // A thermal pad of no length: its name counts it, the footprint has none.
        TFamilyPage* Page = NextToPageWithControl(Form, "checkbox_ThermalPad");
        ASSERT_NE(Page, nullptr);
        auto* ThermalPad = Page->findChild<QWidget*>("checkbox_ThermalPad");
        QTest::mouseClick(ThermalPad, Qt::LeftButton, {}, QPoint(6, ThermalPad->height() / 2));
        for (const auto& [Field, Text] :
             {std::pair{"ecE2min", "3"}, {"ecE2max", "3.2"}, {"ecD2min", "0"}, {"ecD2max", "0"}})
            test::TypeInto(Page->findChild<TXPEdit*>(Field), Text);
        const int32_t Typed = Flow.ActivePage();

        std::vector<std::string> Asked;
        if (User != TUser::eNobody)
            Flow.ShowWarnedFootprintDialog = [&](const std::string& Question) {
                Asked.push_back(Question);
                return User == TUser::eWrite;
            };
        const size_t Before = Host->Messages()->Lines().size();
        Form.Wizard()->OnFinishClick(Form.Wizard());
        const std::string Question = "The footprint \"" + Generator->Footprint() +
                                     "\" will be written, but it has no thermal pad, although its name "
                                     "counts one (fields \"Thermal Pad "
                                     "Range (E2), minimum\", \"Thermal Pad Range (E2), maximum\", \"Thermal "
                                     "Pad Range (D2), minimum\", "
                                     "\"Thermal Pad Range (D2), maximum\")\n\n" +
                                     cWarnedFootprintQuestion;
        std::vector<std::string> Panel;
        for (size_t Line = Before; Line < Host->Messages()->Lines().size(); ++Line)
            Panel.push_back(Host->Messages()->Lines()[Line].MessageText);
        if (User == TUser::eNobody) {
            EXPECT_EQ(Panel,
                      std::vector<std::string>{Question + " (answered " + cWriteFootprintAnswer + ")"});
        } else {
            EXPECT_EQ(Asked, std::vector<std::string>{Question});
            EXPECT_EQ(Panel, std::vector<std::string>{});
        }
        const bool Written = User != TUser::eBack;
        EXPECT_EQ(Flow.FootprintWritten(), Written);
        EXPECT_EQ(std::filesystem::exists(Target + ".PcbLib"), Written);
        EXPECT_EQ(Flow.Result(), Written ? TWizardResult::eOK : TWizardResult::eRunning);
        if (!Written) {
            EXPECT_EQ(Flow.ActivePage(), Typed);
            EXPECT_EQ(Form.Wizard()->GetCurrentPage(), Typed);
        }
    }
}

// A pair the family lists as compared, as its pages show it: the edit and page of each bound
// (none where no page binds it), and whether its own test leaves it uncompared for the values as
// they stand.
struct TPairOnPages {
    std::string Min, Max;
    const long double *MinField = nullptr, *MaxField = nullptr;
    TFamilyPage *MinPage = nullptr, *MaxPage = nullptr;
    TXPEdit *MinEdit = nullptr, *MaxEdit = nullptr;
    bool Unless = false;
};

std::vector<TPairOnPages> ComparedPairsOnPages(TFamilyGeneratorBase& Family) {
    std::vector<TPairOnPages> Pairs;
    const TFamilyColumns& Columns = Family.FamilyColumns();
    for (const TPairReading& Reading : Family.PairReadings()) {
        if (Reading.Kind != TPairReadingKind::eCompared) continue;
        TPairOnPages Pair{std::string(Reading.Min), std::string(Reading.Max)};
        Pair.MinField =
            Columns.LengthFieldOfColumn(*Family.PackageDef(), *Family.FootprintDef(), Reading.Min).first;
        Pair.MaxField =
            Columns.LengthFieldOfColumn(*Family.PackageDef(), *Family.FootprintDef(), Reading.Max).first;
        Pair.Unless = Reading.Unless != nullptr && Reading.Unless(*Family.PackageDef());
        for (int32_t I = 0; I < Family.GetFrameCount(); ++I) {
            auto* Page = dynamic_cast<TFamilyPage*>(Family.GetFrameInformation(I).Frame);
            if (Page == nullptr) continue;
            if (auto* Edit = qobject_cast<TXPEdit*>(Page->ControlBoundTo(Pair.MinField));
                Edit && !Pair.MinEdit)
                Pair.MinEdit = Edit, Pair.MinPage = Page;
            if (auto* Edit = qobject_cast<TXPEdit*>(Page->ControlBoundTo(Pair.MaxField));
                Edit && !Pair.MaxEdit)
                Pair.MaxEdit = Edit, Pair.MaxPage = Page;
        }
        Pairs.push_back(std::move(Pair));
    }
    return Pairs;
}

// A length as typed into a page.
std::string TypedLength(long double Value) {
    return QString::number(static_cast<double>(Value), 'f', 2).toStdString();
}

// Catches a page that holds the user on a bound no page shows (DPAK's "Maximum Body Length (D)" of
// 6.0 refused against a minimum of 6.2 that keeps its stored value), and a description made from
// the pair's mean that gives a size beyond the one typed (DPAK's "Body 6.10x6.61mm (max)" for 6.0
// by 6.5): in every family, each pair listed as compared of which the pages show one bound, that
// bound typed past the other, goes on through Next, the other follows it, and Finish writes the
// footprint of the typed value. The cases named are read back for what the footprint draws and
// describes from the value typed.
TEST_F(WizardFamilyPagesTest, ABoundNoPageShowsFollowsTheTypedOneAndHoldsNoPage) {
    struct TTold {
        const char* Family;
        const char* Column;
        const char* Typed;
        // What the written footprint draws from it, in mm.
        std::function<long double(const test::TDrawing&, const host::HostRef<host::IPCB_LibComponent>&)>
            Drawn;
        const char* Described = nullptr;  // in its description
    };
    const auto BodyExtent = [](bool Longer) {
        return [Longer](const test::TDrawing& Drawing, const host::HostRef<host::IPCB_LibComponent>&) {
            long double Largest = 0;
            for (const auto& Body : Drawing.Bodies) {
                host::TCoord Left = 0, Bottom = 0, Right = 0, Top = 0;
                if (!Body->GetState_Extent(Left, Bottom, Right, Top)) continue;
                const long double Width = test::MM(Right - Left), Height = test::MM(Top - Bottom);
                Largest = std::max(Largest, Longer ? std::max(Width, Height) : std::min(Width, Height));
            }
            return Largest;
        };
    };
    const TTold Told[] = {
        {"DPAK", "Dmax", "6.0", BodyExtent(false), "Body 6.00x"},
        {"DPAK", "Emax", "6.5", BodyExtent(true), "x6.50mm (max)"},
        {"SOTFL", "Amax", "0.5",
         [](const test::TDrawing&, const host::HostRef<host::IPCB_LibComponent>& Component) {
             return test::MM(Component->GetState_Height());
         }},
    };
    std::vector<std::string> Tried;
    for (int Row = 0;; ++Row) {
        // The edit, its column, the other bound's column (empty where its own test gives it a meaning
        // of its own, which it keeps: an L3max of 0 is no L3), the text typed.
        std::vector<std::tuple<std::string, std::string, std::string, std::string>> Cases;
        std::string Name;
        {
            TForm_Tessaly Lister(Folder.File("lister"), false, true);
            QTreeWidget* List = Lister.FamilyList();
            if (Row >= List->topLevelItemCount()) break;
            Name = List->topLevelItem(Row)->text(0).toStdString();
            auto* Family = Lister.Flow().Generators()[static_cast<size_t>(Row)]->AsFamilyGenerator();
            ASSERT_NE(Family, nullptr);
            for (const TPairOnPages& Pair : ComparedPairsOnPages(*Family)) {
                if ((Pair.MinEdit == nullptr) == (Pair.MaxEdit == nullptr)) continue;
                const bool MaxShown = Pair.MaxEdit != nullptr;
                const std::string Column = MaxShown ? Pair.Max : Pair.Min;
                std::string Typed = TypedLength(MaxShown ? *Pair.MinField - 0.1L : *Pair.MaxField + 0.1L);
                for (const TTold& Case : Told)
                    if (Case.Family ==
                            Lister.Flow().Generators()[static_cast<size_t>(Row)]->GetGeneratorName() &&
                        Column == Case.Column)
                        Typed = Case.Typed;
                if (MaxShown && *Pair.MinField <= 0) continue;  // nothing below it to type
                Cases.emplace_back((MaxShown ? Pair.MaxEdit : Pair.MinEdit)->objectName().toStdString(),
                                   Column,
                                   Pair.Unless ? ""
                                   : MaxShown  ? Pair.Min
                                               : Pair.Max,
                                   Typed);
            }
        }
        for (const auto& [EditName, Column, Other, Typed] : Cases) {
            SCOPED_TRACE(Name + " " + Column + " " + Typed);
            Tried.push_back(Name + " " + Column);
            const std::string Target = Folder.File("hidden-" + std::to_string(Tried.size()));
            TForm_Tessaly Form(Target, false, true);
            TFootprintGenerator* Generator = test::OpenFamily(Form, QString::fromStdString(Name));
            ASSERT_NE(Generator, nullptr);
            TFamilyPage* Page = NextToPageWith(Form, EditName.c_str());
            ASSERT_NE(Page, nullptr);
            const int32_t Shown = Form.Flow().ActivePage();
            test::TypeInto(Page->findChild<TXPEdit*>(QString::fromStdString(EditName)), Typed);
            Form.Wizard()->GoForward();
            ASSERT_EQ(Form.Flow().ActivePage(), Shown + 1) << Page->InvalidReason();
            EXPECT_EQ(RefusingPages(Form), std::vector<std::string>{});
            Form.Wizard()->OnFinishClick(Form.Wizard());
            ASSERT_TRUE(Form.Flow().FootprintWritten()) << MessagesText(*Client);
            auto* Family = Generator->AsFamilyGenerator();
            EXPECT_NEAR(static_cast<double>(*Family->ColumnLength(Column)), std::stod(Typed), 1e-9);
            if (!Other.empty()) {
                EXPECT_NEAR(static_cast<double>(*Family->ColumnLength(Other)), std::stod(Typed), 1e-9)
                    << Other;
            }
            const auto Library = GetPcbServer()->GetPCBLibraryByPath(Target + ".PcbLib");
            ASSERT_TRUE(Library);
            const auto Component = Library->GetComponentByName(Generator->Footprint());
            ASSERT_TRUE(Component);
            for (const TTold& Case : Told) {
                if (Case.Family != Generator->GetGeneratorName() || Column != Case.Column) continue;
                EXPECT_NEAR(static_cast<double>(Case.Drawn(test::Inspect(Component), Component)),
                            std::stod(Typed), 1e-4);
                if (Case.Described != nullptr) {
                    EXPECT_NE(Generator->Desc().find(Case.Described), std::string::npos) << Generator->Desc();
                }
            }
        }
    }
    // The cases named are among those found.
    for (const TTold& Case : Told)
        EXPECT_NE(std::find_if(Tried.begin(), Tried.end(),
                               [&](const std::string& Seen) {
                                   return Seen.ends_with(std::string(" ") + Case.Column) &&
                                          Seen.starts_with(Case.Family);
                               }),
                  Tried.end())
            << Case.Family << " " << Case.Column;
}

// Catches a page that replaces a value typed without a word (a chip array pin count that is no
// number taken as 8, a lead count made the least one, a secondary pitch put back), and a length
// past what the host can place called no length: every edit the user can type into, on every page
// of every family, given a text that is no number, and each length one of 1e9 mm, then validated
// as Enter does. The page reads it as typed (and shows it so when written again), or holds, naming
// the field by its caption and the text typed, and saying why.
TEST_F(WizardFamilyPagesTest, APageNeverReplacesAValueWithoutAWord) {
    TForm_Tessaly Form("", false, false);
    std::vector<std::string> Faults;
    size_t Typed = 0, Lengths = 0;
    for (const auto& Generator : Form.Flow().Generators()) {
        auto* Family = Generator->AsFamilyGenerator();
        ASSERT_NE(Family, nullptr);
        for (int32_t I = 0; I < Generator->GetFrameCount(); ++I) {
            auto* Page = dynamic_cast<TFamilyPage*>(Generator->GetFrameInformation(I).Frame);
            if (Page == nullptr) continue;
            for (TXPEdit* Edit : Page->findChildren<TXPEdit*>()) {
                Family->ResetToStartValues();
                Page->SetState_Controls();
                if (!Edit->isEnabled() || Edit->GetReadOnly()) continue;
                const bool Length = Edit->Text().endsWith("mm");
                const std::string Where =
                    Generator->GetGeneratorName() + " " + Edit->objectName().toStdString();
                const std::string Caption = FieldCaption(Edit).toStdString();
                std::vector<std::pair<QString, std::string>> Cases = {{"abc", ""}};
                if (Length)
                    Cases.emplace_back("1e9",
                                       "\"1e9\" is too large: the largest length the host can place is "
                                       "5454.6084mm, either side of zero");
                for (const auto& [Value, Why] : Cases) {
                    Family->ResetToStartValues();
                    Page->SetState_Controls();
                    Edit->SetText(Value);
                    const bool Read = Page->ValidatePage();
                    const std::string Reason = Page->InvalidReason();
                    // What the page went on with, as it shows it again.
                    if (Read) Page->SetState_Controls();
                    ++Typed;
                    Lengths += !Why.empty();
                    if (Read && Edit->Text() != Value)
                        Faults.push_back(Where + "=" + Value.toStdString() + " read as " +
                                         Edit->Text().toStdString());
                    else if (!Read &&
                             Reason.find(Caption + ": \"" + Value.toStdString() + "\" ") == std::string::npos)
                        Faults.push_back(Where + "=" + Value.toStdString() + " held: " + Reason);
                    else if (!Read && !Why.empty() && Reason != Caption + ": " + Why)
                        Faults.push_back(Where + "=" + Value.toStdString() + " held: " + Reason);
                }
            }
        }
        Family->ResetToStartValues();
        Family->ForgetReplacedValues();
    }
    EXPECT_GT(Typed, 500u);
    EXPECT_GT(Lengths, 300u);
    std::string Listed;
    for (const std::string& Line : Faults) Listed += Line + "\n";
    EXPECT_TRUE(Faults.empty()) << Listed;
}

// Catches a page that lets a pair turned round pass although it shows both its bounds (the no-lead
// outline pages, which let values pass for a thermal pad kept from an earlier package to be mended
// on the next page): on every page of every family, each pair listed as compared whose bounds
// that page both shows, its minimum typed above its maximum, holds Next, naming both captions.
TEST_F(WizardFamilyPagesTest, APairTurnedRoundHoldsThePageThatShowsIt) {
    TForm_Tessaly Form("", false, false);
    size_t Held = 0;
    std::set<std::string> Families;
    for (const auto& Generator : Form.Flow().Generators()) {
        auto* Family = Generator->AsFamilyGenerator();
        ASSERT_NE(Family, nullptr);
        for (const TPairOnPages& Pair : ComparedPairsOnPages(*Family)) {
            // A list compares neither a pair its own test gives a meaning of its own.
            if (Pair.MinPage == nullptr || Pair.MinPage != Pair.MaxPage || Pair.Unless) continue;
            SCOPED_TRACE(Generator->GetGeneratorName() + " " + Pair.Min + " " + Pair.Max);
            Family->ResetToStartValues();
            Family->ForgetReplacedValues();
            TFamilyPage* Page = Pair.MinPage;
            Page->SetState_Controls();
            Pair.MinEdit->SetText(QString::fromStdString(TypedLength(*Pair.MaxField + 0.2L)));
            EXPECT_FALSE(Family->GetState_FrameControls(Page));
            const std::string Reason = Page->InvalidReason();
            for (const TXPEdit* Edit : {Pair.MinEdit, Pair.MaxEdit})
                EXPECT_NE(Reason.find("\"" + FieldCaption(Edit).toStdString() + "\""), std::string::npos)
                    << Reason;
            ++Held;
            Families.insert(Generator->GetGeneratorName());
        }
        Family->ResetToStartValues();
        Family->ForgetReplacedValues();
    }
    EXPECT_GT(Held, 0u);
    // The no-lead outline pages among them.
    for (const char* Name : {"QFN", "DFN", "SON", "QFN-2ROW"}) EXPECT_EQ(Families.count(Name), 1u) << Name;
}

// Catches a pin list entry that names no pin passed over in silence on the pages: one the options
// store holds and no page shows, and one typed into the flat pack's field, are told under the
// preview and in the box of Finish, the field named as the page shows it.
TEST_F(WizardFamilyPagesTest, PinListEntriesNamingNoPinAreTold) {
    {
        TForm_Tessaly Stored("", false, false);
        for (const auto& Generator : Stored.Flow().Generators())
            if (Generator->GetGeneratorName() == "SOIC")
                static_cast<TSOICPackageDefinition*>(Generator->PackageDef())->AbsentPins = "2;7";
    }
    const struct {
        const char* Family;
        const char* Edit;  // typed into, when not null
        const char* Typed;
        const char* Told;
        const char* Finish;  // Finish names the field with its page
    } Cases[] = {
        {"SOIC", nullptr, nullptr,
         "Field \"AbsentPins\": \"2;7\" names no pin of the 16-pin package, so it leaves no pad out",
         "Field \"AbsentPins\": \"2;7\" names no pin of the 16-pin package, so it leaves no pad out"},
        {"CFP", "ecAbsentPins", "3 abc",
         "Field \"Absent Pins\": \"abc\" names no pin of the 10-pin package, so it leaves no pad out",
         "Field \"Absent Pins\" of the page \"CFP Package Overall Dimensions\": \"abc\" names no pin of the "
         "10-pin package, so it leaves no pad out"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Family);
        TForm_Tessaly Form(Folder.File(std::string("absent-") + Case.Family), false, true);
        ASSERT_NE(test::OpenFamily(Form, Case.Family), nullptr);
        TFamilyPage* Page = ShownPage(Form);
        ASSERT_NE(Page, nullptr);
        if (Case.Edit != nullptr) test::TypeInto(Page->findChild<TXPEdit*>(Case.Edit), Case.Typed);
        EXPECT_EQ(PreviewMessages(*Page), std::vector<std::string>{std::string("\u2022 ") + Case.Told});
        while (Form.Flow().IsGeneratorPage(Form.Flow().ActivePage() + 1)) Form.Wizard()->GoForward();
        const size_t Before = Client->Messages()->Lines().size();
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_TRUE(Form.Flow().FootprintWritten());
        ASSERT_GT(Client->Messages()->Lines().size(), Before);
        EXPECT_TRUE(Client->Messages()->Lines()[Before].MessageText.starts_with(Case.Finish))
            << Client->Messages()->Lines()[Before].MessageText;
    }
}

// Catches a pin list that leaves out every pin drawn as a footprint with no lead on the pages: the
// flat pack's "Absent Pins" naming all ten pins, and every lead of the DPAK's table trimmed, are
// refused under the preview naming the field as the page shows it, and Finish writes nothing.
TEST_F(WizardFamilyPagesTest, APinListThatLeavesNoPinIsRefusedOnThePages) {
    const struct {
        const char* Family;
        const char* Refusal;
    } Cases[] = {
        {"CFP",
         "Invalid quantity 1,2,3,4,5,6,7,8,9,10 in field \"Absent Pins\": it leaves out every pin of the "
         "10-pin package: a list that leaves at least one is accepted"},
        {"DPAK",
         "Invalid quantity 1,2,3 in field \"Trimmed Pins\": it leaves out every lead of the 3-lead package: "
         "a "
         "list that leaves at least one is accepted"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Family);
        const std::string Target = Folder.File(std::string("nopin-") + Case.Family);
        TForm_Tessaly Form(Target, false, true);
        ASSERT_NE(test::OpenFamily(Form, Case.Family), nullptr);
        TFamilyPage* Page = ShownPage(Form);
        ASSERT_NE(Page, nullptr);
        if (auto* Edit = Page->findChild<TXPEdit*>("ecAbsentPins"))
            test::TypeInto(Edit, "1,2,3,4,5,6,7,8,9,10");
        if (auto* Pins = Page->findChild<TXPTreeList*>("TreeList_PinOptions")) {
            ASSERT_EQ(Pins->Count(), 3);
            for (int Row = 0; Row < Pins->Count(); ++Row) {
                // A click flips a lead: those trimmed already stay so.
                if (Pins->Items(Row)->Strings(1) == "True") continue;
                Pins->SetFocusedNode(Pins->Items(Row));
                Pins->OnClick(Pins);
            }
        }
        EXPECT_EQ(PreviewReasons(*Page), QStringList{QString::fromStdString(Case.Refusal)});
        // Next may hold the page: Finish is pressed wherever the wizard stands.
        for (int32_t Shown = -1; Shown != Form.Flow().ActivePage() &&
                                 Form.Flow().IsGeneratorPage(Form.Flow().ActivePage() + 1);) {
            Shown = Form.Flow().ActivePage();
            Form.Wizard()->GoForward();
        }
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_FALSE(Form.Flow().FootprintWritten());
    }
}

// Catches a DPAK lead that the pin count no longer has kept trimmed, out of the table where it
// could be unticked, warned under the preview ("names no lead") and written by Finish without the
// question the preview's warning calls for: lead 3 trimmed, then 3 pins (or 1) typed, the table
// lists the leads left, the preview and Finish say nothing, and the footprint of the leads left is
// written (lead 2 is trimmed from the start); the 4 pins typed again have lead 3 untrimmed.
TEST_F(WizardFamilyPagesTest, ALeadThePinCountNoLongerHasLeavesTheTrimmedList) {
    const struct {
        const char* Pins;
        int Leads;
        const char* Written;  // the end of the footprint's name: its pads
    } Cases[] = {{"3", 2, "-2N"}, {"1", 0, "-1N"}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Pins);
        TForm_Tessaly Form(Folder.File(std::string("dpak") + Case.Pins), false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, "DPAK");
        ASSERT_NE(Generator, nullptr);
        TFamilyPage* Page = ShownPage(Form);
        ASSERT_NE(Page, nullptr);
        auto* Table = Page->findChild<TXPTreeList*>("TreeList_PinOptions");
        auto* Pins = Page->findChild<TXPEdit*>("ecNref");
        test::TypeInto(Pins, "4");  // the last case stored its count
        ASSERT_EQ(Table->Count(), 3);
        ASSERT_EQ(Table->Items(2)->Strings(1), "False");
        Table->SetFocusedNode(Table->Items(2));
        Table->OnClick(Table);
        ASSERT_EQ(Table->Items(2)->Strings(1), "True");
        test::TypeInto(Pins, Case.Pins);
        EXPECT_EQ(Table->Count(), Case.Leads);
        EXPECT_EQ(PreviewMessages(*Page), std::vector<std::string>{});

        std::vector<std::string> Asked;
        Form.Flow().ShowWarnedFootprintDialog = [&](const std::string& Question) {
            Asked.push_back(Question);
            return false;
        };
        test::TypeInto(Pins, "4");
        ASSERT_EQ(Table->Count(), 3);
        EXPECT_EQ(Table->Items(2)->Strings(1), "False");
        test::TypeInto(Pins, Case.Pins);
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_EQ(Asked, std::vector<std::string>{});
        EXPECT_TRUE(Form.Flow().FootprintWritten());
        EXPECT_TRUE(Generator->Footprint().ends_with(Case.Written)) << Generator->Footprint();
    }
}

// Catches a grid array whose name and description count the balls present while the drawing draws
// the whole grid, written without a word: from the BGA's start values, a pitch of 0.8 and 13 rows
// and 13 columns make "BGA169...", "169-Leads" and 169 pads with nothing said; the balls present
// then set to 160, the preview and Finish's box say that the footprint has 169 pads although its
// name counts 160, naming the fields that give the count.
TEST_F(WizardFamilyPagesTest, AGridOfMoreBallsThanThosePresentIsTold) {
    for (const char* Present : {"", "160"}) {
        SCOPED_TRACE(Present);
        const std::string Target = Folder.File(std::string("grid") + Present);
        TForm_Tessaly Form(Target, false, true);
        TFootprintGenerator* Generator = test::OpenFamily(Form, "BGA");
        ASSERT_NE(Generator, nullptr);
        TFamilyPage* Page = NextToPageWith(Form, "edRows");
        ASSERT_NE(Page, nullptr);
        // A 169-ball 0.8 mm array.
        test::TypeInto(Page->findChild<TXPEdit*>("ecPitch"), "0.8");
        test::TypeInto(Page->findChild<TXPEdit*>("edRows"), "13");
        test::TypeInto(Page->findChild<TXPEdit*>("edColumns"), "13");
        if (*Present != '\0') test::TypeInto(Page->findChild<TXPEdit*>("edNp"), Present);
        const std::string Balls = *Present != '\0' ? Present : "169";
        EXPECT_TRUE(Generator->Footprint().starts_with("BGA" + Balls + "C80P13X13_"))
            << Generator->Footprint();
        EXPECT_NE(Generator->FootprintDef()->Description.find(", " + Balls + "-Leads,"), std::string::npos)
            << Generator->FootprintDef()->Description;
        const std::string Told = "The footprint is written, but it has 169 pads, although its name counts " +
                                 Balls + " (fields \"Actual number of balls present\"";
        const std::vector<std::string> Preview = PreviewMessages(*Page);
        if (*Present != '\0') {
            ASSERT_EQ(Preview.size(), 1u) << ::testing::PrintToString(Preview);
            EXPECT_TRUE(Preview[0].starts_with("\u2022 " + Told)) << Preview[0];
        } else {
            EXPECT_EQ(Preview, std::vector<std::string>{});
        }
        std::vector<std::string> Asked;
        Form.Flow().ShowWarnedFootprintDialog = [&](const std::string& Question) {
            Asked.push_back(Question);
            return true;
        };
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_TRUE(Form.Flow().FootprintWritten()) << MessagesText(*Client);
        if (*Present != '\0') {
            ASSERT_EQ(Asked.size(), 1u);
            EXPECT_NE(Asked[0].find("will be written, but it has 169 pads, although its name counts 160"),
                      std::string::npos)
                << Asked[0];
        } else {
            EXPECT_EQ(Asked, std::vector<std::string>{});
        }
        const auto Library = GetPcbServer()->GetPCBLibraryByPath(Target + ".PcbLib");
        ASSERT_TRUE(Library);
        const auto Component = Library->GetComponentByName(Generator->Footprint());
        ASSERT_TRUE(Component) << Generator->Footprint();
        EXPECT_EQ(test::Inspect(Component).PadList.size(), 169u);
    }
}

}  // namespace
}  // namespace tessaly
