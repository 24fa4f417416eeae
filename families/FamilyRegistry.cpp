#include "families/FamilyRegistry.h"

#include "batch/controllers/GeneratorControllerFactory.h"
#include "families/FamilyRegistry.h"
#include "families/bga/GeneratorController_BGA.h"
#include "families/bqfp/GeneratorController_BQFP.h"
#include "families/can/GeneratorController_CAN.h"
#include "families/canfm/GeneratorController_CANFM.h"
#include "families/capae/GeneratorController_CAPAE.h"
#include "families/cfp/GeneratorController_CFP.h"
#include "families/chip2pinsm/GeneratorController_Chip2PinSM.h"
#include "families/chiparray/GeneratorController_ChipArray.h"
#include "families/cqfp/GeneratorController_CQFP.h"
#include "families/dfn/GeneratorController_DFN.h"
#include "families/dip/GeneratorController_DIP.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "families/fm/GeneratorController_FM.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"
#include "families/lga/GeneratorController_LGA.h"
#include "families/melfcomponents/GeneratorController_MELFComponents.h"
#include "families/moldedcomponents/GeneratorController_MoldedComponents.h"
#include "families/pcy/GeneratorController_PCY.h"
#include "families/plcc/GeneratorController_PLCCsq.h"
#include "families/pqfn/GeneratorController_PQFN.h"
#include "families/precisionwirewound/GeneratorController_PrecisionWireWound.h"
#include "families/pson/GeneratorController_PSON.h"
#include "families/qfn/GeneratorController_QFN.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"
#include "families/qfp/GeneratorController_QFP.h"
#include "families/sip/GeneratorController_SIP.h"
#include "families/sodfl/GeneratorController_SODFL.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/soicj/GeneratorController_SOICJ.h"
#include "families/son/GeneratorController_SON.h"
#include "families/sop/GeneratorController_SOP.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "families/sot223/GeneratorController_SOT223.h"
#include "families/sot23/GeneratorController_SOT23.h"
#include "families/sot89/GeneratorController_SOT89.h"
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
    RegisterGeneratorControllerClass("SOJ", &MakeGeneratorController<TGeneratorController_SOICJ>);
    RegisterGeneratorControllerClass("SOP", &MakeGeneratorController<TGeneratorController_SOP>);
    RegisterGeneratorControllerClass("QFN", &MakeGeneratorController<TGeneratorController_QFN>);
    RegisterGeneratorControllerClass("DFN", &MakeGeneratorController<TGeneratorController_DFN>);
    RegisterGeneratorControllerClass("QFP", &MakeGeneratorController<TGeneratorController_QFP>);
    RegisterGeneratorControllerClass("BQFP", &MakeGeneratorController<TGeneratorController_BQFP>);
    RegisterGeneratorControllerClass("CQFP", &MakeGeneratorController<TGeneratorController_CQFP>);
    RegisterGeneratorControllerClass("PLCC", &MakeGeneratorController<TGeneratorController_PLCCsq>);
    RegisterGeneratorControllerClass("LGA", &MakeGeneratorController<TGeneratorController_LGA>);
    RegisterGeneratorControllerClass("BGA", &MakeGeneratorController<TGeneratorController_BGA>);
    RegisterGeneratorControllerClass("SOT143_343", &MakeGeneratorController<TGeneratorController_SOT143_343>);
    RegisterGeneratorControllerClass("SOT23", &MakeGeneratorController<TGeneratorController_SOT23>);
    RegisterGeneratorControllerClass("SOT223", &MakeGeneratorController<TGeneratorController_SOT223>);
    RegisterGeneratorControllerClass("Chip2PinSM", &MakeGeneratorController<TGeneratorController_Chip2PinSM>);
    RegisterGeneratorControllerClass("DPAK", &MakeGeneratorController<TGeneratorController_DPAK>);
    RegisterGeneratorControllerClass("LCC", &MakeGeneratorController<TGeneratorController_LeadlessCC>);
    RegisterGeneratorControllerClass("Molded",
                                     &MakeGeneratorController<TGeneratorController_MoldedComponents>);
    RegisterGeneratorControllerClass("MELF", &MakeGeneratorController<TGeneratorController_MELFComponents>);
    RegisterGeneratorControllerClass("SOT89", &MakeGeneratorController<TGeneratorController_SOT89>);
    RegisterGeneratorControllerClass("PrecisionWireWound",
                                     &MakeGeneratorController<TGeneratorController_PrecisionWireWound>);
    RegisterGeneratorControllerClass("CFP", &MakeGeneratorController<TGeneratorController_CFP>);
    RegisterGeneratorControllerClass("QFN-2ROW", &MakeGeneratorController<TGeneratorController_QFN2ROW>);
    RegisterGeneratorControllerClass("DIP", &MakeGeneratorController<TGeneratorController_DIP>);
    RegisterGeneratorControllerClass("SIP", &MakeGeneratorController<TGeneratorController_SIP>);
    RegisterGeneratorControllerClass("ZIP", &MakeGeneratorController<TGeneratorController_ZIP>);
    RegisterGeneratorControllerClass("FM", &MakeGeneratorController<TGeneratorController_FM>);
    RegisterGeneratorControllerClass("SON", &MakeGeneratorController<TGeneratorController_SON>);
    RegisterGeneratorControllerClass("CAN", &MakeGeneratorController<TGeneratorController_CAN>);
    RegisterGeneratorControllerClass("CAN-FM", &MakeGeneratorController<TGeneratorController_CANFM>);
    RegisterGeneratorControllerClass("PCY", &MakeGeneratorController<TGeneratorController_PCY>);
    RegisterGeneratorControllerClass("PQFN", &MakeGeneratorController<TGeneratorController_PQFN>);
    RegisterGeneratorControllerClass("PSON", &MakeGeneratorController<TGeneratorController_PSON>);
    RegisterGeneratorControllerClass("Chip Array", &MakeGeneratorController<TGeneratorController_ChipArray>);
    RegisterGeneratorControllerClass("SOTFL", &MakeGeneratorController<TGeneratorController_SOTFL>);
    RegisterGeneratorControllerClass("CAPAE", &MakeGeneratorController<TGeneratorController_CAPAE>);
    RegisterGeneratorControllerClass("SODFL", &MakeGeneratorController<TGeneratorController_SODFL>);
}

}  // namespace tessaly
