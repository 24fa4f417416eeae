// Everything the plug-in may call on its host.
#pragma once

#include "Client.h"
#include "Exports.h"
#include "HostRef.h"
#include "Modeler.h"
#include "Options.h"
#include "Pcb.h"
#include "PcbTypes.h"
#include "Workspace.h"
