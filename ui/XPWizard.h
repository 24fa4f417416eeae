// The wizard panel: turns a page control into a step-by-step wizard with a caption band (page
// caption, instructions, picture), the page band and a button band (Cancel, Back, Next, Finish).
// Button states follow the page position, a switch per button and the owner's answer; every page
// change by the buttons can be vetoed or redirected by OnPageChanging.
//
// Create it (and give it its page control and pictures) inside a TFormLoadScope, or call Loaded()
// afterwards: loading adopts the page control into the page band and hides its tabs and border.
#pragma once

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

#include "ui/ControlBase.h"
#include "ui/XPImages.h"

class QLabel;

namespace tessaly {

class TXPBitBtn;
class TXPExtPanel;
class TXPPageControl;

enum TXPWizardButtonKind { wbkCancel, wbkBack, wbkNext, wbkFinish };
using TOnFinishedEnabled = std::function<void(QObject* Sender, bool& AFinishEnabled)>;
using TPageChangingEvent = std::function<void(QObject* Sender, int OldPage, int& NewPage)>;
using TPageChangedEvent = std::function<void(QObject* Sender, int OldPage, int NewPage)>;

// The two pictures of the caption band: a white band greying towards a grey bottom line, and the
// grey line under the page picture.
QImage WizardTopBackImage();
QImage WizardKeyLineImage();

class TXPWizard : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPWizard(QWidget* Parent = nullptr);
    ~TXPWizard() override;

    bool GetCaptionOnFirstPage() const { return FCaptionOnFirstPage; }
    void SetCaptionOnFirstPage(bool Value);
    bool GetCaptionOnLastPage() const { return FCaptionOnLastPage; }
    void SetCaptionOnLastPage(bool Value);
    bool GetShowTopPanel() const { return FShowTopPanel; }
    void SetShowTopPanel(bool Value);
    TXPPageControl* GetPageControl() const { return FPageControl; }
    void SetPageControl(TXPPageControl* Value);
    // Referenced, not owned: the list must outlive the wizard or be reset first.
    TXPImageList* GetCaptionImages() const { return FCaptionImages; }
    void SetCaptionImages(TXPImageList* Value);
    TAlignment GetCaptionImageAlignment() const { return FCaptionImageAlignment; }
    void SetCaptionImageAlignment(TAlignment Value);
    int GetCaptionImageWidth() const { return FCaptionImageWidth; }
    void SetCaptionImageWidth(int Value);
    int GetCaptionTextOffset() const { return FCaptionTextOffset; }
    void SetCaptionTextOffset(int Value);
    QString GetBackCaption() const { return FBackCaption; }
    void SetBackCaption(const QString& Value);
    QString GetNextCaption() const { return FNextCaption; }
    void SetNextCaption(const QString& Value);
    QString GetCancelCaption() const { return FCancelCaption; }
    void SetCancelCaption(const QString& Value);
    QString GetFinishCaption() const { return FFinishCaption; }
    void SetFinishCaption(const QString& Value);
    // One line per page position; the labels change at the next UpdateProperties.
    const QStringList& GetPageCaptions() const { return FPageCaptions; }
    void SetPageCaptions(const QStringList& Value) { FPageCaptions = Value; }
    const QStringList& GetPageInstructions() const { return FPageInstructions; }
    void SetPageInstructions(const QStringList& Value) { FPageInstructions = Value; }
    // The page control's TabIndex (-1 without one); writing fires no page-change event.
    int GetCurrentPage() const;
    void SetCurrentPage(int Value);
    TXPExtPanel* ButtonsPanel() const { return Panel_Bottom; }

    bool CanFinish() const;
    // Page changes as Back and Next make them, without OnBackClick or OnNextClick.
    void GoBack() { ChangePage(-1); }
    void GoForward() { ChangePage(1); }
    void SetButtonEnabled(TXPWizardButtonKind AButtonKind, bool AEnabled);
    void SetButtonVisible(TXPWizardButtonKind AButtonKind, bool AVisible);
    void SetCanSkipToFinish(bool ACanSkip);
    void SetHorizontalLineColor(TColor AColor);
    void CaptionLayoutChanged();
    // Recomputes the buttons, the caption texts, the picture and the caption band.
    void UpdateProperties();
    void LayoutButtons();

    void Loaded() override;
    bool DialogKey(int& Key, TShiftState Shift) override;

    TNotifyEvent OnBackClick;
    TNotifyEvent OnNextClick;
    TNotifyEvent OnCancelClick;
    TNotifyEvent OnFinishClick;
    TOnFinishedEnabled OnFinishedEnabled;
    TPageChangingEvent OnPageChanging;
    TPageChangedEvent OnPageChanged;
    TNotifyEvent OnResize;

    // The parts, for forms and tests.
    TXPBitBtn* Button_Cancel = nullptr;
    TXPBitBtn* Button_Back = nullptr;
    TXPBitBtn* Button_Next = nullptr;
    TXPBitBtn* Button_Finish = nullptr;
    TXPExtPanel* Panel_Bottom = nullptr;
    TXPExtPanel* Panel_Mid = nullptr;
    TXPExtPanel* Panel_Top = nullptr;
    TXPExtPanel* Panel_Text = nullptr;
    QWidget* PageGapControl = nullptr;
    QLabel* PageCaptionControl = nullptr;
    QWidget* PageGapControl2 = nullptr;
    QLabel* PageInstructionControl = nullptr;
    TXPExtPanel* CaptionImagePanel = nullptr;
    QLabel* CaptionImage = nullptr;
    QLabel* CaptionImageHover = nullptr;
    TXPExtPanel* Panel_CaptionGap = nullptr;

protected:
    void ChangePage(int Delta);
    void ShowCaptionImage(int Index);
    void UpdateTopPanel();
    void Resize();

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    bool FCaptionOnFirstPage = true;
    bool FCaptionOnLastPage = true;
    bool FShowTopPanel = true;
    QPointer<TXPPageControl> FPageControl;
    TXPImageList* FCaptionImages = nullptr;
    TAlignment FCaptionImageAlignment = taRightJustify;
    int FCaptionImageWidth = 214;
    int FCaptionTextOffset = 16;
    QStringList FPageCaptions;
    QStringList FPageInstructions;
    QString FCancelCaption = QStringLiteral("&Cancel");
    QString FBackCaption = QStringLiteral("< &Back");
    QString FNextCaption = QStringLiteral("&Next >");
    QString FFinishCaption = QStringLiteral("&Finish");
    bool FControlsCreated = false;
    bool FDestroying = false;
    std::array<bool, 4> FButtonsEnabled{true, true, true, true};
    bool FCanSkipToFinish = false;
    TColor FHorizontalLineColor = 0;
    QMetaObject::Connection FPageControlGone;
};

}  // namespace tessaly
