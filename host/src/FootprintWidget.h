// The preview painter's window: a child of the holder's widget that paints the painter's copy.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

class TFootprintWidget : public QWidget {
public:
    explicit TFootprintWidget(QWidget* Parent);
    void SetComponent(std::shared_ptr<TLibComponent> Component);

protected:
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::shared_ptr<TLibComponent> FComponent;
};

// Owns the widget while its parent lives; removes it when going away.
class TFootprintWindow {
public:
    // A window inside Parent (a QWidget*), or null when Parent is null or there is no
    // QApplication: headless, no widget is ever made.
    static std::unique_ptr<TFootprintWindow> Embed(void* Parent);
    ~TFootprintWindow();

    void SetComponent(std::shared_ptr<TLibComponent> Component);
    void SetGeometry(int Left, int Top, int Width, int Height);
    void SetVisible(bool Visible);
    void SetFocus();
    // The widget, null once its parent destroyed it.
    QWidget* Widget() const { return FWidget.data(); }

private:
    explicit TFootprintWindow(TFootprintWidget* Widget) : FWidget(Widget) {}
    QPointer<TFootprintWidget> FWidget;
};

}  // namespace tessaly::hostimpl
