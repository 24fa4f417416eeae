#include "batch/controllers/BatchRow.h"
#include "core/Ipc7351.h"
#include "families/kits/dualrow/DualRowGenerator.h"
