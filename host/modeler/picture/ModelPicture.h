// A package model drawn into an image without a display: the kernel's triangulation of each part,
// seen from the front right and above, flat-shaded and painted back to front with QPainter.
#pragma once

#include <QImage>
#include <QSize>

#include "host/modeler/ModelShapes.h"

namespace tessaly::modeler {

QImage RenderModelPicture(const TPackageModel& Model, QSize Size);

}  // namespace tessaly::modeler
