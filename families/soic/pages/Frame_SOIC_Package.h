// The SOIC pages under an earlier name of their header, for the includes that still use it.
#pragma once

#include "families/soic/pages/SOICPages.h"
