#include "host/src/HostState.h"
