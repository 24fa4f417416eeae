#include "host/files/FileSystem.h"
