#include "families/FamilyRegistry.h"

#include "batch/controllers/GeneratorControllerFactory.h"
#include "families/can/GeneratorController_CAN.h"
#include "families/canfm/GeneratorController_CANFM.h"
#include "families/dip/GeneratorController_DIP.h"
#include "families/fm/GeneratorController_FM.h"
#include "families/pcy/GeneratorController_PCY.h"
#include "families/sip/GeneratorController_SIP.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/sop/GeneratorController_SOP.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "families/sot223/GeneratorController_SOT223.h"
#include "families/sot23/GeneratorController_SOT23.h"
#include "families/sotfl/GeneratorController_SOTFL.h"
#include "families/zip/GeneratorController_ZIP.h"

namespace tessaly {

void RegisterGeneratorControllerClasses() {
    ClearGeneratorControllerClasses();
    // In the factory's order. The keys are the GeneratorPrefixes of the naming tables; a family
    // takes its place here when it is built:
    //   "SOIC", "SOJ", "SOP", "QFN", "DFN", "QFP", "BQFP", "CQFP", "PLCC", "LGA", "BGA",
    //   "SOT143_343", "SOT23", "SOT223", "Chip2PinSM", "DPAK", "LCC", "Molded", "MELF", "SOT89",
    //   "PrecisionWireWound", "CFP", "QFN-2ROW", "DIP", "SIP", "ZIP", "FM", "SON", "CAN", "CAN-FM",
    //   "PCY", "PQFN", "PSON", "Chip Array", "SOTFL", "CAPAE", "SODFL".
    RegisterGeneratorControllerClass("SOIC", &MakeGeneratorController<TGeneratorController_SOIC>);
    // "SOJ"
    RegisterGeneratorControllerClass("SOP", &MakeGeneratorController<TGeneratorController_SOP>);
    // "QFN", "DFN", "QFP", "BQFP", "CQFP", "PLCC", "LGA", "BGA"
    RegisterGeneratorControllerClass("SOT143_343", &MakeGeneratorController<TGeneratorController_SOT143_343>);
    RegisterGeneratorControllerClass("SOT23", &MakeGeneratorController<TGeneratorController_SOT23>);
    RegisterGeneratorControllerClass("SOT223", &MakeGeneratorController<TGeneratorController_SOT223>);
    // "Chip2PinSM", "DPAK", "LCC", "Molded", "MELF", "SOT89", "PrecisionWireWound", "CFP", "QFN-2ROW"
    RegisterGeneratorControllerClass("DIP", &MakeGeneratorController<TGeneratorController_DIP>);
    RegisterGeneratorControllerClass("SIP", &MakeGeneratorController<TGeneratorController_SIP>);
    RegisterGeneratorControllerClass("ZIP", &MakeGeneratorController<TGeneratorController_ZIP>);
    RegisterGeneratorControllerClass("FM", &MakeGeneratorController<TGeneratorController_FM>);
    // "SON"
    RegisterGeneratorControllerClass("CAN", &MakeGeneratorController<TGeneratorController_CAN>);
    RegisterGeneratorControllerClass("CAN-FM", &MakeGeneratorController<TGeneratorController_CANFM>);
    RegisterGeneratorControllerClass("PCY", &MakeGeneratorController<TGeneratorController_PCY>);
    // "PQFN", "PSON", "Chip Array"
    RegisterGeneratorControllerClass("SOTFL", &MakeGeneratorController<TGeneratorController_SOTFL>);
    // "CAPAE", "SODFL"
}

}  // namespace tessaly
