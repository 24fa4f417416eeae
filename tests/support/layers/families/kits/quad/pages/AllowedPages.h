#include "families/common/pages/PageKit.h"
#include "families/kits/quad/QuadDrawing.h"
#include "ui/XPEdits2.h"
