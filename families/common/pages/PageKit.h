// What every family's wizard pages share: the page base with its preview panel, the bindings of
// its controls to the records, validation with its warning box and the focus rule, the
// calculation and feature check boxes, the density-level list and the layer lists. A page builds
// its controls in code and binds each value control to its field once, in the order the page
// reads them; reading and writing the page follow from those bindings (docs/adding-a-family.md).
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/FieldText.h"
#include "core/LandChecks.h"
#include "core/Layers.h"
#include "ui/FormSupport.h"
#include "ui/UiTypes.h"

class QFontMetrics;
class QLabel;
class QScrollArea;

namespace tessaly {

class TXPEdit;
class TXPCheckControl;
class TXPCheckBox;
class TXPRadioButton;
class TXPComboBox;
class TXPExtPanel;
class TXPGroupBox;
class TXPLabel;
struct TDrawnWarning;

inline constexpr const char* cInvalidPageDataText = cInvalidPageText;
inline constexpr const char* cPageWarningCaption = "Tessaly";

// How a page names a field in its messages: the caption the page shows beside it ("Lead Width
// Range (B), minimum"), else its value's name ("V1" of "ecV1").
QString FieldCaption(const QWidget* Control);

// The widget of the preview component, which lives with the wizard; installed by the wizard when
// it starts. Without it (or with a null component) the pages show no preview.
using TPreviewWidgetResolver = std::function<QWidget*(TExternalFormComponent*)>;
void SetPreviewWidgetResolver(TPreviewWidgetResolver Resolver);
QWidget* PreviewWidgetOf(TExternalFormComponent* Component);

// A message of the family's checks in the words of its pages: each field it names with the
// caption of the page that shows it (see TFamilyPage::InPageWords).
std::string InFamilyWords(TFamilyGeneratorBase& Generator, const TFieldText& Message);

// Text whose words too wide for a line of Width break where the line ends, instead of running
// past it (a footprint's name in a narrow panel): a zero-width space after each of their letters.
QString BreakableWords(const QString& Text, const QFontMetrics& Metrics, int Width);

// A length edit's text and back: "1.27mm"; a bare number counts as millimetres.
QString LengthText(long double Value);
// The largest length (mm) the host can place that a page writes as it is: 5454.6084.
long double LargestHostLength();

// Widens Combo to show its longest item whole (never narrower than it is).
void FitComboToItems(TXPComboBox& Combo);
long double ReadLength(const TXPEdit& Edit);  // raises EInvalidLengthText (ELengthBeyondHost)
// A whole number typed on a page, read as a package list's are (ParseListInteger): leading blanks,
// an optional sign ("+5" is 5), then decimal digits or hexadecimal ones after "$", "x", "X", "0x"
// or "0X" ("0x10" is 16); nothing may follow. Empty when the text holds none, or one beyond 32 bits.
// Every count a page reads is read so (BindInteger).
std::optional<int32_t> WholeNumberOf(std::string_view Text);
std::optional<int32_t> WholeNumberOf(const QString& Text);
// The whole number an edit holds; 0 when it holds none.
int32_t EditInteger(const TXPEdit& Edit);
// How a page refuses Text, typed where a whole number belongs.
std::invalid_argument NotAWholeNumber(std::string_view Text);

// The three levels, item index = density level.
void FillDensityLevelCombo(TXPComboBox& Combo);
// The layers 0..82 that pass Filter, each with its number as data; selects Current when listed.
void FillLayerCombo(TXPComboBox& Combo, bool (*Filter)(TV6_Layer), TV6_Layer Current);
// The layer number of the selected entry; raises std::out_of_range when nothing is selected.
TV6_Layer SelectedLayer(TXPComboBox& Combo);

// Where a bound control's value lives: a record field, or a getter and a setter (a count shown with
// the tab it leaves out, one edit for two fields). A field binds by reference: the records live as
// long as their generator and pages.
template <class T>
struct TValueRef {
    TValueRef(T& AField)
        : Get([&AField] { return AField; }),
          Set([&AField](const T& Value) { AField = Value; }),
          Fields{&AField} {}
    // AFields: the record fields the getter and setter reach, each bound as a field is; none for a
    // value of the page alone, or one the records keep behind their accessors.
    TValueRef(std::function<T()> AGet, std::function<void(const T&)> ASet, std::vector<const void*> AFields)
        : Get(std::move(AGet)), Set(std::move(ASet)), Fields(std::move(AFields)) {}
    std::function<T()> Get;
    std::function<void(const T&)> Set;
    std::vector<const void*> Fields;
};

// What runs after one bound of a pair is read whose other bound no page binds: the other follows
// it where the value read passes it, so that the pair never reads turned round from the pages and
// a size made from its mean never passes what was typed. It follows from its own value (the stored
// one) each time, and the store keeps that value: the same typed values make the same footprint
// whatever was typed before, in this session and the next. Bound when called.
std::function<void()> MinimumFollows(long double& Min, const long double& Max);
std::function<void()> MaximumFollows(long double& Max, const long double& Min);

// A page picture: its resource, chosen afresh whenever the page is written, and its kind.
struct TPagePicture {
    std::function<std::string()> Resource;
    bool Png = true;
};
// A picture that never changes.
TPagePicture FixedPicture(const char* Resource, bool Png = true);

// One control bound to its value: how the page reads the control into the value (GetState) and
// writes the value into the control (SetState).
class TControlBinding {
public:
    // Runs right after the value is read: a second field that takes the same value, the
    // footprint's height from the package's.
    TControlBinding& AfterRead(std::function<void()> Action);
    // The page does not read it: its handler stores the value (the variant list, the level list).
    TControlBinding& NotRead();
    // The page does not write it: it shows what was chosen (the layer lists).
    TControlBinding& NotWritten();
    // The names the checks give to values that take this control's value too (a copy the chain or
    // AfterRead makes): a message about them names this control.
    TControlBinding& Gives(std::initializer_list<const char*> Names);
    // Whether Gives named Name.
    bool Gives(std::string_view Name) const;
    // Whether it binds the record field at Field.
    bool Binds(const void* Field) const;
    // A count (BindInteger) whose empty edit reads as 0, where the family's pages read it so.
    TControlBinding& EmptyIsZero();

    QWidget* Control() const { return FControl; }
    void Read() const;
    // Raises as Read does, storing nothing.
    void Check() const { FRead(false); }
    void Write() const;

private:
    friend class TFamilyPage;
    QWidget* FControl = nullptr;
    std::vector<const void*> FFields;  // the record fields it binds
    std::vector<std::string> FGives;
    std::function<void(bool)> FRead;
    std::function<void()> FWrite;
    std::vector<std::function<void()>> FAfterRead;
    bool FReads = true, FWrites = true;
    bool FCount = false;  // a whole number (BindInteger)
    bool FEmptyIsZero = false;
};

class TFamilyPage : public TFrame {
public:
    // APreview gives the page the preview panel at the right side.
    TFamilyPage(TFamilyGeneratorBase& AGenerator, bool APreview, int AHeight = 426);
    // Hands the preview component back (unparented) when it sits on this page.
    ~TFamilyPage() override;

    // Controls -> definitions and the chain: every binding read in order, ControlsRead, the
    // page's chain. False when a value does not parse or the chain refuses it (the values read
    // before it are kept).
    virtual bool GetState_Controls();
    // Definitions -> controls: every binding written in order, ControlsWritten, then the preview.
    // False when something failed.
    virtual bool SetState_Controls();
    // Moves the preview onto this page and redraws it; values the calculation refuses leave it blank.
    virtual void DrawModel();
    void ClearFootprintPreview();

    // NormalizeCounts, GetState_Controls; on failure the warning box. Then always DrawModel.
    virtual bool ValidatePage();
    // Why the last GetState_Controls failed: the field and what is wrong with it, or the values
    // the calculation refused; empty when it read.
    const std::string& InvalidReason() const { return FInvalidReason; }

    TXPExtPanel* Panel_Preview = nullptr;
    TXPLabel* Label_Preview = nullptr;
    // Over the preview while the footprint cannot be drawn: why, each reason once, one a line.
    QLabel* Label_PreviewRefusal = nullptr;
    // At the foot of the preview panel, above which the preview then shrinks, while there is
    // something to say about the footprint it shows (what it would be refused or warned for when
    // written: lands that overlap or reach past the courtyard, silkscreen over copper, a thermal pad
    // left out ...) or about the values the family starts from: one message a line.
    QLabel* Label_PreviewMessages = nullptr;
    // Holds them: a text longer than the room the drawing leaves it scrolls, whole lines at its
    // edges, with a mark round it while it has the keyboard.
    QScrollArea* Scroll_PreviewMessages = nullptr;

    // Message in the words of the page: each field it names by the caption of its control on this
    // page, or with the caption of the family's page that shows it; a field no page shows keeps its
    // name.
    std::string InPageWords(const TFieldText& Message) const;
    // The same with Shown the page the message is read on; with none, each field with the caption
    // of the family's page that shows it.
    static std::string InFamilyWords(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                     const TFieldText& Message);
    // How those name a field the checks call Name: "\"Pitch\"" where Shown shows it, else
    // "\"Pitch\" of the page \"Package Dimensions\"" for the family's page that does; empty where
    // no page shows it.
    static TFieldText::TCaptionOf CaptionsOf(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown);
    // The refusals of the generator's last calculation and drawing checks, each in the page's words
    // and once: what the preview, the warning box, Next and Finish say of values that read but do
    // not fit.
    std::vector<std::string> RefusalReasons() const;
    // RefusalReasons, with the fault of the lands those values make where they still make lands
    // (FindLandFaultsOfRefusedValues): every fault of the page at once.
    std::vector<std::string> FaultReasons() const;
    // A fault of the drawn lands in the page's words: the fields to look at by their captions,
    // those of this page when it shows any of them.
    std::string LandFaultWords(const TLandFault& Fault) const;
    // The same with Shown the page it is read on; with none, each field with the caption of the
    // family's page that shows it.
    static std::string LandFaultWords(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                      const TLandFault& Fault);
    // Why the footprint the records make now cannot be written, whichever page's fields make it so,
    // in this page's words, a reason a line: the values refused, a 3D body upside down, lands that
    // overlap. Empty when it can be: the wizard goes on past the family's last page only then.
    std::string UnwrittenReason() const;
    // What the footprint the records make now would be warned for when written (lands past the
    // courtyard, silkscreen over copper, a thermal pad its name counts left out ...), each a
    // sentence in the words of Shown as InFamilyWords gives them, the checks' words after Lead
    // ("The footprint "X" will be written, but"), found by drawing it as the preview does. None when
    // it cannot be drawn or written (lands that overlap): writing it says why.
    static std::vector<std::string> DrawnWarningWords(TFamilyGeneratorBase& Generator,
                                                      const TFamilyPage* Shown, const std::string& Lead);

    // The control of this page bound to the record field at Field; null when none is.
    QWidget* ControlBoundTo(const void* Field) const;

    // The edit that last took the focus; null until one did.
    QWidget* LastControl() const { return FLastControl; }

    // The page's chain: the generator's whole chain unless the page runs a shorter one.
    virtual void Calculate() { FGenBase.CalculateEverything(); }

    // A page smaller than it was designed (scaled to the font) keeps its fields where they are, as
    // large as they are: the preview and the pictures give way, scaled down (a picture keeps its
    // proportions) to no less than cLeastGiveWayScale. Those right of the fields shrink together
    // towards them; each of those among the fields shrinks in its place as far as it must.
    // MinimumPageSize is the smallest page on which the fields are whole and the preview and the
    // pictures drawn at the least scale.
    QSize MinimumPageSize();
    static constexpr double cLeastGiveWayScale = 0.15;
    // Scales the page as designed, whatever it gives way to now.
    void ChangeScale(int M, int D) override;

protected:
    // Runs Body and answers true, or false when it raised anything.
    static bool Guarded(const std::function<void()>& Body);
    // Guarded for reading the page: what made it fail becomes InvalidReason.
    bool GuardedRead(const std::function<void()>& Body);
    // The warning box of a page that does not read, saying why.
    void ShowInvalidPageWarning() const;

    void resizeEvent(QResizeEvent* Event) override;

    // What a page does beyond its bindings: after they are read (before the chain), after they
    // are written (before the preview): derived texts, visibility, pictures.
    virtual void ControlsRead() {}
    virtual void ControlsWritten() {}
    // Counts typed on the page brought to ones its pattern can place (an odd lead count of two
    // rows to the even one below), each written back into its edit and record: before the page
    // is read when an edit is left, on Tab or Enter, and in ValidatePage.
    virtual void NormalizeCounts() {}
    // The page's chain; input it refuses counts as invalid page data (raises), so the page stays.
    // So does a footprint the values read make but that cannot be written (a 3D body upside down,
    // lands that overlap) for a field this page shows (RefuseUndrawnFootprint).
    void Recalculate();
    // Raises, as Recalculate does, when the last calculation refused a whole number typed on this
    // page (a pin count) or a pair turned round whose two bounds this page shows, or the footprint
    // cannot be written for a field of this page: a page that lets refused values pass still holds
    // the user on those.
    void RefuseOwnValues() const;

    // The caption a message gives Control's value: its label, for a range's edits the range's label
    // and "Minimum" or "Maximum". The builders set it; a control built without its label needs it.
    static void SetCaption(QWidget* Control, const QString& Caption);
    // A caption the page changes as it is written ("Y" or "Y1"); the checks keep calling the value
    // by the caption it was built with.
    static void Recaption(QWidget* Control, const QString& Caption);
    // A value the page shows without a control bound to it (a label that shows a result): the
    // checks call it Name, a message calls it Caption.
    void CaptionValue(const char* Name, QWidget* Shown, const QString& Caption);

    // ---- Bindings, made once in the constructor in the page's read order ----
    // A length; a negative one typed into a field of the records that refuses it
    // (TFamilyGeneratorBase::RefusesNegativeLength) is invalid, as the batch refuses it.
    TControlBinding& BindLength(TXPEdit* Edit, TValueRef<long double> Value);
    // A whole number (WholeNumberOf); a fraction or a text is invalid, and one beyond 32 bits is
    // refused as too large, with what the checks accept of the count.
    TControlBinding& BindInteger(TXPEdit* Edit, TValueRef<int32_t> Value);
    TControlBinding& BindText(TXPEdit* Edit, TValueRef<std::string> Value);
    // A check box, or a radio button (checked or not).
    TControlBinding& BindCheck(TXPCheckControl* Box, TValueRef<bool> Value);
    // The selected entry's index; reading with nothing selected is invalid.
    TControlBinding& BindItemIndex(TXPComboBox* Combo, TValueRef<int32_t> Value);
    // The selected entry's layer; not written (a layer list shows what was chosen).
    TControlBinding& BindLayer(TXPComboBox* Combo, TValueRef<TV6_Layer> Value);
    // Every binding's read, in order, up to the first value that does not parse; the later ones
    // are only parsed. Raises naming each field that does not parse and what is wrong with it, a
    // line each.
    void ReadControls();
    // Every binding's write, in order.
    void WriteControls();
    // The binding of a control; null when it has none.
    TControlBinding* BindingOf(const QWidget* Control);

    // A calculation check box: while it is ticked the step computes the values of Governed, which
    // then cannot be typed. It is bound to Switch; a click enables Governed while unticked, stores
    // the switch (and what AfterRead adds), runs the page's chain and, always or only when now
    // ticked, refreshes the page.
    enum TRefresh { eRefreshAlways, eRefreshWhenTicked };
    TControlBinding& BindSwitch(TXPCheckBox* Box, TValueRef<bool> Switch, std::vector<QWidget*> Governed,
                                TRefresh Refresh = eRefreshAlways);
    // A feature check box: switches a part of the footprint on or off. It is bound to Flag; a click
    // enables Dependents while ticked (SwitchGoverned only while Switch is unticked as well),
    // stores the flag, runs the chain and redraws the preview.
    TControlBinding& BindFeature(TXPCheckBox* Box, TValueRef<bool> Flag, std::vector<QWidget*> Dependents,
                                 TXPCheckBox* Switch = nullptr, std::vector<QWidget*> SwitchGoverned = {});

    // Builders: the control with its object name, caption and design state, at (X, Y).
    TXPLabel* AddLabel(const QString& Caption, int X, int Y, int Width = 0, bool WordWrap = false);
    // A section title with a line under it.
    void AddSection(const QString& Caption, int X, int Y, int Width);
    // An edit bound to the page's enter, exit and key handlers; Label stands left of it.
    TXPEdit* AddEdit(const char* Name, const QString& Label, const QString& DesignText, int X, int Y,
                     bool Enabled = true, int LabelWidth = 190);
    // A range: Label, then "Minimum" and "Maximum" edits side by side under it.
    std::pair<TXPEdit*, TXPEdit*> AddRange(const char* MinName, const char* MaxName, const QString& Label,
                                           int X, int Y, const QString& DesignText = "0mm");
    TXPCheckBox* AddCheckBox(const char* Name, const QString& Caption, bool Checked, int X, int Y,
                             std::function<void()> OnClick, int Width = 260);
    TXPRadioButton* AddRadioButton(const char* Name, const QString& Caption, bool Checked, int X, int Y,
                                   std::function<void()> OnClick);
    TXPComboBox* AddComboBox(const char* Name, const QString& Label, int X, int Y, int LabelWidth = 190);
    // A group box holding the named picture resource (nothing shown when it is missing).
    TXPGroupBox* AddPicture(const char* ImageResource, int X, int Y, int W, int H, bool Png = true);
    // Replaces the picture of a group box made by AddPicture.
    void SetPicture(TXPGroupBox* Group, const char* ImageResource, bool Png);
    // A picture whose resource follows the records (the lead-count variant): Resource chooses it
    // again whenever the page is written, after ControlsWritten.
    TXPGroupBox* AddVariantPicture(std::function<std::string()> Resource, int X, int Y, int W, int H,
                                   bool Png = true);
    void UpdatePictures();
    // The pictures stacked in the area at (X, Y), W x H, one above the other.
    void AddPictures(const std::vector<TPagePicture>& Pictures, int X = 450, int Y = 24, int W = 300,
                     int H = 381);

    void EditEnter(QObject* Sender);
    // Leaving a field for another of the page checks the field's own text: one that does not
    // read brings the warning box and the focus back. Leaving the page holds no one.
    void EditExit(QObject* Sender);
    // The field's text reads as its value (and is stored); true for a control bound to none.
    bool ReadsAsTyped(QObject* Sender);
    // A value typed into Sender and read shows as the page shows every value ("7.4" as "7.4mm").
    void ShowAsRead(QObject* Sender);
    void EditKeyUp(QObject* Sender, int& Key, TShiftState Shift);
    void FocusLastControl();

private:
    // Read parses the control's value and stores it when its argument is true; raises when it
    // does not parse.
    TControlBinding& AddBinding(QWidget* Control, std::function<void(bool)> Read, std::function<void()> Write,
                                std::vector<const void*> Fields);
    // The count Edit holds, as its Binding reads it (BindInteger).
    int32_t ReadCount(const TXPEdit& Edit, const TControlBinding& Binding) const;
    // What the checks last accepted of the count Binding shows ("a whole number from 1 to 200 is
    // accepted"); every 32-bit whole number where they noted nothing of it.
    std::string AcceptedCount(const TControlBinding& Binding) const;
    // The caption of the control of this page that shows the value the checks call Name, found as
    // Match says: a name the binding gives, its record field (Field), a caption that is the name.
    // Empty when none does.
    enum TNameMatch { eMatchGiven, eMatchField, eMatchSymbol };
    struct TShownValue {
        QString Caption;
        const TControlBinding* Binding = nullptr;  // none for a value shown without a control
    };
    TShownValue CaptionOf(std::string_view Name, const void* Field, TNameMatch Match) const;
    // The page of the family that names the value the checks call Name, Shown first, and how.
    struct TNamingPage {
        const TFamilyPage* Page = nullptr;  // none: no page shows it
        std::string PageCaption;
        TShownValue Shown;
    };
    static TNamingPage NamingPage(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                  std::string_view Name);
    // The record field the checks call Name; null when none.
    const void* FieldNamed(std::string_view Name) const;
    // A control of this page shows the value the checks call Name.
    bool Captions(std::string_view Name) const;
    // The family's land columns that Shown shows, all those the pages show when it shows none or
    // there is none; with Fault, of those the ones that size what it names.
    static TLandColumns LandColumnsShown(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                         const TLandFault* Fault = nullptr);
    // Texts one a line, each marked as the start of a message.
    static QString MessageLines(const std::vector<std::string>& Lines);
    // Why the footprint the records make now cannot be written, with the fields to look at: what
    // drawing it raises, or the lands' refusal, named by this page's columns; and every field that
    // makes it so, on whichever page. None when it can be, or without a PCB server.
    struct TUndrawnReason {
        TFieldText Reason;
        std::vector<std::string> Fields;
    };
    std::optional<TUndrawnReason> UndrawnReason() const;
    // Raises with UndrawnReason in the page's words on the last of the pages whose fields make the
    // footprint one that cannot be written: that page holds the user, who may still go on from an
    // earlier one to mend a field further on.
    void RefuseUndrawnFootprint() const;
    // What the drawing of the preview raised, in the page's words: its reason alone where it keeps
    // one.
    std::string DrawingRefusalWords(const std::exception& Error) const;
    // Warning as a sentence in Shown's words: the checks' words follow Lead ("The footprint is
    // written, but"); the drawing's own sentence stands alone.
    static std::string WarningWords(TFamilyGeneratorBase& Generator, const TFamilyPage* Shown,
                                    const TDrawnWarning& Warning, const std::string& Lead);
    // At the foot of the preview panel, which gives up the room they need; none hides them.
    void ShowPreviewMessages(const std::vector<std::string>& Lines);
    // The messages and the refusal within the panel as it is now.
    void FitPreviewLabels();
    // The texts they show, before a word too long for its line is made to break.
    QString FPreviewRefusal, FPreviewMessages;
    // The height of the messages' lines at Width: whole lines.
    int MessageLinesHeight(int Width) const;
    // The height of the messages in a panel of that inner size: all they need, as far as the
    // drawing above them keeps DrawingFloor; past that they scroll.
    int MessagesHeight(QSize Contents) const;
    // The height the drawing keeps above the messages: what it has beside the fields on a page of
    // its designed width and this height, where the messages take what they need up to their share;
    // on a narrower page, that page's share of it.
    int DrawingFloor() const;

    // A control that gives way, and where it stands on the page as designed.
    struct TGiveWay {
        QWidget* Control;
        QRect Natural;
        bool Scales;                // else it only moves (the preview's title)
        QLabel* Picture = nullptr;  // a picture box's picture, and where it stands in the box
        QRect PictureNatural;
    };
    // The controls that give way and the fields' extent, taken once the page is scaled.
    void CaptureGiveWay();
    // Each control that gives way placed as Scale makes it.
    QRect GiveWayPlace(const TGiveWay& Item, double Scale) const;
    void LayOutGiveWay();
    // The right edge of the fields (FFields as counted so far); 0 without any.
    int FieldsRightEdge() const;
    // The preview panel where it is largest: beside the fields, as high as the page (wider than the
    // column leaves it, where the fields leave it its share of the page); beside those below a row
    // that reaches further right; or under them, across it. Column holds the places of those right
    // of the fields, the panel's and its title's among them.
    enum TPreviewPlace { ePreviewBeside, ePreviewWider, ePreviewLower, ePreviewUnder };
    TPreviewPlace PlacePreview(const std::vector<QRect>& Column);
    // Those right of the fields but the preview, once it moved: as large as they may be without
    // meeting it, no larger than designed.
    void FitColumn();
    // Those among the fields, each as large as the page and the column beside it leave.
    void PlaceAmongFields(const std::vector<QRect>& Column);
    double AmongFieldsScale(const TGiveWay& Item, const std::vector<QRect>& Column) const;
    void PlaceGiveWay(const TGiveWay& Item, double Scale);
    // The scale of those right of the fields, at the page's size.
    double ColumnScale() const;
    // The picture's image drawn to its size, keeping its proportions.
    static void RenderPicture(QLabel* Picture);
    std::vector<TGiveWay> FGiveWay;
    // A wrapping text that reaches past the other fields: it gives way too, narrower as far as its
    // text still fits the room it has, down to the next control below it.
    struct TRewrap {
        QWidget* Control;
        QRect Natural;
        int LeastWidth;
        int Room;  // the height it may take when narrower
    };
    std::vector<TRewrap> FRewrap;
    QRect RewrapPlace(const TRewrap& Item, const std::vector<QRect>& Column) const;
    // A wide edit: narrower, down to LeastWidth, as far as the page and the column beside it need.
    struct TNarrowing {
        QWidget* Control;
        QRect Natural;
        int LeastWidth;
    };
    std::vector<TNarrowing> FNarrowing;
    void NarrowEdits(const std::vector<QRect>& Column);
    bool FGiveWayCaptured = false;
    QSize FNaturalSize;               // the page as designed, scaled with it
    QRect FFields;                    // the extent of every other control
    std::vector<QRect> FFieldPlaces;  // each of them, as FFields counts it
    int FGiveWayTop = 0;              // the top of those right of the fields
    double FGiveWayScale = 1;

    TFamilyGeneratorBase& FGenBase;
    QWidget* FLastControl = nullptr;
    // The controls a switch (BindSwitch) governs, each with the switch's stored state: typed only
    // while it is unticked, which a page not yet shown has not written to its controls.
    std::vector<std::pair<const QWidget*, std::function<bool()>>> FSwitchGoverned;
    std::string FInvalidReason;
    std::vector<std::unique_ptr<TControlBinding>> FBindings;
    std::vector<std::pair<std::string, QString>> FValueCaptions;  // CaptionValue's
    std::vector<std::pair<TXPGroupBox*, std::function<std::string()>>> FVariantPictures;
};

}  // namespace tessaly
