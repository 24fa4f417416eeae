#include "families/FamilyRegistry.h"

#include "batch/controllers/GeneratorControllerFactory.h"
#include "families/FamilyRegistry.h"
#include "families/bga/GeneratorController_BGA.h"
#include "families/bqfp/GeneratorController_BQFP.h"
#include "families/cfp/GeneratorController_CFP.h"
#include "families/cqfp/GeneratorController_CQFP.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"
#include "families/lga/GeneratorController_LGA.h"
#include "families/plcc/GeneratorController_PLCCsq.h"
#include "families/pqfn/GeneratorController_PQFN.h"
#include "families/qfn/GeneratorController_QFN.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"
#include "families/qfp/GeneratorController_QFP.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/soicj/GeneratorController_SOICJ.h"
#include "families/sop/GeneratorController_SOP.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "families/sot223/GeneratorController_SOT223.h"
#include "families/sot23/GeneratorController_SOT23.h"
#include "families/sot89/GeneratorController_SOT89.h"
#include "families/sotfl/GeneratorController_SOTFL.h"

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
    RegisterGeneratorControllerClass("SOJ", &MakeGeneratorController<TGeneratorController_SOICJ>);
    RegisterGeneratorControllerClass("SOP", &MakeGeneratorController<TGeneratorController_SOP>);
    RegisterGeneratorControllerClass("QFN", &MakeGeneratorController<TGeneratorController_QFN>);
    // "DFN"
    RegisterGeneratorControllerClass("QFP", &MakeGeneratorController<TGeneratorController_QFP>);
    RegisterGeneratorControllerClass("BQFP", &MakeGeneratorController<TGeneratorController_BQFP>);
    RegisterGeneratorControllerClass("CQFP", &MakeGeneratorController<TGeneratorController_CQFP>);
    RegisterGeneratorControllerClass("PLCC", &MakeGeneratorController<TGeneratorController_PLCCsq>);
    RegisterGeneratorControllerClass("LGA", &MakeGeneratorController<TGeneratorController_LGA>);
    RegisterGeneratorControllerClass("BGA", &MakeGeneratorController<TGeneratorController_BGA>);
    RegisterGeneratorControllerClass("SOT143_343", &MakeGeneratorController<TGeneratorController_SOT143_343>);
    RegisterGeneratorControllerClass("SOT23", &MakeGeneratorController<TGeneratorController_SOT23>);
    RegisterGeneratorControllerClass("SOT223", &MakeGeneratorController<TGeneratorController_SOT223>);
    // "Chip2PinSM"
    RegisterGeneratorControllerClass("DPAK", &MakeGeneratorController<TGeneratorController_DPAK>);
    RegisterGeneratorControllerClass("LCC", &MakeGeneratorController<TGeneratorController_LeadlessCC>);
    // "Molded", "MELF"
    RegisterGeneratorControllerClass("SOT89", &MakeGeneratorController<TGeneratorController_SOT89>);
    // "PrecisionWireWound"
    RegisterGeneratorControllerClass("CFP", &MakeGeneratorController<TGeneratorController_CFP>);
    RegisterGeneratorControllerClass("QFN-2ROW", &MakeGeneratorController<TGeneratorController_QFN2ROW>);
    // "DIP", "SIP", "ZIP", "FM", "SON", "CAN", "CAN-FM", "PCY"
    RegisterGeneratorControllerClass("PQFN", &MakeGeneratorController<TGeneratorController_PQFN>);
    // "PSON", "Chip Array"
    RegisterGeneratorControllerClass("SOTFL", &MakeGeneratorController<TGeneratorController_SOTFL>);
    // "CAPAE", "SODFL"
}

}  // namespace tessaly
