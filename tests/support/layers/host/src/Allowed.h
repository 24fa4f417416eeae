#include "host/api/HostApi.h"
#include "host/files/LockFiles.h"
#include "host/src/PcbObjects.h"
