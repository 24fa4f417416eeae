#include "families/soic/FootprintGenerator_SOIC.h"
