#include "core/host/HostUtil.h"
