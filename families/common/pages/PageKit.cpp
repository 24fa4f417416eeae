#include "families/common/pages/PageKit.h"

#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionSlider>
#include <QVariant>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/FootprintUtilities.h"
#include "core/LandChecks.h"
#include "core/base/ListNumbers.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "ui/UiTypes.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"
#include "ui/XPLabels.h"
#include "ui/XPPanels.h"

namespace tessaly {

namespace {

TPreviewWidgetResolver& PreviewResolver() {
    static TPreviewWidgetResolver Resolver;
    return Resolver;
}

constexpr int cEditWidth = 110;
constexpr int cRowHeight = 21;

// How much of the preview panel messages at its foot may take: three fifths.
constexpr int cMessagesShare = 3, cMessagesShareOf = 5;
// Round their lines, inside the area that holds them: room for its rule above and its focus mark.
constexpr int cMessagesPadding = 4;
constexpr const char* cMessagesBackground = "#20242C";
constexpr const char* cMessagesText = "#FFC870";
constexpr const char* cMessagesRule = "#606060";

constexpr const char* cCaptionProperty = "caption";
// A picture's image as loaded, and the size it was last drawn at.
constexpr const char* cPictureSourceProperty = "pictureSource";
constexpr const char* cPictureSizeProperty = "pictureSize";
// The caption a control was built with, when the page captions it anew: the checks keep that name.
constexpr const char* cSymbolProperty = "symbol";

// The messages' scroll bar: the base look, with a slider that stands out from its groove, which
// the base look draws in two pale greys hard to tell apart beside the dark messages.
class TMessagesBarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl Control, const QStyleOptionComplex* Option, QPainter* Painter,
                            const QWidget* Widget) const override {
        QProxyStyle::drawComplexControl(Control, Option, Painter, Widget);
        const auto* Bar = qstyleoption_cast<const QStyleOptionSlider*>(Option);
        if (Control != CC_ScrollBar || Bar == nullptr || !(Bar->subControls & SC_ScrollBarSlider)) return;
        const QRect Slider = subControlRect(CC_ScrollBar, Bar, SC_ScrollBarSlider, Widget);
        if (Slider.isEmpty()) return;
        const bool Held = (Bar->state & State_Sunken) && (Bar->activeSubControls & SC_ScrollBarSlider);
        const bool Hovered = (Bar->state & State_MouseOver) && (Bar->activeSubControls & SC_ScrollBarSlider);
        Painter->save();
        Painter->setPen(QColor("#5A5A5A"));
        Painter->setBrush(QColor(Held ? "#7A7A7A" : Hovered ? "#B0B0B0" : "#989898"));
        Painter->drawRect(Slider.adjusted(1, 0, -2, -1));
        Painter->restore();
    }
};

// The area the messages scroll in: whole lines within a padding, a rule above them, and a mark
// round them while it has the keyboard. A slider dragged comes to rest on a whole line.
class TMessagesArea : public QScrollArea {
public:
    explicit TMessagesArea(QWidget* Parent) : QScrollArea(Parent) {
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(cMessagesPadding, cMessagesPadding, cMessagesPadding, cMessagesPadding);
        viewport()->setAutoFillBackground(false);
        auto* Style = new TMessagesBarStyle;
        Style->setParent(this);
        verticalScrollBar()->setStyle(Style);
        connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
            QScrollBar* Bar = verticalScrollBar();
            const int Step = std::max(1, Bar->singleStep());
            Bar->setValue((Bar->value() + Step / 2) / Step * Step);
        });
    }

protected:
    // The area's own paint (its padding); the viewport's goes to paintEvent.
    bool event(QEvent* Event) override {
        if (Event->type() != QEvent::Paint) return QScrollArea::event(Event);
        QPainter Painter(this);
        Painter.fillRect(rect(), QColor(cMessagesBackground));
        Painter.fillRect(0, 0, width(), 1, QColor(cMessagesRule));
        if (hasFocus()) {
            Painter.setPen(QPen(QColor(cMessagesText), 1, Qt::DotLine));
            Painter.drawRect(viewport()->geometry().adjusted(-2, -2, 1, 1));
        }
        return true;
    }
    void focusInEvent(QFocusEvent* Event) override {
        QScrollArea::focusInEvent(Event);
        update();
    }
    void focusOutEvent(QFocusEvent* Event) override {
        QScrollArea::focusOutEvent(Event);
        update();
    }
};

// A message as the start of a line: its first letter a capital.
std::string Capitalized(std::string Text) {
    if (!Text.empty()) Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
    return Text;
}

}  // namespace

QString FieldCaption(const QWidget* Control) {
    if (Control == nullptr) return {};
    const QString Caption = Control->property(cCaptionProperty).toString();
    if (!Caption.isEmpty()) return Caption;
    // The value's name after the kind of control ("ec", "ed", "cb" ...).
    QString Name = Control->objectName();
    int Start = 0;
    while (Start < Name.size() && Name[Start].isLower()) ++Start;
    return Start < Name.size() ? Name.mid(Start) : Name;
}

void SetPreviewWidgetResolver(TPreviewWidgetResolver Resolver) { PreviewResolver() = std::move(Resolver); }

QWidget* PreviewWidgetOf(TExternalFormComponent* Component) {
    if (Component == nullptr || !PreviewResolver()) return nullptr;
    return PreviewResolver()(Component);
}

namespace {

// A bound no page shows: the value it has of its own, and the one it was given last to follow the
// bound typed beside it. Following starts from its own value every time, so that it comes back up
// (or down) once the typed value no longer passes it; a value something else gave it since (the
// start values) is its own from then on. When the page goes, before the generator stores its
// records, it gets its own value back: the store never keeps it moved.
class THiddenBound {
public:
    explicit THiddenBound(long double& AField) : FField(AField), FOwn(AField), FGiven(AField) {}
    THiddenBound(const THiddenBound&) = delete;
    THiddenBound& operator=(const THiddenBound&) = delete;
    ~THiddenBound() {
        if (FField == FGiven) FField = FOwn;
    }
    // Field := Follow(its own value).
    template <class TFollow>
    void Follow(TFollow&& Follow) {
        if (FField != FGiven) FOwn = FField;
        FGiven = FField = Follow(FOwn);
    }

private:
    long double& FField;
    long double FOwn, FGiven;
};

// Follows from the moment the page binds it, so that the records the page starts from are never
// turned round either.
template <class TFollow>
std::function<void()> HiddenBoundFollows(long double& Hidden, TFollow Follow) {
    auto Bound = std::make_shared<THiddenBound>(Hidden);
    const auto Run = [Bound, Follow] { Bound->Follow(Follow); };
    Run();
    return Run;
}

}  // namespace

std::function<void()> MinimumFollows(long double& Min, const long double& Max) {
    return HiddenBoundFollows(Min, [&Max](long double Own) { return std::min(Own, Max); });
}

std::function<void()> MaximumFollows(long double& Max, const long double& Min) {
    return HiddenBoundFollows(Max, [&Min](long double Own) { return std::max(Own, Min); });
}

TPagePicture FixedPicture(const char* Resource, bool Png) {
    return {[Name = std::string(Resource)] { return Name; }, Png};
}

QString BreakableWords(const QString& Text, const QFontMetrics& Metrics, int Width) {
    QString Result;
    Result.reserve(Text.size());
    for (qsizetype At = 0; At < Text.size();) {
        qsizetype End = At;
        while (End < Text.size() && !Text[End].isSpace()) ++End;
        const QString Word = Text.mid(At, End - At);
        if (Metrics.horizontalAdvance(Word) <= Width) {
            Result += Word;
        } else {
            for (const QChar Letter : Word) {
                Result += Letter;
                Result += QChar(0x200B);
            }
        }
        while (End < Text.size() && Text[End].isSpace()) Result += Text[End++];
        At = End;
    }
    return Result;
}

QString LengthText(long double Value) { return QString::fromStdString(LengthToStr(Value, false)); }

long double LargestHostLength() {
    // The millimetres of the largest coordinate, cut to the pages' four decimals: rounded, they
    // would pass it.
    return std::floor(static_cast<long double>(CoordToMillimetres(INT32_MAX)) * 10000) / 10000;
}

long double ReadLength(const TXPEdit& Edit) { return StrToLength(Edit.Text().toStdString(), false); }

std::optional<int32_t> WholeNumberOf(std::string_view Text) {
    int32_t Value = 0;
    if (!ParseListInteger(Text, Value)) return std::nullopt;
    return Value;
}

std::optional<int32_t> WholeNumberOf(const QString& Text) { return WholeNumberOf(Text.toStdString()); }

int32_t EditInteger(const TXPEdit& Edit) { return WholeNumberOf(Edit.Text()).value_or(0); }

std::invalid_argument NotAWholeNumber(std::string_view Text) {
    return std::invalid_argument(QuotedValue(Text) + " is not a whole number");
}

void FitComboToItems(TXPComboBox& Combo) {
    const QFontMetrics Metrics(Combo.font());
    int Widest = 0;
    for (int Index = 0; Index < Combo.Items().Count(); ++Index)
        Widest = std::max(Widest, Metrics.horizontalAdvance(Combo.Items().Strings(Index)));
    // The text's margins and the drop-down button.
    const int Needed = Widest + 12 + Combo.height();
    if (Combo.width() < Needed) Combo.resize(Needed, Combo.height());
}

void FillDensityLevelCombo(TXPComboBox& Combo) {
    Combo.Items().Clear();
    Combo.Items().AddObject("Level A - Low density", 0);
    Combo.Items().AddObject("Level B - Medium density", 1);
    Combo.Items().AddObject("Level C - High density", 2);
    Combo.SetItemIndex(1);
    FitComboToItems(Combo);
}

void FillLayerCombo(TXPComboBox& Combo, bool (*Filter)(TV6_Layer), TV6_Layer Current) {
    Combo.Items().Clear();
    int Selected = -1;
    for (int L = 0; L <= 82; ++L) {
        const auto Layer = static_cast<TV6_Layer>(L);
        if (!Filter(Layer)) continue;
        const int Index = Combo.Items().AddObject(QString::fromStdString(GetLayerName(Layer)),
                                                  QVariant(static_cast<int>(L)));
        if (Layer == Current) Selected = Index;
    }
    // A layer that is not listed selects nothing: the page then refuses to store a layer rather
    // than store one the user did not choose.
    Combo.SetItemIndex(Selected);
    FitComboToItems(Combo);
}

TV6_Layer SelectedLayer(TXPComboBox& Combo) {
    const int Index = Combo.GetItemIndex();
    if (Index < 0) throw std::out_of_range("no layer is chosen");
    return static_cast<TV6_Layer>(Combo.Items().Objects(Index).toInt());
}

// ---- The page ----

TFamilyPage::TFamilyPage(TFamilyGeneratorBase& AGenerator, bool APreview, int AHeight)
    : TFrame(nullptr), FGenBase(AGenerator) {
    FNaturalSize = QSize(1000, AHeight);
    resize(FNaturalSize);
    if (APreview) {
        Label_Preview = AddLabel("Preview", 764, 6);
        Panel_Preview = new TXPExtPanel(this);
        Panel_Preview->setObjectName("Panel_Preview");
        Panel_Preview->setGeometry(764, 24, 209, 381);
        Label_PreviewRefusal = new QLabel(Panel_Preview);
        Label_PreviewRefusal->setObjectName("Label_PreviewRefusal");
        Label_PreviewRefusal->setWordWrap(true);
        Label_PreviewRefusal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label_PreviewRefusal->setStyleSheet("QLabel { color: #FF8080; background: transparent; }");
        Label_PreviewRefusal->hide();
        // At the foot of the panel, the preview above it.
        Label_PreviewMessages = new QLabel(Panel_Preview);
        Label_PreviewMessages->setObjectName("Label_PreviewMessages");
        Label_PreviewMessages->setWordWrap(true);
        Label_PreviewMessages->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label_PreviewMessages->setTextFormat(Qt::PlainText);
        Label_PreviewMessages->setStyleSheet(
            QString("QLabel { color: %1; background: %2; }").arg(cMessagesText, cMessagesBackground));
        Scroll_PreviewMessages = new TMessagesArea(Panel_Preview);
        Scroll_PreviewMessages->setObjectName("Scroll_PreviewMessages");
        Scroll_PreviewMessages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Scroll_PreviewMessages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Scroll_PreviewMessages->setWidget(Label_PreviewMessages);
        Scroll_PreviewMessages->hide();
        Label_PreviewMessages->hide();
        SetWidgetAlign(Scroll_PreviewMessages, alBottom);
    }
}

TFamilyPage::~TFamilyPage() {
    // The preview belongs to the wizard; deleting the page must not take it along.
    QWidget* Preview = PreviewWidgetOf(FGenBase.ModelPainterComponent());
    if (Preview != nullptr && Panel_Preview != nullptr && Preview->parentWidget() == Panel_Preview)
        Preview->setParent(nullptr);
}

void TFamilyPage::DrawModel() {
    if (Panel_Preview == nullptr) return;
    QWidget* Preview = PreviewWidgetOf(FGenBase.ModelPainterComponent());
    if (Preview != nullptr && Preview->parentWidget() != Panel_Preview) {
        Preview->setParent(nullptr);
        Preview->setParent(Panel_Preview);
        SetWidgetAlign(Preview, alClient);
        Preview->show();
    }
    // Why the family starts from its start values, until the user goes on.
    std::vector<std::string> Messages;
    if (!FGenBase.ReplacedValuesRefusals().empty()) {
        const std::string Name = FGenBase.GetGeneratorName();
        Messages.push_back("The stored " + Name + " values fail the checks, so " + Name +
                           " starts from its start values:");
        for (const TFieldText& Reason : FGenBase.ReplacedValuesRefusals())
            Messages.push_back(InPageWords(Reason));
    }
    // Values that the calculation refuses (a page half typed over) draw no footprint: the preview
    // says why instead of letting the refusal escape through the event loop.
    try {
        TLandFaults Lands;
        std::vector<TDrawnWarning> Warnings;
        const TLandColumns Named = LandColumnsShown(FGenBase, this);
        GenerateFootprintPreview(FGenBase, &Lands, &Warnings, &Named);
        Label_PreviewRefusal->hide();
        // What the footprint shown would be refused or warned for when it is written, by the checks
        // of a footprint written: a refused one is warned for nothing.
        if (Lands.Refusal)
            Messages.push_back("The footprint cannot be written: " + LandFaultWords(*Lands.Refusal));
        else
            for (const TDrawnWarning& Warning : Warnings)
                Messages.push_back(WarningWords(FGenBase, this, Warning, "The footprint is written, but"));
    } catch (const std::exception& Error) {
        ClearFootprintPreview();
        std::vector<std::string> Reasons = FaultReasons();
        if (Reasons.empty()) Reasons.push_back(DrawingRefusalWords(Error));
        FPreviewRefusal = "The footprint cannot be drawn:\n" + MessageLines(Reasons);
        Label_PreviewRefusal->setText(FPreviewRefusal);
        Label_PreviewRefusal->show();
        Label_PreviewRefusal->raise();
    }
    ShowPreviewMessages(Messages);
}

std::string TFamilyPage::DrawingRefusalWords(const std::exception& Error) const {
    // The head above says that the footprint cannot be drawn: the reason alone, once.
    if (const auto* Drawn = dynamic_cast<const EFootprintNotDrawnError*>(&Error))
        return Capitalized(InPageWords(Drawn->Reason()));
    // Other refusals keep their columns, to be named by their captions.
    if (const auto* Refused = dynamic_cast<const EFootprintOutputError*>(&Error))
        return InPageWords(Refused->FieldText());
    return Error.what();
}

QString TFamilyPage::MessageLines(const std::vector<std::string>& Lines) {
    QStringList Marked;
    for (const std::string& Line : Lines)
        Marked << QString::fromUtf8("\u2022 ") + QString::fromStdString(Line);
    return Marked.join('\n');
}

void TFamilyPage::ShowPreviewMessages(const std::vector<std::string>& Lines) {
    if (Lines.empty()) {
        Label_PreviewMessages->hide();
        Scroll_PreviewMessages->hide();
    } else {
        FPreviewMessages = MessageLines(Lines);
        Label_PreviewMessages->setText(FPreviewMessages);
        Label_PreviewMessages->show();
        Scroll_PreviewMessages->show();
        Scroll_PreviewMessages->raise();
    }
    // Where the preview stands may follow what it has to say.
    if (FGiveWayCaptured && FGiveWayScale < 1)
        LayOutGiveWay();
    else
        FitPreviewLabels();
}

int TFamilyPage::DrawingFloor() const {
    const auto Panel = std::find_if(FGiveWay.begin(), FGiveWay.end(),
                                    [this](const TGiveWay& Item) { return Item.Control == Panel_Preview; });
    const QRect N = Panel != FGiveWay.end() ? Panel->Natural : Panel_Preview->geometry();
    const QSize Frame = Panel_Preview->size() - Panel_Preview->contentsRect().size();
    // As high as the page, with the margin designed below it.
    const int Below = std::max(0, FNaturalSize.height() - (N.y() + N.height()));
    const QSize Contents(N.width() - Frame.width(),
                         std::max(N.height(), height() - Below - N.y()) - Frame.height());
    const int Messages =
        std::min(2 * cMessagesPadding + MessageLinesHeight(Contents.width() - 2 * cMessagesPadding),
                 Contents.height() * cMessagesShare / cMessagesShareOf);
    const double Share = std::min(1.0, double(width()) / FNaturalSize.width());
    return static_cast<int>(std::lround((Contents.height() - Messages) * Share));
}

int TFamilyPage::MessageLinesHeight(int Width) const {
    const int Line = std::max(1, QFontMetrics(Label_PreviewMessages->font()).lineSpacing());
    const int Text = Label_PreviewMessages->heightForWidth(std::max(1, Width));
    return (Text + Line - 1) / Line * Line;
}

int TFamilyPage::MessagesHeight(QSize Contents) const {
    if (Label_PreviewMessages->isHidden()) return 0;
    const int Around = 2 * cMessagesPadding;
    const int Needed = Around + MessageLinesHeight(Contents.width() - Around);
    const int Room = Contents.height() - DrawingFloor();
    if (Needed <= Room) return Needed;
    // Whole lines to scroll through, a few at least wherever the panel stands.
    const int Line = std::max(1, QFontMetrics(Label_PreviewMessages->font()).lineSpacing());
    const int Lines =
        std::max((Room - Around) / Line,
                 std::min(3, (Contents.height() * cMessagesShare / cMessagesShareOf - Around) / Line));
    return std::min(Needed, Around + std::max(1, Lines) * Line);
}

void TFamilyPage::FitPreviewLabels() {
    const QRect Contents = Panel_Preview->contentsRect();
    int Room = 0;
    if (!Label_PreviewMessages->isHidden()) {
        const int Inner = Contents.width() - 2 * cMessagesPadding;
        const int Bar = Scroll_PreviewMessages->verticalScrollBar()->sizeHint().width();
        // A word too wide for the lines beside the bar breaks, whether or not the bar shows.
        Label_PreviewMessages->setText(
            BreakableWords(FPreviewMessages, QFontMetrics(Label_PreviewMessages->font()), Inner - Bar));
        const int Height = MessagesHeight(Contents.size());
        Room = Height - 2 * cMessagesPadding;
        const bool Scrolls = Room < MessageLinesHeight(Inner);
        Scroll_PreviewMessages->setVerticalScrollBarPolicy(Scrolls ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
        Scroll_PreviewMessages->resize(Contents.width(), Height);
        // Whole within the scroll area's width, beside its bar where it scrolls; as high as its whole
        // lines, so that the bar comes to rest on whole lines at both ends.
        const int Width = std::max(1, Inner - (Scrolls ? Bar : 0));
        Label_PreviewMessages->resize(Width, MessageLinesHeight(Width));
    }
    AlignControls(Panel_Preview);
    // The bar's reach follows the text and the room as they are now, whether or not the area
    // was shown when either changed.
    if (!Label_PreviewMessages->isHidden()) {
        QScrollBar* Bar = Scroll_PreviewMessages->verticalScrollBar();
        Bar->setRange(0, std::max(0, Label_PreviewMessages->height() - Room));
        Bar->setPageStep(Room);
        Bar->setSingleStep(QFontMetrics(Label_PreviewMessages->font()).lineSpacing());
    }
    // The reasons the footprint cannot be drawn over what is left of the panel.
    const QRect Above = Panel_Preview->rect().adjusted(
        6, 6, -6, -6 - (Scroll_PreviewMessages->isHidden() ? 0 : Scroll_PreviewMessages->height()));
    Label_PreviewRefusal->setGeometry(Above);
    Label_PreviewRefusal->setText(
        BreakableWords(FPreviewRefusal, QFontMetrics(Label_PreviewRefusal->font()), Above.width()));
}

TFamilyPage::TShownValue TFamilyPage::CaptionOf(std::string_view Name, const void* Field,
                                                TNameMatch Match) const {
    if (Match == eMatchGiven)
        for (const auto& [Given, Caption] : FValueCaptions)
            if (Given == Name) return {Caption};
    const QString Symbol = QString::fromUtf8(Name.data(), static_cast<qsizetype>(Name.size()));
    for (const auto& Binding : FBindings) {
        const QString Caption = Binding->FControl->property(cCaptionProperty).toString();
        if (Caption.isEmpty()) continue;
        switch (Match) {
            case eMatchGiven:
                if (Binding->Gives(Name)) return {Caption, Binding.get()};
                break;
            case eMatchField:
                if (Field != nullptr && Binding->Binds(Field)) return {Caption, Binding.get()};
                break;
            case eMatchSymbol:
                // A land value the checks call by the symbol that captions it ("Y", "C1"), or
                // captioned it before the page captioned it anew.
                if (Caption == Symbol || Binding->FControl->property(cSymbolProperty).toString() == Symbol)
                    return {Caption, Binding.get()};
                break;
        }
    }
    return {};
}

const void* TFamilyPage::FieldNamed(std::string_view Name) const {
    const TFamilyColumns& Columns = FGenBase.FamilyColumns();
    return Columns.FieldNamed != nullptr
               ? Columns.FieldNamed(*FGenBase.PackageDef(), *FGenBase.FootprintDef(), Name)
               : nullptr;
}

std::string TFamilyPage::InPageWords(const TFieldText& Message) const {
    return InFamilyWords(FGenBase, this, Message);
}

std::string InFamilyWords(TFamilyGeneratorBase& Generator, const TFieldText& Message) {
    return TFamilyPage::InFamilyWords(Generator, nullptr, Message);
}

std::string TFamilyPage::InFamilyWords(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                       const TFieldText& Message) {
    return Message.Text(CaptionsOf(Generator, Shown));
}

TFamilyPage::TNamingPage TFamilyPage::NamingPage(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                                 std::string_view Name) {
    const TFamilyColumns& Columns = Generator.FamilyColumns();
    const void* Field = Columns.FieldNamed != nullptr
                            ? Columns.FieldNamed(*Generator.PackageDef(), *Generator.FootprintDef(), Name)
                            : nullptr;
    // What a page says it gives comes first: a name the checks give a copy may be another field's
    // name in the records.
    for (const TNameMatch Match : {eMatchGiven, eMatchField, eMatchSymbol}) {
        if (Shown != nullptr)
            if (TShownValue Here = Shown->CaptionOf(Name, Field, Match); !Here.Caption.isEmpty())
                return {Shown, {}, std::move(Here)};
        for (int32_t I = 0; I < Generator.GetFrameCount(); ++I) {
            const TFrameInfo Info = Generator.GetFrameInformation(I);
            const auto* Page = dynamic_cast<const TFamilyPage*>(Info.Frame);
            if (Page == nullptr || Page == Shown) continue;
            if (TShownValue There = Page->CaptionOf(Name, Field, Match); !There.Caption.isEmpty())
                return {Page, Info.Caption, std::move(There)};
        }
    }
    return {};
}

TFieldText::TCaptionOf TFamilyPage::CaptionsOf(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown) {
    return [&Generator, Shown](std::string_view Name) -> std::string {
        const TNamingPage Naming = NamingPage(Generator, Shown, Name);
        if (Naming.Page == nullptr) return {};
        const std::string Caption = "\"" + Naming.Shown.Caption.toStdString() + "\"";
        return Naming.Page == Shown ? Caption : Caption + " of the page \"" + Naming.PageCaption + "\"";
    };
}

bool TFamilyPage::Captions(std::string_view Name) const {
    const void* Field = FieldNamed(Name);
    for (const TNameMatch Match : {eMatchGiven, eMatchField, eMatchSymbol})
        if (!CaptionOf(Name, Field, Match).Caption.isEmpty()) return true;
    return false;
}

TLandColumns TFamilyPage::LandColumnsShown(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                           const TLandFault* Fault) {
    // The columns the page shown shows; without any (or without a page), those the family's pages
    // show. A column no page shows is left out: the user has no field of that name.
    const auto Kept = [&](const std::string& Columns, bool Here) {
        std::string Kept;
        for (size_t At = 0; At < Columns.size();) {
            const size_t End = std::min(Columns.find(", ", At), Columns.size());
            const std::string_view Name = std::string_view(Columns).substr(At, End - At);
            bool Found = Here && Shown->Captions(Name);
            for (int32_t I = 0; !Here && !Found && I < Generator.GetFrameCount(); ++I) {
                const auto* Page = dynamic_cast<const TFamilyPage*>(Generator.GetFrameInformation(I).Frame);
                Found = Page != nullptr && Page->Captions(Name);
            }
            if (Found) Kept += (Kept.empty() ? "" : ", ") + std::string(Name);
            At = End + 2;
        }
        return Kept;
    };
    const auto Columns = [&](const std::string& All) {
        const std::string Here = Shown != nullptr ? Kept(All, true) : std::string();
        return Here.empty() ? Kept(All, false) : Here;
    };
    const TLandColumns All = Fault != nullptr ? Generator.LandColumnsOf(*Fault) : Generator.LandColumns();
    // Silkscreen over copper is the outline's fault as a whole, told alike on every page and at
    // Finish: by every field of the pages that places the outline.
    return {Columns(All.Spacing), Columns(All.Courtyard), Kept(All.Silkscreen, false)};
}

std::string TFamilyPage::LandFaultWords(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                        const TLandFault& Fault) {
    return InFamilyWords(Generator, Shown, LandFaultText(Fault, LandColumnsShown(Generator, Shown, &Fault)));
}

std::string TFamilyPage::LandFaultWords(const TLandFault& Fault) const {
    return LandFaultWords(FGenBase, this, Fault);
}

std::string TFamilyPage::WarningWords(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                      const TDrawnWarning& Warning, const std::string& Lead) {
    const std::string Words = InFamilyWords(Generator, Shown, Warning.Text);
    return Warning.Told ? Words : Lead + " " + Words;
}

std::vector<std::string> TFamilyPage::DrawnWarningWords(TFamilyGeneratorBase& Generator,
                                                        const TFamilyPage* Shown, const std::string& Lead) {
    TLandFaults Lands;
    std::vector<TDrawnWarning> Warnings;
    const TLandColumns Named = LandColumnsShown(Generator, Shown);
    try {
        CheckFootprintDrawing(Generator, &Lands, &Warnings, &Named);
    } catch (const std::exception&) {
        return {};
    }
    if (Lands.Refusal) return {};
    std::vector<std::string> Words;
    for (const TDrawnWarning& Warning : Warnings)
        Words.push_back(WarningWords(Generator, Shown, Warning, Lead));
    return Words;
}

void TFamilyPage::ClearFootprintPreview() {
    const auto Painter = FGenBase.ModelPainter().As<host::IPCB_ComponentPainterView>();
    const auto Server = GetPcbServer();
    if (!Painter || !Server) return;
    const auto Empty = Server->CreatePCBLibComp();
    if (!Empty) return;
    Painter->SetComponentByHandle_1(Empty);
    Server->DestroyPCBLibComp(Empty);
}

bool TFamilyPage::ValidatePage() {
    NormalizeCounts();
    const bool Result = GetState_Controls();
    if (!Result) ShowInvalidPageWarning();
    DrawModel();
    return Result;
}

void TFamilyPage::ShowInvalidPageWarning() const {
    WarningDialog(InvalidPageMessage(FInvalidReason), cPageWarningCaption);
}

bool TFamilyPage::GetState_Controls() {
    return GuardedRead([this] {
        ReadControls();
        ControlsRead();
        Recalculate();
    });
}

bool TFamilyPage::SetState_Controls() {
    return Guarded([this] {
        WriteControls();
        ControlsWritten();
        UpdatePictures();
        DrawModel();
    });
}

std::vector<std::string> TFamilyPage::RefusalReasons() const {
    std::vector<std::string> Reasons;
    for (const TFieldText& Reason : FGenBase.Refusals()) {
        std::string Text = InPageWords(Reason);
        if (std::find(Reasons.begin(), Reasons.end(), Text) == Reasons.end())
            Reasons.push_back(std::move(Text));
    }
    return Reasons;
}

std::vector<std::string> TFamilyPage::FaultReasons() const {
    // Drawn first: what the drawing's own checks report joins the refusals.
    const TLandFaults Lands = FindLandFaultsOfRefusedValues(FGenBase);
    std::vector<std::string> Reasons = RefusalReasons();
    if (Lands.Refusal) Reasons.push_back(Capitalized(LandFaultWords(*Lands.Refusal)));
    return Reasons;
}

void TFamilyPage::Recalculate() {
    Calculate();
    if (!FGenBase.CalculationRefused()) {
        RefuseUndrawnFootprint();
        return;
    }
    // The box, Next and Finish say what the preview says.
    std::string Text;
    for (const std::string& Reason : FaultReasons()) Text += (Text.empty() ? "" : "\n") + Reason;
    throw std::invalid_argument(Text.empty() ? "the values cannot make a footprint" : Text);
}

std::optional<TFamilyPage::TUndrawnReason> TFamilyPage::UndrawnReason() const {
    TLandFaults Lands;
    try {
        if (!CheckFootprintDrawing(FGenBase, &Lands)) return std::nullopt;
    } catch (const EFootprintNotDrawnError& Error) {
        return TUndrawnReason{Error.Reason(), Error.Reason().Names()};
    } catch (const EFootprintOutputError& Error) {
        return TUndrawnReason{Error.FieldText(), Error.FieldText().Names()};
    }
    if (!Lands.Refusal) return std::nullopt;
    const TLandFault& Fault = *Lands.Refusal;
    return TUndrawnReason{LandFaultText(Fault, LandColumnsShown(FGenBase, this, &Fault)),
                          LandFaultText(Fault, LandColumnsShown(FGenBase, nullptr, &Fault)).Names()};
}

void TFamilyPage::RefuseUndrawnFootprint() const {
    const std::optional<TUndrawnReason> Undrawn = UndrawnReason();
    if (!Undrawn) return;
    // The pages' order is the order the user mends in: a field further on holds its own page. A
    // value the user cannot type there (calculated from the others) holds no page. One behind a
    // switch is typed while the stored switch is unticked: a page not yet shown has not written it.
    const auto Typed = [](const TFamilyPage& Page, const QWidget& Control) {
        for (const auto& [Governed, Ticked] : Page.FSwitchGoverned)
            if (Governed == &Control) return !Ticked();
        return Control.isEnabledTo(&Page);
    };
    std::vector<const TFamilyPage*> Mended;
    for (const std::string& Name : Undrawn->Fields) {
        const TNamingPage Naming = NamingPage(FGenBase, nullptr, Name);
        const QWidget* Control = Naming.Shown.Binding != nullptr ? Naming.Shown.Binding->Control() : nullptr;
        if (Control != nullptr && Naming.Page != nullptr && Typed(*Naming.Page, *Control))
            Mended.push_back(Naming.Page);
    }
    const TFamilyPage* Last = nullptr;
    for (int32_t I = 0; I < FGenBase.GetFrameCount(); ++I) {
        const auto* Page = dynamic_cast<const TFamilyPage*>(FGenBase.GetFrameInformation(I).Frame);
        if (std::find(Mended.begin(), Mended.end(), Page) != Mended.end()) Last = Page;
    }
    if (Last != this) return;
    // The words of the preview beside it.
    throw std::invalid_argument(Capitalized(InPageWords(Undrawn->Reason)));
}

std::string TFamilyPage::UnwrittenReason() const {
    std::string Text;
    if (FGenBase.CalculationRefused()) {
        for (const std::string& Reason : FaultReasons()) Text += (Text.empty() ? "" : "\n") + Reason;
        return Text.empty() ? "the values cannot make a footprint" : Text;
    }
    if (const std::optional<TUndrawnReason> Undrawn = UndrawnReason())
        Text = Capitalized(InPageWords(Undrawn->Reason));
    return Text;
}

void TFamilyPage::RefuseOwnValues() const {
    if (!FGenBase.CalculationRefused()) {
        RefuseUndrawnFootprint();
        return;
    }
    const auto Bound = [this](std::string_view Name) {
        const TNamingPage Naming = NamingPage(FGenBase, this, Name);
        return Naming.Page == this ? Naming.Shown.Binding : nullptr;
    };
    // A pair turned round whose two bounds are both here can be mended nowhere else.
    const auto OwnPair = [&](const std::vector<std::string>& Names) {
        return Names.size() == 2 && Bound(Names[0]) != nullptr && Bound(Names[1]) != nullptr &&
               std::find(FGenBase.ComparedPairs().begin(), FGenBase.ComparedPairs().end(),
                         std::pair<std::string_view, std::string_view>(Names[0], Names[1])) !=
                   FGenBase.ComparedPairs().end();
    };
    for (const TFieldText& Reason : FGenBase.Refusals()) {
        const std::vector<std::string> Names = Reason.Names();
        const bool OwnCount = std::any_of(Names.begin(), Names.end(), [&](const std::string& Name) {
            const TControlBinding* Binding = Bound(Name);
            return Binding != nullptr && Binding->FCount;
        });
        if (!OwnCount && !OwnPair(Names)) continue;
        std::string Text;
        for (const std::string& Line : RefusalReasons()) Text += (Text.empty() ? "" : "\n") + Line;
        throw std::invalid_argument(Text);
    }
}

// ---- Bindings ----

TControlBinding& TControlBinding::AfterRead(std::function<void()> Action) {
    FAfterRead.push_back(std::move(Action));
    return *this;
}

TControlBinding& TControlBinding::NotRead() {
    FReads = false;
    return *this;
}

TControlBinding& TControlBinding::EmptyIsZero() {
    FEmptyIsZero = true;
    return *this;
}

TControlBinding& TControlBinding::NotWritten() {
    FWrites = false;
    return *this;
}

TControlBinding& TControlBinding::Gives(std::initializer_list<const char*> Names) {
    FGives.insert(FGives.end(), Names.begin(), Names.end());
    return *this;
}

bool TControlBinding::Gives(std::string_view Name) const {
    return std::find(FGives.begin(), FGives.end(), Name) != FGives.end();
}

bool TControlBinding::Binds(const void* Field) const {
    return std::find(FFields.begin(), FFields.end(), Field) != FFields.end();
}

void TControlBinding::Read() const {
    FRead(true);
    for (const auto& Action : FAfterRead) Action();
}

void TControlBinding::Write() const { FWrite(); }

TControlBinding& TFamilyPage::AddBinding(QWidget* Control, std::function<void(bool)> Read,
                                         std::function<void()> Write, std::vector<const void*> Fields) {
    auto& Binding = *FBindings.emplace_back(std::make_unique<TControlBinding>());
    Binding.FControl = Control;
    for (const void* Field : Fields) FGenBase.NotePageField(Field);
    Binding.FFields = std::move(Fields);
    Binding.FRead = std::move(Read);
    Binding.FWrite = std::move(Write);
    return Binding;
}

TControlBinding& TFamilyPage::BindLength(TXPEdit* Edit, TValueRef<long double> Value) {
    const bool NotNegative = std::any_of(Value.Fields.begin(), Value.Fields.end(), [this](const void* Field) {
        return FGenBase.RefusesNegativeLength(static_cast<const long double*>(Field));
    });
    return AddBinding(
        Edit,
        [Edit, NotNegative, Set = Value.Set](bool Store) {
            long double Length = 0;
            try {
                Length = ReadLength(*Edit);
            } catch (const ELengthBeyondHost&) {
                throw std::invalid_argument(QuotedValue(Edit->Text().toStdString()) +
                                            " is too large: the largest length the host can place is " +
                                            LengthText(LargestHostLength()).toStdString() +
                                            ", either side of zero");
            } catch (const EInvalidLengthText&) {
                throw std::invalid_argument(QuotedValue(Edit->Text().toStdString()) +
                                            " is not a length: a number of millimetres, or of mils followed "
                                            "by \"mil\"");
            }
            // Only a typed value: a disabled edit shows what the calculation made.
            if (NotNegative && Length < 0 && Edit->isEnabled())
                throw std::invalid_argument(QuotedValue(Edit->Text().toStdString()) +
                                            " is negative: this length cannot be below zero");
            if (Store) Set(Length);
        },
        [Edit, Get = Value.Get] { Edit->SetText(LengthText(Get())); }, Value.Fields);
}

int32_t TFamilyPage::ReadCount(const TXPEdit& Edit, const TControlBinding& Binding) const {
    const std::string Text = Edit.Text().toStdString();
    if (Text.empty() && Binding.FEmptyIsZero) return 0;
    int32_t Value = 0;
    switch (ReadListInteger(Text, Value)) {
        case TListInteger::eInteger:
            return Value;
        case TListInteger::eBeyond32Bits:
            throw std::invalid_argument(QuotedValue(Text) + " is too large: " + AcceptedCount(Binding));
        case TListInteger::eNone:
            break;
    }
    throw NotAWholeNumber(Text);
}

std::string TFamilyPage::AcceptedCount(const TControlBinding& Binding) const {
    for (const auto& [Name, Accepted] : FGenBase.AcceptedCounts())
        if (NamingPage(FGenBase, this, Name).Shown.Binding == &Binding) return Accepted;
    return "a whole number from " + IntToStr(INT32_MIN) + " to " + IntToStr(INT32_MAX) + " is accepted";
}

TControlBinding& TFamilyPage::BindInteger(TXPEdit* Edit, TValueRef<int32_t> Value) {
    TControlBinding& Binding = AddBinding(
        Edit,
        [this, Edit, Set = Value.Set](bool Store) {
            const int32_t Count = ReadCount(*Edit, *BindingOf(Edit));
            if (Store) Set(Count);
        },
        [Edit, Get = Value.Get] { Edit->SetText(QString::number(Get())); }, Value.Fields);
    Binding.FCount = true;
    return Binding;
}

TControlBinding& TFamilyPage::BindText(TXPEdit* Edit, TValueRef<std::string> Value) {
    return AddBinding(
        Edit,
        [Edit, Set = Value.Set](bool Store) {
            if (Store) Set(Edit->Text().toStdString());
        },
        [Edit, Get = Value.Get] { Edit->SetText(QString::fromStdString(Get())); }, Value.Fields);
}

TControlBinding& TFamilyPage::BindCheck(TXPCheckControl* Box, TValueRef<bool> Value) {
    return AddBinding(
        Box,
        [Box, Set = Value.Set](bool Store) {
            if (Store) Set(Box->GetChecked());
        },
        [Box, Get = Value.Get] { Box->SetChecked(Get()); }, Value.Fields);
}

TControlBinding& TFamilyPage::BindItemIndex(TXPComboBox* Combo, TValueRef<int32_t> Value) {
    return AddBinding(
        Combo,
        [Combo, Set = Value.Set](bool Store) {
            const int Index = Combo->GetItemIndex();
            if (Index < 0) throw std::invalid_argument("nothing is chosen");
            if (Store) Set(Index);
        },
        [Combo, Get = Value.Get] { Combo->SetItemIndex(Get()); }, Value.Fields);
}

TControlBinding& TFamilyPage::BindLayer(TXPComboBox* Combo, TValueRef<TV6_Layer> Value) {
    return AddBinding(
               Combo,
               [Combo, Set = Value.Set](bool Store) {
                   const TV6_Layer Layer = SelectedLayer(*Combo);
                   if (Store) Set(Layer);
               },
               [] {}, Value.Fields)
        .NotWritten();
}

void TFamilyPage::ReadControls() {
    // Every field that does not parse is named at once, as the batch names every column of a row;
    // those after the first are not stored, so that the page keeps what it read before it.
    std::string Unread;
    for (const auto& Binding : FBindings) {
        if (!Binding->FReads) continue;
        try {
            if (Unread.empty())
                Binding->Read();
            else
                Binding->Check();
        } catch (const std::exception& Error) {
            Unread += (Unread.empty() ? "" : "\n") + FieldCaption(Binding->FControl).toStdString() + ": " +
                      Error.what();
        }
    }
    if (!Unread.empty()) throw std::invalid_argument(Unread);
}

void TFamilyPage::WriteControls() {
    for (const auto& Binding : FBindings)
        if (Binding->FWrites) Binding->Write();
}

TControlBinding* TFamilyPage::BindingOf(const QWidget* Control) {
    for (const auto& Binding : FBindings)
        if (Binding->FControl == Control) return Binding.get();
    return nullptr;
}

QWidget* TFamilyPage::ControlBoundTo(const void* Field) const {
    for (const auto& Binding : FBindings)
        if (Field != nullptr && Binding->Binds(Field)) return Binding->FControl;
    return nullptr;
}

TControlBinding& TFamilyPage::BindSwitch(TXPCheckBox* Box, TValueRef<bool> Switch,
                                         std::vector<QWidget*> Governed, TRefresh Refresh) {
    for (const QWidget* W : Governed) FSwitchGoverned.emplace_back(W, Switch.Get);
    TControlBinding& Binding = BindCheck(Box, std::move(Switch));
    Box->OnClick = [this, Box, &Binding, Governed = std::move(Governed), Refresh](QObject*) {
        const bool Checked = Box->GetChecked();
        for (QWidget* W : Governed) W->setEnabled(!Checked);
        Binding.Read();
        Calculate();
        if (Refresh == eRefreshAlways || Checked) SetState_Controls();
    };
    return Binding;
}

TControlBinding& TFamilyPage::BindFeature(TXPCheckBox* Box, TValueRef<bool> Flag,
                                          std::vector<QWidget*> Dependents, TXPCheckBox* Switch,
                                          std::vector<QWidget*> SwitchGoverned) {
    TControlBinding& Binding = BindCheck(Box, std::move(Flag));
    Box->OnClick = [this, Box, Switch, &Binding, Dependents = std::move(Dependents),
                    SwitchGoverned = std::move(SwitchGoverned)](QObject*) {
        const bool Checked = Box->GetChecked();
        const bool SwitchOff = Switch == nullptr || !Switch->GetChecked();
        for (QWidget* W : SwitchGoverned) W->setEnabled(Checked && SwitchOff);
        for (QWidget* W : Dependents) W->setEnabled(Checked);
        Binding.Read();
        Calculate();
        DrawModel();
    };
    return Binding;
}

bool TFamilyPage::Guarded(const std::function<void()>& Body) {
    try {
        Body();
        return true;
    } catch (...) {
        return false;
    }
}

bool TFamilyPage::GuardedRead(const std::function<void()>& Body) {
    FInvalidReason.clear();
    try {
        Body();
        return true;
    } catch (const std::exception& Error) {
        FInvalidReason = Error.what();
    } catch (...) {
        FInvalidReason = "the page's values cannot be read";
    }
    return false;
}

TXPLabel* TFamilyPage::AddLabel(const QString& Caption, int X, int Y, int Width, bool WordWrap) {
    auto* Label = new TXPLabel(this);
    Label->SetCaption(Caption);
    if (WordWrap) {
        Label->SetAutoSize(false);
        Label->SetWordWrap(true);
        // As high as the text needs in the screen font, three lines at least.
        const QRect Text =
            QFontMetrics(Label->font()).boundingRect(QRect(0, 0, Width, 10000), Qt::TextWordWrap, Caption);
        Label->setGeometry(X, Y, Width, std::max(48, Text.height() + 2));
    } else {
        Label->move(X, Y);
        if (Width > 0) Label->resize(Width, Label->height());
    }
    return Label;
}

void TFamilyPage::AddSection(const QString& Caption, int X, int Y, int Width) {
    AddLabel(Caption, X, Y);
    auto* Line = new QFrame(this);
    Line->setFrameShape(QFrame::HLine);
    Line->setFrameShadow(QFrame::Sunken);
    Line->setGeometry(X, Y + 16, Width, 2);
}

TXPEdit* TFamilyPage::AddEdit(const char* Name, const QString& Label, const QString& DesignText, int X, int Y,
                              bool Enabled, int LabelWidth) {
    if (!Label.isEmpty()) AddLabel(Label, X, Y + 3, LabelWidth);
    auto* Edit = new TXPEdit(this);
    Edit->setObjectName(Name);
    if (!Label.isEmpty()) SetCaption(Edit, Label);
    Edit->setGeometry(X + LabelWidth, Y, cEditWidth, cRowHeight);
    Edit->SetText(DesignText);
    Edit->setEnabled(Enabled);
    Edit->OnEnter = [this](QObject* Sender) { EditEnter(Sender); };
    Edit->OnExit = [this](QObject* Sender) { EditExit(Sender); };
    Edit->OnKeyUp = [this](QObject* Sender, int& Key, TShiftState Shift) { EditKeyUp(Sender, Key, Shift); };
    return Edit;
}

std::pair<TXPEdit*, TXPEdit*> TFamilyPage::AddRange(const char* MinName, const char* MaxName,
                                                    const QString& Label, int X, int Y,
                                                    const QString& DesignText) {
    AddLabel(Label, X, Y);
    const std::pair<TXPEdit*, TXPEdit*> Range = {
        AddEdit(MinName, "Minimum", DesignText, X, Y + 18, true, 70),
        AddEdit(MaxName, "Maximum", DesignText, X + 200, Y + 18, true, 70)};
    SetCaption(Range.first, Label.trimmed() + ", minimum");
    SetCaption(Range.second, Label.trimmed() + ", maximum");
    return Range;
}

TXPCheckBox* TFamilyPage::AddCheckBox(const char* Name, const QString& Caption, bool Checked, int X, int Y,
                                      std::function<void()> OnClick, int Width) {
    auto* Box = new TXPCheckBox(this);
    Box->setObjectName(Name);
    Box->SetCaption(Caption);
    SetCaption(Box, Caption);
    Box->setGeometry(X, Y, Width, 17);
    {
        // The design state, set as a form resource would: no click.
        TFormLoadScope Loading;
        Box->SetChecked(Checked);
    }
    Box->OnClick = [Handler = std::move(OnClick)](QObject*) {
        if (Handler) Handler();
    };
    return Box;
}

TXPRadioButton* TFamilyPage::AddRadioButton(const char* Name, const QString& Caption, bool Checked, int X,
                                            int Y, std::function<void()> OnClick) {
    auto* Button = new TXPRadioButton(this);
    Button->setObjectName(Name);
    Button->SetCaption(Caption);
    SetCaption(Button, Caption);
    Button->setGeometry(X, Y, 120, 17);
    {
        TFormLoadScope Loading;
        Button->SetChecked(Checked);
    }
    Button->OnClick = [Handler = std::move(OnClick)](QObject*) {
        if (Handler) Handler();
    };
    return Button;
}

TXPComboBox* TFamilyPage::AddComboBox(const char* Name, const QString& Label, int X, int Y, int LabelWidth) {
    if (!Label.isEmpty()) AddLabel(Label, X, Y + 3, LabelWidth);
    auto* Combo = new TXPComboBox(this);
    Combo->setObjectName(Name);
    if (!Label.isEmpty()) SetCaption(Combo, Label);
    Combo->SetStyle(csDropDownList);
    Combo->setGeometry(X + LabelWidth, Y, 170, cRowHeight);
    return Combo;
}

TXPGroupBox* TFamilyPage::AddPicture(const char* ImageResource, int X, int Y, int W, int H, bool Png) {
    auto* Group = new TXPGroupBox(this);
    Group->setGeometry(X, Y, W, H);
    auto* Picture = new QLabel(Group);
    Picture->setObjectName("Image");
    Picture->setAlignment(Qt::AlignCenter);  // scaled to fit, keeping its proportions
    Picture->setGeometry(6, 14, W - 12, H - 20);
    SetPicture(Group, ImageResource, Png);
    return Group;
}

void TFamilyPage::SetPicture(TXPGroupBox* Group, const char* ImageResource, bool Png) {
    auto* Picture = Group->findChild<QLabel*>("Image");
    if (Picture == nullptr) return;
    QImage Image;
    try {
        if (Png)
            LoadPngToImage(Image, ImageResource);
        else
            LoadBitmapToImage(Image, ImageResource);
    } catch (...) {
        // A missing picture only leaves the box empty.
        Image = QImage();
    }
    Picture->setProperty(cPictureSourceProperty, Image);
    RenderPicture(Picture);
    Picture->setProperty("resourceName", QString(ImageResource));
}

TXPGroupBox* TFamilyPage::AddVariantPicture(std::function<std::string()> Resource, int X, int Y, int W, int H,
                                            bool Png) {
    TXPGroupBox* Group = AddPicture(Resource().c_str(), X, Y, W, H, Png);
    Group->setProperty("png", Png);
    FVariantPictures.emplace_back(Group, std::move(Resource));
    return Group;
}

void TFamilyPage::AddPictures(const std::vector<TPagePicture>& Pictures, int X, int Y, int W, int H) {
    if (Pictures.empty()) return;
    // Each picture's share of the height follows its proportions (a square top view, a flat side
    // view); a picture that cannot be loaded counts as square.
    std::vector<double> Heights;
    double Total = 0;
    for (const TPagePicture& Picture : Pictures) {
        QImage Image;
        try {
            if (Picture.Png)
                LoadPngToImage(Image, Picture.Resource());
            else
                LoadBitmapToImage(Image, Picture.Resource());
        } catch (...) {
            Image = QImage();
        }
        Heights.push_back(Image.isNull() || Image.width() == 0 ? 1.0
                                                               : double(Image.height()) / Image.width());
        Total += Heights.back();
    }
    const int Gap = 8;
    const double Scale = std::min(double(W), (H - Gap * (Heights.size() - 1)) / Total);
    int Top = Y;
    for (size_t I = 0; I < Pictures.size(); ++I) {
        const int Height = static_cast<int>(Heights[I] * Scale);
        AddVariantPicture(Pictures[I].Resource, X, Top, W, Height, Pictures[I].Png);
        Top += Height + Gap;
    }
}

// ---- Giving way ----

void TFamilyPage::ChangeScale(int M, int D) {
    // Scaled from where the controls stand as designed.
    for (const TGiveWay& Item : FGiveWay) {
        Item.Control->setGeometry(Item.Natural);
        if (Item.Picture != nullptr) Item.Picture->setGeometry(Item.PictureNatural);
    }
    for (const TRewrap& Item : FRewrap) Item.Control->setGeometry(Item.Natural);
    FRewrap.clear();
    for (const TNarrowing& Item : FNarrowing) Item.Control->setGeometry(Item.Natural);
    FNarrowing.clear();
    TFrame::ChangeScale(M, D);
    FNaturalSize = QSize(MulDiv(FNaturalSize.width(), M, D), MulDiv(FNaturalSize.height(), M, D));
    FGiveWay.clear();
    FGiveWayCaptured = false;
    LayOutGiveWay();
}

void TFamilyPage::CaptureGiveWay() {
    FGiveWay.clear();
    FRewrap.clear();
    FNarrowing.clear();
    FFields = QRect();
    FFieldPlaces.clear();
    const auto Count = [this](const QRect& Place) {
        FFields |= Place;
        FFieldPlaces.push_back(Place);
    };
    // A wide edit (a name, a description) may be as narrow as an edit of a value: its text scrolls.
    // So may a section's line, which only underlines its title.
    const int LeastEdit = MulDiv(cEditWidth, FNaturalSize.width(), 1000);
    std::vector<QWidget*> Fields;
    std::vector<TXPLabel*> Texts;
    for (QObject* Object : children()) {
        auto* Control = qobject_cast<QWidget*>(Object);
        if (Control == nullptr || Control->isWindow()) continue;
        auto* Picture = dynamic_cast<TXPGroupBox*>(Control) != nullptr
                            ? Control->findChild<QLabel*>("Image", Qt::FindDirectChildrenOnly)
                            : nullptr;
        if (Control == Panel_Preview || Control == Label_Preview || Picture != nullptr) {
            FGiveWay.push_back({Control, Control->geometry(), Control != Label_Preview, Picture,
                                Picture != nullptr ? Picture->geometry() : QRect()});
            continue;
        }
        Fields.push_back(Control);
        const auto* Line = qobject_cast<QFrame*>(Control);
        if ((dynamic_cast<TXPEdit*>(Control) != nullptr ||
             (Line != nullptr && Line->frameShape() == QFrame::HLine)) &&
            Control->width() > 2 * LeastEdit) {
            const QRect N = Control->geometry();
            FNarrowing.push_back({Control, N, LeastEdit});
            Count(QRect(N.x(), N.y(), LeastEdit, N.height()));
            continue;
        }
        auto* Text = dynamic_cast<TXPLabel*>(Control);
        if (Text != nullptr && Text->GetWordWrap() && !Text->GetCaption().isEmpty())
            Texts.push_back(Text);
        else
            Count(Control->geometry());
    }
    // A wrapping text past the other fields counts as wide as its text needs in the room it has.
    for (TXPLabel* Text : Texts) {
        const QRect N = Text->geometry();
        const int OthersRight = FieldsRightEdge();
        if (N.x() + N.width() <= OthersRight) {
            Count(N);
            continue;
        }
        int Bottom = FNaturalSize.height();
        for (QWidget* Below : Fields)
            if (Below != Text && Below->y() >= N.bottom() && Below->x() < N.x() + N.width() &&
                N.x() < Below->x() + Below->width())
                Bottom = std::min(Bottom, Below->y());
        const int Room = std::max(N.height(), Bottom - N.y() - 2);
        const QFontMetrics Metrics(Text->font());
        const auto Fits = [&](int Width) {
            return Metrics.boundingRect(QRect(0, 0, Width, 100000), Qt::TextWordWrap, Text->GetCaption())
                           .height() +
                       2 <=
                   Room;
        };
        // The narrowest width that still holds the text, no narrower than the other fields.
        int Least = N.width();
        for (int Low = std::max(1, OthersRight - N.x()), High = N.width(); Low <= High;) {
            const int Middle = (Low + High) / 2;
            if (Fits(Middle)) {
                Least = Middle;
                High = Middle - 1;
            } else {
                Low = Middle + 1;
            }
        }
        FRewrap.push_back({Text, N, Least, Room});
        Count(QRect(N.x(), N.y(), Least, N.height()));
    }
    const int FieldsRight = FieldsRightEdge();
    FGiveWayTop = FNaturalSize.height();
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Scales && Item.Natural.x() >= FieldsRight)
            FGiveWayTop = std::min(FGiveWayTop, Item.Natural.y());
    FGiveWayCaptured = true;
}

QRect TFamilyPage::GiveWayPlace(const TGiveWay& Item, double Scale) const {
    const QRect& N = Item.Natural;
    const auto Scaled = [Scale](int From, int To) {
        return From + static_cast<int>(std::lround((To - From) * Scale));
    };
    const int FieldsRight = FieldsRightEdge();
    if (N.x() < FieldsRight)  // among the fields: in its place
        return Item.Scales ? QRect(N.x(), N.y(), Scaled(0, N.width()), Scaled(0, N.height())) : N;
    // Right of the fields: towards them, the column's top staying.
    const int Left = Scaled(FieldsRight, N.x()), Top = Scaled(FGiveWayTop, N.y());
    // A title keeps its size and its line: as much of it as the page leaves shows, never over the
    // fields.
    if (!Item.Scales)
        return QRect(QPoint(std::max(FieldsRight, std::min(Left, width() - N.width())), N.y()), N.size());
    return QRect(QPoint(Left, Top), QPoint(Scaled(FieldsRight, N.x() + N.width()) - 1,
                                           Scaled(FGiveWayTop, N.y() + N.height()) - 1));
}

double TFamilyPage::ColumnScale() const {
    const int FieldsRight = FieldsRightEdge();
    double Scale = 1;
    // The column and the margins right of and below it shrink together.
    if (FNaturalSize.width() > FieldsRight)
        Scale = std::min(Scale, double(width() - FieldsRight) / (FNaturalSize.width() - FieldsRight));
    if (FNaturalSize.height() > FGiveWayTop)
        Scale = std::min(Scale, double(height() - FGiveWayTop) / (FNaturalSize.height() - FGiveWayTop));
    return std::clamp(Scale, cLeastGiveWayScale, 1.0);
}

int TFamilyPage::FieldsRightEdge() const { return FFields.isNull() ? 0 : FFields.x() + FFields.width(); }

void TFamilyPage::LayOutGiveWay() {
    if (!FGiveWayCaptured) CaptureGiveWay();
    if (FGiveWay.empty()) {
        NarrowEdits({});
        return;
    }
    const int FieldsRight = FieldsRightEdge();
    FGiveWayScale = ColumnScale();
    // The column right of the fields first: a picture among them that reaches into its side keeps
    // left of it.
    std::vector<QRect> Column;
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Natural.x() >= FieldsRight) Column.push_back(GiveWayPlace(Item, FGiveWayScale));
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Natural.x() >= FieldsRight) PlaceGiveWay(Item, FGiveWayScale);
    PlaceAmongFields(Column);
    const TPreviewPlace Moved = PlacePreview(Column);
    // The pictures of the column take the room the preview leaves them, and those among the fields
    // keep clear of the preview's new place.
    if (Moved != ePreviewBeside) FitColumn();
    Column.clear();
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Natural.x() >= FieldsRight) Column.push_back(Item.Control->geometry());
    if (Moved != ePreviewUnder) PlaceAmongFields(Column);
    NarrowEdits(Column);
    for (const TRewrap& Item : FRewrap)
        if (const QRect Place = RewrapPlace(Item, Column); Item.Control->geometry() != Place)
            Item.Control->setGeometry(Place);
    if (Panel_Preview != nullptr) FitPreviewLabels();
}

QRect TFamilyPage::RewrapPlace(const TRewrap& Item, const std::vector<QRect>& Column) const {
    // Left of the column beside it, on more lines if it must.
    const QRect& N = Item.Natural;
    int Right = N.x() + N.width();
    for (const QRect& Beside : Column)
        if (Beside.x() > N.x() && Beside.y() < N.y() + Item.Room && N.y() <= Beside.bottom())
            Right = std::min(Right, Beside.x() - 8);
    const int Width = std::clamp(Right - N.x(), Item.LeastWidth, N.width());
    return QRect(N.x(), N.y(), Width, Width < N.width() ? Item.Room : N.height());
}

void TFamilyPage::PlaceAmongFields(const std::vector<QRect>& Column) {
    const int FieldsRight = FieldsRightEdge();
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Natural.x() < FieldsRight) PlaceGiveWay(Item, AmongFieldsScale(Item, Column));
}

double TFamilyPage::AmongFieldsScale(const TGiveWay& Item, const std::vector<QRect>& Column) const {
    // Each picture only as much as the page needs.
    const QRect& N = Item.Natural;
    if (N.width() <= 0 || N.height() <= 0) return 1.0;
    double Scale =
        std::min({1.0, double(width() - N.x()) / N.width(), double(height() - N.y()) / N.height()});
    for (const QRect& Other : Column) {
        if (!N.intersects(Other)) continue;
        // Left of what stands beside it; above what stands below it (the preview under a row).
        if (Other.x() > N.x())
            Scale = std::min(Scale, double(Other.x() - N.x()) / N.width());
        else if (Other.y() > N.y())
            Scale = std::min(Scale, double(Other.y() - 8 - N.y()) / N.height());
    }
    return std::clamp(Scale, cLeastGiveWayScale, 1.0);
}

void TFamilyPage::FitColumn() {
    const int FieldsRight = FieldsRightEdge();
    const QRect Preview = Panel_Preview->geometry().adjusted(-8, -8, 8, 8);
    const QRect Title = Label_Preview->geometry().adjusted(-8, -8, 8, 8);
    const auto Fits = [&](double Scale) {
        for (const TGiveWay& Item : FGiveWay) {
            if (Item.Natural.x() < FieldsRight || !Item.Scales || Item.Control == Panel_Preview) continue;
            const QRect Place = GiveWayPlace(Item, Scale);
            if (!rect().contains(Place) || Place.intersects(Preview) || Place.intersects(Title)) return false;
        }
        return true;
    };
    // The largest scale, no larger than designed, at which none of them meets the preview.
    double Low = cLeastGiveWayScale, High = 1.0;
    if (Fits(High)) {
        Low = High;
    } else {
        for (int Step = 0; Step < 16; ++Step) {
            const double Middle = (Low + High) / 2;
            (Fits(Middle) ? Low : High) = Middle;
        }
    }
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Natural.x() >= FieldsRight && Item.Scales && Item.Control != Panel_Preview)
            PlaceGiveWay(Item, Low);
}

void TFamilyPage::PlaceGiveWay(const TGiveWay& Item, double Scale) {
    const QRect& N = Item.Natural;
    const QRect Place = GiveWayPlace(Item, Scale);
    if (Item.Control->geometry() != Place) Item.Control->setGeometry(Place);
    if (Item.Picture == nullptr) return;
    // The picture keeps its margins in its box.
    const QRect& In = Item.PictureNatural;
    const QRect Inside(In.topLeft(), QSize(std::max(1, Place.width() - (N.width() - In.width())),
                                           std::max(1, Place.height() - (N.height() - In.height()))));
    if (Item.Picture->geometry() != Inside) {
        Item.Picture->setGeometry(Inside);
        RenderPicture(Item.Picture);
    }
}

void TFamilyPage::NarrowEdits(const std::vector<QRect>& Column) {
    // The margin the page was designed with left of its fields, kept right of a wide edit too.
    const int Margin = FFields.isNull() ? 0 : FFields.x();
    for (const TNarrowing& Item : FNarrowing) {
        const QRect& N = Item.Natural;
        int Right = std::min(N.x() + N.width(), width() - Margin);
        for (const QRect& Beside : Column)
            if (Beside.x() > N.x() && Beside.y() <= N.bottom() && N.y() <= Beside.bottom())
                Right = std::min(Right, Beside.x() - 8);
        const QRect Place(
            N.topLeft(),
            QSize(std::clamp(Right - N.x(), std::min(Item.LeastWidth, N.width()), N.width()), N.height()));
        if (Item.Control->geometry() != Place) Item.Control->setGeometry(Place);
    }
}

TFamilyPage::TPreviewPlace TFamilyPage::PlacePreview(const std::vector<QRect>& Column) {
    if (Panel_Preview == nullptr || Label_Preview == nullptr) return ePreviewBeside;
    const auto Find = [this](const QWidget* Control) {
        return std::find_if(FGiveWay.begin(), FGiveWay.end(),
                            [Control](const TGiveWay& Item) { return Item.Control == Control; });
    };
    const auto Panel = Find(Panel_Preview), Title = Find(Label_Preview);
    if (Panel == FGiveWay.end() || Title == FGiveWay.end()) return ePreviewBeside;
    const int FieldsRight = FieldsRightEdge();
    const QRect& N = Panel->Natural;
    if (N.x() < FieldsRight) return ePreviewBeside;
    // The margins the page was designed with right of and below the panel, and between its title
    // and it.
    const int Right = std::max(0, FNaturalSize.width() - (N.x() + N.width()));
    const int Below = std::max(0, FNaturalSize.height() - (N.y() + N.height()));
    const int TitleGap = N.y() - Title->Natural.y();
    // A place is as good as the drawing it leaves under the messages is large: the least side of
    // a square, the footprint's own shape where the preview tells it.
    const QSize Frame = Panel_Preview->size() - Panel_Preview->contentsRect().size();
    QSizeF Shape(1, 1);
    if (const QWidget* Preview = PreviewWidgetOf(FGenBase.ModelPainterComponent()))
        if (const QSizeF Span = Preview->property(host::cDrawingSpanProperty).toSizeF();
            Span.isValid() && !Span.isEmpty())
            Shape = Span / std::max(Span.width(), Span.height());
    const auto Least = [this, Frame, Shape](const QRect& R) {
        const QSize Contents = R.size() - Frame;
        return R.isValid() ? std::min(Contents.width() / Shape.width(),
                                      (Contents.height() - MessagesHeight(Contents)) / Shape.height())
                           : 0.0;
    };
    // The share of the page's width it was designed with: on a screen of a given size, as large
    // whatever the scale, as far as the fields leave it that room.
    const double Share = std::min(1.0, double(width()) / FNaturalSize.width());
    const auto Shared = [Share](int To) { return static_cast<int>(std::lround(To * Share)); };
    // Beside the fields, as high as the page: its share where the fields leave it that room (the
    // pictures of the column then give way to it), else as wide as the column leaves it.
    const QRect Shrunk = Panel->Control->geometry(), TitleWas = Label_Preview->geometry();
    QRect Beside(Shrunk.topLeft(), QPoint(Shrunk.right(), std::max(Shrunk.bottom(), height() - Below - 1)));
    const QRect Wider(QPoint(Shared(N.x()), Beside.y()),
                      QPoint(Shared(N.x() + N.width()) - 1, Beside.bottom()));
    const QRect WiderWithTitle(QPoint(Wider.x() - 8, TitleWas.y()), Wider.bottomRight());
    const bool Widens = Wider.width() > Beside.width() &&
                        std::none_of(FFieldPlaces.begin(), FFieldPlaces.end(),
                                     [&](const QRect& R) { return R.intersects(WiderWithTitle); }) &&
                        std::none_of(FGiveWay.begin(), FGiveWay.end(), [&](const TGiveWay& Item) {
                            return Item.Scales && Item.Control != Panel_Preview &&
                                   Item.Natural.x() >= FieldsRight &&
                                   GiveWayPlace(Item, cLeastGiveWayScale).intersects(WiderWithTitle);
                        });
    if (Widens) Beside = Wider;
    // The rest of the column, and it with the fields.
    std::vector<QRect> Rest;
    for (const QRect& R : Column)
        if (R != Shrunk && R != TitleWas) Rest.push_back(R);
    std::vector<QRect> Others = FFieldPlaces;
    Others.insert(Others.end(), Rest.begin(), Rest.end());
    // Beside the fields below a row of them that reaches further right (the fillet goals over their
    // pictures, which give way): its title under that row, with its share of the page's width, or as
    // much as the fields below that row leave, those right of the fields shrinking towards them.
    QRect Lower;
    for (const QRect& Row : FFieldPlaces) {
        const int Top = Row.bottom() + 1 + 8;
        if (Top <= Title->Natural.y()) continue;
        int Left = 0;
        for (const QRect& R : Others)
            if (R.bottom() >= Top) Left = std::max(Left, R.x() + R.width());
        if (Left >= FieldsRight) continue;
        int From = 0;
        double Scale = Share;
        if (Shared(N.x()) < Left + 8) {
            From = Left;
            Scale =
                std::clamp(double(width() - Left) / (FNaturalSize.width() - Left), cLeastGiveWayScale, 1.0);
        }
        const auto Towards = [From, Scale](int To) {
            return From + static_cast<int>(std::lround((To - From) * Scale));
        };
        const QRect Place(QPoint(Towards(N.x()), Top + TitleGap),
                          QPoint(Towards(N.x() + N.width()) - 1, height() - Below - 1));
        if (Place.isValid() && Least(Place) > Least(Lower)) Lower = Place;
    }
    // Right of every field, under the pictures of the column as they stand: where a field reaches as
    // far right as the column leaves no row to stand under (the courtyard page's layer lists), the
    // column's whole width, the pictures keeping above it.
    int Top = -1;
    for (const TGiveWay& Item : FGiveWay)
        if (Item.Scales && Item.Control != Panel_Preview && Item.Natural.x() >= FieldsRight)
            Top = std::max(Top, Item.Control->geometry().bottom() + 1 + 8);
    if (Top >= 0) {
        const QRect Place(QPoint(std::min(Shrunk.x(), FieldsRight + 8), Top + TitleGap),
                          QPoint(Shrunk.right(), height() - Below - 1));
        if (Place.isValid() && Least(Place) > Least(Lower)) Lower = Place;
    }
    // Under the fields and the pictures, across the page: where they leave more room below them
    // than beside them (a page of wide fields on a large font). The wrapping texts count as the rest
    // of the column leaves them.
    int Bottom = FFields.isNull() ? 0 : FFields.bottom();
    for (const TRewrap& Item : FRewrap) Bottom = std::max(Bottom, RewrapPlace(Item, Rest).bottom());
    const auto Rewraps = [this](const QWidget* Control) {
        return std::any_of(FRewrap.begin(), FRewrap.end(),
                           [Control](const TRewrap& Item) { return Item.Control == Control; });
    };
    for (QObject* Object : children())
        if (auto* Control = qobject_cast<QWidget*>(Object); Control != nullptr && !Control->isWindow() &&
                                                            Control != Panel_Preview &&
                                                            Control != Label_Preview && !Rewraps(Control))
            Bottom = std::max(Bottom, Control->geometry().bottom());
    const QRect Under(QPoint(FFields.isNull() ? N.x() : FFields.x(), Bottom + 8 + TitleGap),
                      QPoint(width() - Right - 1, height() - Below - 1));
    // Only a page that gives way moves it from where it was designed.
    QRect Place = Beside;
    if (FGiveWayScale < 1) {
        if (Least(Lower) > Least(Place)) Place = Lower;
        if (Least(Under) > Least(Place)) Place = Under;
    }
    if (Panel_Preview->geometry() != Place) Panel_Preview->setGeometry(Place);
    if (Place == Beside) {
        if (!Widens) return ePreviewBeside;
        Label_Preview->move(Place.x(), Label_Preview->y());
        return ePreviewWider;
    }
    Label_Preview->move(Place.x(), Place.y() - TitleGap);
    return Place == Lower ? ePreviewLower : ePreviewUnder;
}

QSize TFamilyPage::MinimumPageSize() {
    if (!FGiveWayCaptured) CaptureGiveWay();
    const int FieldsRight = FieldsRightEdge();
    // The fields whole, with the margin the page was designed with below them.
    QRect Needed = FFields.isNull() ? QRect() : FFields.adjusted(0, 0, 0, 4);
    for (const TGiveWay& Item : FGiveWay) {
        if (!Item.Scales) continue;
        Needed |= GiveWayPlace(Item, cLeastGiveWayScale);
        if (Item.Natural.x() >= FieldsRight) {
            const auto Least = [](int From, int To) {
                return From + static_cast<int>(std::ceil((To - From) * cLeastGiveWayScale));
            };
            Needed |= QRect(QPoint(0, 0), QPoint(Least(FieldsRight, FNaturalSize.width()) - 1,
                                                 Least(FGiveWayTop, FNaturalSize.height()) - 1));
        }
    }
    return QSize(Needed.x() + Needed.width(), Needed.y() + Needed.height());
}

void TFamilyPage::resizeEvent(QResizeEvent* Event) {
    TFrame::resizeEvent(Event);
    LayOutGiveWay();
}

void TFamilyPage::RenderPicture(QLabel* Picture) {
    const QImage Source = Picture->property(cPictureSourceProperty).value<QImage>();
    if (Source.isNull()) {
        Picture->setPixmap(QPixmap());
        return;
    }
    // Drawn again only at a new size.
    if (const QPixmap Shown = Picture->pixmap();
        !Shown.isNull() && Picture->property(cPictureSizeProperty).toSize() == Picture->size())
        return;
    Picture->setPixmap(
        QPixmap::fromImage(Source.scaled(Picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Picture->setProperty(cPictureSizeProperty, Picture->size());
}

void TFamilyPage::UpdatePictures() {
    for (const auto& [Group, Resource] : FVariantPictures)
        SetPicture(Group, Resource().c_str(), Group->property("png").toBool());
}

void TFamilyPage::SetCaption(QWidget* Control, const QString& Caption) {
    Control->setProperty(cCaptionProperty, Caption.trimmed());
}

void TFamilyPage::Recaption(QWidget* Control, const QString& Caption) {
    if (!Control->property(cSymbolProperty).isValid())
        Control->setProperty(cSymbolProperty, Control->property(cCaptionProperty));
    SetCaption(Control, Caption);
}

void TFamilyPage::CaptionValue(const char* Name, QWidget* Shown, const QString& Caption) {
    SetCaption(Shown, Caption);
    FValueCaptions.emplace_back(Name, Caption);
}

void TFamilyPage::EditEnter(QObject* Sender) { FLastControl = qobject_cast<QWidget*>(Sender); }

void TFamilyPage::EditExit(QObject* Sender) {
    // Whatever follows, the page goes on with counts its pattern can place, shown as such.
    NormalizeCounts();
    QWidget* Now = window()->focusWidget();
    if (Now == nullptr || !isAncestorOf(Now)) {
        // Off to the wizard's buttons: what was typed is kept, and nothing holds the user. Back,
        // Cancel and closing never wait on a field; Next and Finish check the page themselves.
        GetState_Controls();
        return;
    }
    if (!ReadsAsTyped(Sender)) {
        ValidatePage();
        FocusLastControl();
        return;
    }
    // Values that read but that the calculation refuses do not hold the focus: the user may be
    // on the way to the field that mends them. The preview says what is wrong.
    GetState_Controls();
    DrawModel();
    ShowAsRead(Sender);
}

bool TFamilyPage::ReadsAsTyped(QObject* Sender) {
    auto* Control = qobject_cast<QWidget*>(Sender);
    TControlBinding* Binding = Control ? BindingOf(Control) : nullptr;
    return Binding == nullptr || !Binding->FReads || Guarded([Binding] { Binding->Read(); });
}

void TFamilyPage::EditKeyUp(QObject* Sender, int& Key, TShiftState) {
    if (Key == VK_RETURN) {
        if (ValidatePage()) ShowAsRead(Sender);
        Key = 0;
    } else if (Key == VK_TAB) {
        // The Tab moved the focus already, and the field left was checked on its way out.
        Key = 0;
    }
}

void TFamilyPage::ShowAsRead(QObject* Sender) {
    auto* Control = qobject_cast<QWidget*>(Sender);
    TControlBinding* Binding = Control ? BindingOf(Control) : nullptr;
    if (Binding != nullptr && Binding->FWrites) Binding->Write();
}

void TFamilyPage::FocusLastControl() {
    if (FLastControl != nullptr) FLastControl->setFocus();
}

}  // namespace tessaly
