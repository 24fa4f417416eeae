// A package model drawn into an image without a display: the kernel's triangulation of each part,
// seen from the front right and above (or below), flat-shaded, with a depth buffer.
#pragma once

#include <QImage>
#include <QSize>

#include "host/modeler/ModelShapes.h"

namespace tessaly::modeler {

QImage RenderModelPicture(const TPackageModel& Model, QSize Size, bool FromBelow = false);

}  // namespace tessaly::modeler
