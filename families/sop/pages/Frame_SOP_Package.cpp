#include "families/sop/pages/Frame_SOP_Package.h"

#include "families/common/pages/PageFactory.h"
#include "families/soic/pages/Frame_SOIC_CompDetails.h"
#include "families/soic/pages/Frame_SOIC_Fillets.h"
#include "families/soic/pages/Frame_SOIC_FootprintCalc.h"
#include "families/soic/pages/Frame_SOIC_HeelSpacing.h"
#include "families/soic/pages/Frame_SOIC_MechanicalCalc.h"
#include "families/soic/pages/Frame_SOIC_Package2.h"
#include "families/soic/pages/Frame_SOIC_PackageCalc.h"
#include "families/soic/pages/Frame_SOIC_Silkscreen.h"
#include "families/soic/pages/Frame_SOIC_Tolerances.h"

namespace tessaly {

// Only the package page is SOP's own.
void RegisterSOPPages() {
    static TPageFactory<TFootprintGenerator_SOIC, TFrame_SOPPackage, TFrame_SOICPackage2, TFrame_HeelSpacing,
                        TFrame_Fillets, TFrame_PackageCalc, TFrame_Tolerances, TFrame_FootprintCalc,
                        TFrame_Silkscreen, TFrame_MechanicalCalc, TFrame_CompDetails>
        Pages;
    SetFamilyPageFactory("SOP", &Pages);
}

}  // namespace tessaly
