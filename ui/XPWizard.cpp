/*
 * Builds the wizard from nested extended panels, labels and four bit buttons, and keeps the button
 * states, caption texts, caption picture and caption band in step with the page control's
 * TabIndex. Most state changes end in UpdateProperties, which runs under a TAlignSuspension so its
 * many enable and visibility changes are aligned once, when the suspension ends. Back and Next go
 * through ChangePage: check the range, ask OnPageChanging, switch the page, rerun UpdateProperties
 * and alignment, fire OnPageChanged, then Resize. The page control is held through a QPointer and
 * a destroyed connection, so deleting it clears the reference and refreshes the buttons.
 */
#include "ui/XPWizard.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QShowEvent>

#include "ui/HighDPI.h"
#include "ui/WinXPButtons.h"
#include "ui/XPPanels.h"
#include "ui/XPTabs.h"

namespace tessaly {

// Builds a 17 x 74 opaque strip: rows 0 to 60 share one colour and rows 61 to 73 take the 13 kRows
// entries in order; Panel_Top stretches it with xgsStandard.
QImage WizardTopBackImage() {
    static const QRgb kRows[] = {0xFEFEFE, 0xFEFEFE, 0xFDFDFD, 0xFCFCFC, 0xFCFCFC, 0xFBFBFB, 0xFAFAFA,
                                 0xF9F9F9, 0xF8F8F8, 0xF7F7F7, 0xF6F6F6, 0xF5F5F5, 0xDFDFDF};
    QImage Image(17, 74, QImage::Format_RGB32);
    for (int Y = 0; Y < 74; ++Y) {
        // Y - 61 runs from 0 to 12, matching the 13 table entries, so the lookup stays in bounds.
        const QRgb C = Y < 61 ? 0xFFFFFF : kRows[Y - 61];
        // The table holds colour only; ORing in 0xFF000000 makes each pixel fully opaque.
        for (int X = 0; X < 17; ++X) Image.setPixel(X, Y, 0xFF000000u | C);
    }
    return Image;
}

// One pixel high; CaptionImageHover has scaled contents, so the label stretches it to its own
// size.
QImage WizardKeyLineImage() {
    QImage Image(17, 1, QImage::Format_RGB32);
    Image.fill(QColor(0xDF, 0xDF, 0xDF));
    return Image;
}

namespace {

// Aligning stays suspended for the whole step and resumes with a realignment, also when an
// event handler throws.
class TAlignSuspension {
public:
    explicit TAlignSuspension(QWidget* W) : FWidget(W) { DisableAlign(W); }
    ~TAlignSuspension() { EnableAlign(FWidget); }
    // Copying is deleted so each suspension re-enables alignment exactly once.
    TAlignSuspension(const TAlignSuspension&) = delete;
    TAlignSuspension& operator=(const TAlignSuspension&) = delete;

private:
    QWidget* FWidget;
};

// Every band starts with no border; Panel_Text gets its border of 5 in the constructor.
TXPExtPanel* MakePanel(QWidget* Parent, TXPExtPanelKind Kind) {
    auto* P = new TXPExtPanel(Parent);
    P->SetKind(Kind);
    P->SetBorderWidth(0);
    return P;
}

// Only the height of 6 matters: the spacer is aligned alTop inside Panel_Text.
QWidget* MakeSpacer(QWidget* Parent) {
    auto* S = new QWidget(Parent);
    S->resize(S->width(), 6);
    return S;
}

}  // namespace

TXPWizard::TXPWizard(QWidget* Parent) : TXPCustomControl(Parent) {
    SetColor(clWindow);
    setFocusPolicy(Qt::NoFocus);
    SetAlign(alBottom);
    resize(width(), 200);

    Panel_Bottom = MakePanel(this, epkGradient);
    Panel_Mid = MakePanel(this, epkSimple);
    Panel_Top = MakePanel(this, epkBitmap);
    Panel_Text = MakePanel(Panel_Top, epkSimple);
    PageGapControl = MakeSpacer(Panel_Text);
    PageCaptionControl = new QLabel(Panel_Text);
    PageGapControl2 = MakeSpacer(Panel_Text);
    PageInstructionControl = new QLabel(Panel_Text);
    CaptionImagePanel = MakePanel(Panel_Top, epkSimple);
    CaptionImage = new QLabel(CaptionImagePanel);
    CaptionImageHover = new QLabel(CaptionImagePanel);
    Panel_CaptionGap = MakePanel(Panel_Top, epkSimple);
    Button_Cancel = new TXPBitBtn(Panel_Bottom);
    Button_Back = new TXPBitBtn(Panel_Bottom);
    Button_Next = new TXPBitBtn(Panel_Bottom);
    Button_Finish = new TXPBitBtn(Panel_Bottom);
    // Set only after every part exists, so UpdateProperties and resizeEvent, which may run during
    // the resizes above and below, return early instead of touching null parts.
    FControlsCreated = true;

    Panel_Top->SetTransparent(true);
    Panel_Top->resize(Panel_Top->width(), 80);
    Panel_Top->SetColor(clWindow);
    Panel_Top->SetBitmap(WizardTopBackImage());
    Panel_Top->SetStretching(xgsStandard);
    Panel_Mid->SetTransparent(true);
    Panel_Mid->SetColor(clWindow);
    Panel_Bottom->SetBeginColor(cl3DDkShadow);
    Panel_Bottom->SetEndColor(clBtnFace);
    Panel_Bottom->SetGradientStyle(gsTopShadow);
    Panel_Bottom->resize(Panel_Bottom->width(), 41);
    CaptionImagePanel->SetTransparent(true);
    CaptionImagePanel->resize(FCaptionImageWidth, CaptionImagePanel->height());
    CaptionImage->setScaledContents(true);
    CaptionImageHover->setScaledContents(true);
    CaptionImageHover->setPixmap(QPixmap::fromImage(WizardKeyLineImage()));
    CaptionImageHover->resize(CaptionImageHover->width(), 1);
    Panel_CaptionGap->SetTransparent(true);
    Panel_CaptionGap->resize(FCaptionTextOffset, Panel_CaptionGap->height());
    Panel_Text->SetTransparent(true);
    Panel_Text->SetBorderWidth(5);
    // The text panel copies the caption band's colour; UpdateProperties and Loaded repeat this
    // after each change.
    Panel_Text->SetColor(Panel_Top->GetColor());
    QFont CaptionFont(QStringLiteral("Arial"));
    CaptionFont.setPointSize(10);
    CaptionFont.setBold(true);
    PageCaptionControl->setFont(CaptionFont);
    PageCaptionControl->setWordWrap(false);
    // The caption is one unwrapped line aligned alTop, so its height is fixed to one line of the
    // bold 10 pt font.
    PageCaptionControl->resize(PageCaptionControl->width(), QFontMetrics(CaptionFont).height());
    QFont InstructionFont(QStringLiteral("Arial"));
    InstructionFont.setPointSize(8);
    PageInstructionControl->setFont(InstructionFont);
    PageInstructionControl->setWordWrap(true);
    PageInstructionControl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // All four buttons start at (8, 8) and 75 x 25; LayoutButtons later moves them sideways and
    // keeps y.
    for (TXPBitBtn* B : {Button_Cancel, Button_Back, Button_Next, Button_Finish})
        B->setGeometry(8, 8, 75, 25);
    Button_Finish->SetDefault(true);
    setTabOrder(Button_Cancel, Button_Back);
    setTabOrder(Button_Back, Button_Next);
    setTabOrder(Button_Next, Button_Finish);

    Button_Cancel->OnClick = [this](QObject*) {
        if (OnCancelClick) OnCancelClick(this);
    };
    Button_Finish->OnClick = [this](QObject*) {
        if (OnFinishClick) OnFinishClick(this);
    };
    // OnBackClick runs before the page change, so it still sees the old page; the Next handler
    // below works the same way.
    Button_Back->OnClick = [this](QObject*) {
        if (OnBackClick) OnBackClick(this);
        ChangePage(-1);
    };
    Button_Next->OnClick = [this](QObject*) {
        if (OnNextClick) OnNextClick(this);
        ChangePage(1);
    };

    // Top and bottom bands are aligned before Panel_Mid takes the client area;
    // CaptionLayoutChanged then arranges the children of Panel_Top.
    SetWidgetAlign(Panel_Top, alTop);
    SetWidgetAlign(Panel_Bottom, alBottom);
    SetWidgetAlign(Panel_Mid, alClient);
    CaptionLayoutChanged();
    SetWidgetAlign(PageGapControl, alTop);
    SetWidgetAlign(PageCaptionControl, alTop);
    SetWidgetAlign(PageGapControl2, alTop);
    SetWidgetAlign(PageInstructionControl, alClient);
    // FControlsCreated is now true, so this runs fully; with no page control it shows placeholder
    // texts and disables Back, Next and Finish.
    UpdateProperties();
}

TXPWizard::~TXPWizard() {
    // Makes UpdateProperties return early while the children are torn down.
    FDestroying = true;
    // Clears focus from any descendant before the children are deleted, so none of them still
    // holds application focus.
    if (QWidget* F = QApplication::focusWidget(); F != nullptr && isAncestorOf(F)) F->clearFocus();
    // Dropping the connection first keeps a page control destroyed along with the children from
    // calling back into this half-destroyed wizard.
    disconnect(FPageControlGone);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TXPWizard::SetCaptionOnFirstPage(bool Value) {
    // Unlike SetShowTopPanel there is no equality check, so the band's visibility is always
    // recomputed.
    FCaptionOnFirstPage = Value;
    TAlignSuspension Suspend(this);
    UpdateTopPanel();
}

void TXPWizard::SetCaptionOnLastPage(bool Value) {
    FCaptionOnLastPage = Value;
    TAlignSuspension Suspend(this);
    UpdateTopPanel();
}

void TXPWizard::SetShowTopPanel(bool Value) {
    if (FShowTopPanel == Value) return;
    FShowTopPanel = Value;
    TAlignSuspension Suspend(this);
    UpdateTopPanel();
}

void TXPWizard::SetPageControl(TXPPageControl* Value) {
    if (FPageControl == Value) return;
    // Stops watching the previous page control before switching.
    disconnect(FPageControlGone);
    FPageControl = Value;
    if (Value != nullptr) {
        // The QPointer would turn null on its own; the lambda also reruns UpdateProperties so the
        // buttons fall back to their page-control-less state.
        FPageControlGone = connect(Value, &QObject::destroyed, this, [this] {
            FPageControl = nullptr;
            UpdateProperties();
        });
    }
    UpdateProperties();
}

void TXPWizard::SetCaptionImages(TXPImageList* Value) {
    if (FCaptionImages == Value) return;
    FCaptionImages = Value;
    UpdateProperties();
}

void TXPWizard::SetCaptionImageAlignment(TAlignment Value) {
    if (FCaptionImageAlignment == Value) return;
    FCaptionImageAlignment = Value;
    CaptionLayoutChanged();
}

void TXPWizard::SetCaptionImageWidth(int Value) {
    if (FCaptionImageWidth == Value) return;
    FCaptionImageWidth = Value;
    CaptionLayoutChanged();
}

void TXPWizard::SetCaptionTextOffset(int Value) {
    if (FCaptionTextOffset == Value) return;
    FCaptionTextOffset = Value;
    CaptionLayoutChanged();
}

void TXPWizard::SetBackCaption(const QString& Value) {
    FBackCaption = Value;
    Button_Back->SetCaption(Value);
}

void TXPWizard::SetNextCaption(const QString& Value) {
    FNextCaption = Value;
    Button_Next->SetCaption(Value);
}

void TXPWizard::SetCancelCaption(const QString& Value) {
    FCancelCaption = Value;
    Button_Cancel->SetCaption(Value);
}

void TXPWizard::SetFinishCaption(const QString& Value) {
    FFinishCaption = Value;
    Button_Finish->SetCaption(Value);
}

int TXPWizard::GetCurrentPage() const { return FPageControl ? FPageControl->GetTabIndex() : -1; }

void TXPWizard::SetCurrentPage(int Value) {
    if (!FPageControl) return;
    // Goes straight to the page control, bypassing ChangePage and its OnPageChanging and
    // OnPageChanged.
    FPageControl->SetTabIndex(Value);
    UpdateProperties();
}

// Reads the button's current state, so it reflects OnFinishedEnabled and FCanSkipToFinish as of
// the last UpdateProperties.
bool TXPWizard::CanFinish() const { return Button_Finish->GetEnabled(); }

namespace {

TXPBitBtn* ButtonOf(TXPWizard* W, TXPWizardButtonKind Kind) {
    switch (Kind) {
        case wbkCancel:
            return W->Button_Cancel;
        case wbkBack:
            return W->Button_Back;
        case wbkNext:
            return W->Button_Next;
        case wbkFinish:
            return W->Button_Finish;
    }
    return nullptr;
}

}  // namespace

void TXPWizard::SetButtonEnabled(TXPWizardButtonKind AButtonKind, bool AEnabled) {
    // Only a switch: UpdateProperties ANDs it with the page-position rules. The index is the enum
    // value, 0 to 3.
    FButtonsEnabled[AButtonKind] = AEnabled;
    UpdateProperties();
}

void TXPWizard::SetButtonVisible(TXPWizardButtonKind AButtonKind, bool AVisible) {
    // Visibility is set on the button and never stored; UpdateProperties does not touch button
    // visibility.
    ButtonOf(this, AButtonKind)->setVisible(AVisible);
}

void TXPWizard::SetCanSkipToFinish(bool ACanSkip) {
    FCanSkipToFinish = ACanSkip;
    UpdateProperties();
}

void TXPWizard::SetHorizontalLineColor(TColor AColor) {
    FHorizontalLineColor = AColor;
    Panel_Top->update();
}

// ---------------------------------------------------------------------------------------------
// Layout and state

void TXPWizard::CaptionLayoutChanged() {
    // Only Panel_Top's children move, so only its alignment is suspended.
    TAlignSuspension Suspend(Panel_Top);
    Panel_CaptionGap->resize(FCaptionTextOffset, Panel_CaptionGap->height());
    CaptionImagePanel->resize(FCaptionImageWidth, CaptionImagePanel->height());
    SetWidgetAlign(CaptionImageHover, alBottom);
    SetWidgetAlign(CaptionImage, alClient);
    // Right-justified puts the picture on the right and the gap panel on the left, indenting the
    // text by FCaptionTextOffset; otherwise the picture sits left, the gap is hidden and the text
    // follows the picture directly.
    if (FCaptionImageAlignment == taRightJustify) {
        SetWidgetAlign(CaptionImagePanel, alRight);
        Panel_CaptionGap->setVisible(true);
        SetWidgetAlign(Panel_CaptionGap, alLeft);
    } else {
        SetWidgetAlign(CaptionImagePanel, alLeft);
        Panel_CaptionGap->setVisible(false);
    }
    // Aligned last so the text panel takes whatever space the picture and gap leave.
    SetWidgetAlign(Panel_Text, alClient);
}

void TXPWizard::UpdateProperties() {
    if (FDestroying || !FControlsCreated) return;
    TAlignSuspension Suspend(this);
    Button_Cancel->setEnabled(FButtonsEnabled[wbkCancel]);
    if (FPageControl) {
        // A page control with pages but no selection gets page 0; with zero pages T stays -1.
        if (FPageControl->GetTabIndex() < 0 && FPageControl->PageCount() > 0) FPageControl->SetTabIndex(0);
        const int T = FPageControl->GetTabIndex();
        const int N = FPageControl->PageCount();
        // Example with N = 5: at T = 0 Back is off and Next on; at T = 4 Next is off and Finish on
        // if its switch is on.
        Button_Back->setEnabled(FButtonsEnabled[wbkBack] && T > 0);
        Button_Next->setEnabled(FButtonsEnabled[wbkNext] && T < N - 1);
        bool F = false;
        // F starts false; the handler may only set it true.
        if (OnFinishedEnabled) OnFinishedEnabled(this, F);
        // With the Finish switch on, the handler can enable Finish early but cannot disable it on
        // the last page; with the switch off, Finish follows the handler alone.
        Button_Finish->setEnabled(FButtonsEnabled[wbkFinish] ? (N == T + 1 || F) : F);
        // Lists shorter than the page count leave the label showing the text of an earlier page.
        if (T >= 0 && T < FPageCaptions.size()) PageCaptionControl->setText(FPageCaptions[T]);
        if (T >= 0 && T < FPageInstructions.size()) PageInstructionControl->setText(FPageInstructions[T]);
        ShowCaptionImage(T);
        UpdateTopPanel();
    } else {
        PageCaptionControl->setText(QStringLiteral("Page Caption"));
        PageInstructionControl->setText(QStringLiteral("Page Instructions"));
        Panel_Top->setVisible(FShowTopPanel);
        Button_Back->setEnabled(false);
        Button_Next->setEnabled(false);
        Button_Finish->setEnabled(false);
        ShowCaptionImage(0);
    }
    Panel_Top->SetColor(clWindow);
    Panel_Text->SetColor(Panel_Top->GetColor());
    Button_Cancel->SetCaption(FCancelCaption);
    Button_Back->SetCaption(FBackCaption);
    Button_Next->SetCaption(FNextCaption);
    Button_Finish->SetCaption(FFinishCaption);
    // Overrides every other rule, including the Finish switch and the no-page-control case.
    if (FCanSkipToFinish) Button_Finish->setEnabled(true);
}

void TXPWizard::UpdateTopPanel() {
    if (FPageControl) {
        const int T = FPageControl->GetTabIndex();
        const int N = FPageControl->PageCount();
        // Example with N = 4 and CaptionOnFirstPage false: page 0 hides the band, pages 1 and 2
        // show it, page 3 shows it only if CaptionOnLastPage. With N = 1, page 0 is both first and
        // last, so either flag shows it.
        Panel_Top->setVisible(FShowTopPanel && ((FCaptionOnFirstPage && T == 0) ||
                                                (FCaptionOnLastPage && T + 1 == N) || (T > 0 && T < N - 1)));
    } else {
        Panel_Top->setVisible(FShowTopPanel);
    }
}

void TXPWizard::ShowCaptionImage(int Index) {
    // When the first page hides the caption, pictures start at page 1. Example: three pictures,
    // page 5 gives index 4, clamped to 2.
    if (!FCaptionOnFirstPage) --Index;
    if (Index < 0) Index = 0;
    if (FCaptionImages == nullptr) return;
    if (Index >= FCaptionImages->Count()) {
        if (FCaptionImages->Count() == 0) return;
        Index = FCaptionImages->Count() - 1;
    }
    CaptionImage->setPixmap(FCaptionImages->Pixmap(Index));
    Panel_Top->update();
}

void TXPWizard::LayoutButtons() {
    TCustomForm* Form = GetParentForm(this);
    // Spacing scales with the form's font height: 8 between buttons, except 1 between Back and
    // Next.
    const int S8 = ScaleByFontHeight(Form, 8);
    const int S1 = ScaleByFontHeight(Form, 1);
    // Laid out right to left from Finish, each button placed against the previous one's x;
    // visibility is not checked, so hidden buttons keep their slot.
    Button_Finish->move(width() - S8 - Button_Finish->width(), Button_Finish->y());
    Button_Next->move(Button_Finish->x() - S8 - Button_Next->width(), Button_Next->y());
    Button_Back->move(Button_Next->x() - S1 - Button_Back->width(), Button_Back->y());
    Button_Cancel->move(Button_Back->x() - S8 - Button_Cancel->width(), Button_Cancel->y());
}

void TXPWizard::ChangePage(int Delta) {
    if (!FPageControl) return;
    // Same fallback as UpdateProperties: no selection with pages counts as page 0.
    const int Old =
        FPageControl->GetTabIndex() < 0 && FPageControl->PageCount() > 0 ? 0 : FPageControl->GetTabIndex();
    int New = Old + Delta;
    // A step out of range fires no events and does nothing.
    if (New < 0 || New >= FPageControl->PageCount()) return;
    // NewPage is passed by reference, so the handler may redirect the step or veto it by setting
    // it to Old.
    if (OnPageChanging) OnPageChanging(this, Old, New);
    // Checked again because the handler may have deleted the page control, nulling the QPointer.
    if (New != Old && FPageControl) {
        FPageControl->SetTabIndex(New);
        UpdateProperties();
        AlignControls(this);
        if (FPageControl) FPageControl->UpdateDisplayRect();
        if (OnPageChanged) OnPageChanged(this, Old, New);
    }
    // Runs even when the change was vetoed, so OnResize fires after every Back or Next.
    Resize();
    // On reaching the last page, focus moves to Finish so Enter finishes, since DialogKey clicks
    // the focused button.
    if (FPageControl && New + 1 == FPageControl->PageCount() && Button_Finish->isEnabled() &&
        Button_Finish->isVisible())
        Button_Finish->setFocus(Qt::OtherFocusReason);
}

// OnResize always fires; the layout runs only with a page control and after construction.
void TXPWizard::Resize() {
    if (OnResize) OnResize(this);
    if (FPageControl && FControlsCreated) {
        AlignControls(this);
        FPageControl->UpdateDisplayRect();
        LayoutButtons();
    }
}

bool TXPWizard::DialogKey(int& Key, TShiftState Shift) {
    // With a modifier held the key is neither handled here nor passed on.
    if (Shift & (ssShift | ssCtrl | ssAlt)) return false;
    if (Key == VK_RETURN) {
        // Enter clicks the focused, enabled one of Next, Back or Finish, and is consumed even when
        // none of them has focus.
        for (TXPBitBtn* B : {Button_Next, Button_Back, Button_Finish}) {
            if (B->isEnabled() && B->hasFocus()) {
                B->Click();
                break;
            }
        }
        return true;
    }
    if (Key == VK_ESCAPE) {
        // Escape is consumed even while Cancel is disabled.
        if (Button_Cancel->isEnabled()) Button_Cancel->Click();
        return true;
    }
    return TXPCustomControl::DialogKey(Key, Shift);
}

void TXPWizard::Loaded() {
    TXPCustomControl::Loaded();
    if (FPageControl) {
        // Loading always starts at the first page, whatever was selected before.
        if (FPageControl->PageCount() > 0) FPageControl->SetTabIndex(0);
        FPageControl->setParent(Panel_Mid);
        FPageControl->show();
        SetWidgetAlign(FPageControl, alClient);
        // Giving the frame the page colour makes it blend into the page.
        FPageControl->Colors().SetFrameColor(FPageControl->Colors().GetColor());
        FPageControl->SetTabsVisible(false);
        FPageControl->SetBorderStyle(bsNone);
        AlignControls(Panel_Mid);
    }
    Panel_Top->SetColor(clWindow);
    Panel_Text->SetColor(clWindow);
    // Pictures taller than 20 px and taller than the band grow it: a 90 px list makes it 90, a 60
    // px list leaves it at 80.
    if (FCaptionImages != nullptr && FCaptionImages->Count() > 0 && FCaptionImages->Height() > 20 &&
        Panel_Top->height() < FCaptionImages->Height())
        Panel_Top->resize(Panel_Top->width(), FCaptionImages->Height());
    UpdateProperties();
    // Runs after UpdateProperties so the buttons are placed against the final width.
    LayoutButtons();
}

void TXPWizard::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.fillRect(rect(), ToQColor(GetColor()));
}

void TXPWizard::resizeEvent(QResizeEvent* Event) {
    TXPCustomControl::resizeEvent(Event);
    // The guard skips resizes that arrive while the constructor is still creating parts.
    if (FControlsCreated) Resize();
}

void TXPWizard::showEvent(QShowEvent* Event) {
    TXPCustomControl::showEvent(Event);
    AlignControls(this);
    if (FPageControl) FPageControl->UpdateDisplayRect();
    LayoutButtons();
    // Each show hands focus to Next when it is usable, so Enter advances.
    if (Button_Next->isEnabled() && Button_Next->isVisible()) Button_Next->setFocus(Qt::OtherFocusReason);
}

}  // namespace tessaly
