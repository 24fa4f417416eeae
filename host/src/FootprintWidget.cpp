/*
 * Puts a footprint preview inside a window that belongs to the holder. TFootprintWindow::Embed
 * makes the child widget only when a QApplication is running. The widget follows its parent's size
 * and paints the component with PaintFootprint. It also publishes the footprint's span on the
 * parent. The window keeps only a QPointer to the widget, so once the parent has destroyed it,
 * each setter quietly does nothing.
 */
#include "host/src/FootprintWidget.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QVariant>

#include "host/api/Pcb.h"
#include "host/src/FootprintPainter.h"

namespace tessaly::hostimpl {

TFootprintWidget::TFootprintWidget(QWidget* Parent) : QWidget(Parent) {
    // Every paint fills the whole rect, either through PaintFootprint, which draws the background,
    // or through fillRect, so Qt can skip erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(Parent->rect());
    // Fills the holder's window as it is resized.
    Parent->installEventFilter(this);
}

void TFootprintWidget::SetComponent(std::shared_ptr<TLibComponent> Component) {
    FComponent = std::move(Component);
    // The holder's window tells its owner the shape of what it draws, for a place that fits it.
    if (QWidget* Holder = parentWidget())
        Holder->setProperty(host::cDrawingSpanProperty, FComponent ? FootprintSpan(*FComponent) : QSizeF());
    update();
}

void TFootprintWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FComponent)
        PaintFootprint(painter, QRectF(rect()), *FComponent);
    else
        painter.fillRect(rect(), FootprintBackground());
}

bool TFootprintWidget::eventFilter(QObject* Watched, QEvent* Event) {
    // Returning false lets the parent still handle its own resize.
    if (Watched == parent() && Event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

std::unique_ptr<TFootprintWindow> TFootprintWindow::Embed(void* Parent) {
    // qobject_cast yields null under a bare QCoreApplication or QGuiApplication, so widgets are
    // made only where the widgets module can run.
    if (!Parent || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto* widget = new TFootprintWidget(static_cast<QWidget*>(Parent));
    return std::unique_ptr<TFootprintWindow>(new TFootprintWindow(widget));
}

// If the parent already deleted the widget, the QPointer is null and this deletes nothing.
TFootprintWindow::~TFootprintWindow() { delete FWidget.data(); }

void TFootprintWindow::SetComponent(std::shared_ptr<TLibComponent> Component) {
    if (FWidget) FWidget->SetComponent(std::move(Component));
}

void TFootprintWindow::SetGeometry(int Left, int Top, int Width, int Height) {
    // A zero or negative size is ignored, and the widget keeps its last geometry.
    if (FWidget && Width > 0 && Height > 0) FWidget->setGeometry(Left, Top, Width, Height);
}

void TFootprintWindow::SetVisible(bool Visible) {
    if (FWidget) FWidget->setVisible(Visible);
}

void TFootprintWindow::SetFocus() {
    if (FWidget) FWidget->setFocus();
}

}  // namespace tessaly::hostimpl
