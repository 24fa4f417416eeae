#include "families/FamilyRegistry.h"

#include "batch/GeneratorControllerFactory.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/sop/GeneratorController_SOP.h"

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
    // "SOT143_343", "SOT23", "SOT223"
    // "Chip2PinSM", "DPAK", "LCC", "Molded", "MELF", "SOT89", "PrecisionWireWound", "CFP", "QFN-2ROW"
    // "DIP", "SIP", "ZIP", "FM", "SON", "CAN", "CAN-FM", "PCY", "PQFN", "PSON", "Chip Array"
    // "SOTFL"
    // "CAPAE", "SODFL"
}

}  // namespace tessaly
