// Draws a footprint with QPainter, as the host's preview and `tessaly-host --render` show it: fitted
// and centred with a margin, y pointing up, one colour per layer on a dark background.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "host/src/PcbObjects.h"

class QPainter;

namespace tessaly::hostimpl {

QColor FootprintBackground();
// The colour of a layer's primitives (solder mask layers come translucent).
QColor LayerColour(host::TV7_Layer Layer);

// Where a footprint lands in a drawing area: host coordinates to device pixels, y flipped.
class TFootprintView {
public:
    // Fits the extent of Component's primitives into Area with a margin; an empty footprint keeps
    // its origin at the centre.
    TFootprintView(TLibComponent& Component, const QRectF& Area);
    QPointF Map(double X, double Y) const;
    double Scale() const { return FScale; }  // pixels per host unit

private:
    double FScale = 1, FCentreX = 0, FCentreY = 0;
    QPointF FAreaCentre;
};

// The extent TFootprintView fits into its area, in host units; invalid for an empty footprint.
QSizeF FootprintSpan(TLibComponent& Component);

// Draws Component into Area (background included). Texts and pad names need a QGuiApplication
// for their fonts and are left out without one; everything else draws on any paint device.
void PaintFootprint(QPainter& Painter, const QRectF& Area, TLibComponent& Component);

// The box of a body's plan as PaintFootprint draws it (TComponentBody::GetState_Extent); false for
// a body without one.
bool BodyPlanExtent(TComponentBody& Body, double& Left, double& Bottom, double& Right, double& Top);
// The outlines a body's plan is drawn with: its own outline, else the plan rectangles of its model
// or of a cylinder lying on the board; none for one drawn as a circle.
std::vector<std::vector<TPoint>> BodyPlanOutlines(TComponentBody& Body);

// The footprint drawn into a new image of that size.
QImage RenderFootprint(TLibComponent& Component, QSize Size);

// The drawing as PNG bytes, for a file written atomically.
std::string FootprintPng(TLibComponent& Component, QSize Size);

}  // namespace tessaly::hostimpl
