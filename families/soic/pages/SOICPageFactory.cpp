// The page factories of the SOIC and SOP generators: the ten pages in wizard order.
#include "families/common/pages/PageFactory.h"
#include "families/soic/pages/Frame_SOIC_CompDetails.h"
#include "families/soic/pages/Frame_SOIC_Fillets.h"
#include "families/soic/pages/Frame_SOIC_FootprintCalc.h"
#include "families/soic/pages/Frame_SOIC_HeelSpacing.h"
#include "families/soic/pages/Frame_SOIC_MechanicalCalc.h"
#include "families/soic/pages/Frame_SOIC_Package.h"
#include "families/soic/pages/Frame_SOIC_Package2.h"
#include "families/soic/pages/Frame_SOIC_PackageCalc.h"
#include "families/soic/pages/Frame_SOIC_Silkscreen.h"
#include "families/soic/pages/Frame_SOIC_Tolerances.h"

namespace tessaly {

void RegisterSOICPages() {
    // The template arguments are the generator type followed by the ten page types in wizard
    // order. Being a function-local static, the factory is built on the first call and keeps one
    // address for the rest of the program.
    static TPageFactory<TFootprintGenerator_SOIC, TFrame_SOICPackage, TFrame_SOICPackage2, TFrame_HeelSpacing,
                        TFrame_Fillets, TFrame_PackageCalc, TFrame_Tolerances, TFrame_FootprintCalc,
                        TFrame_Silkscreen, TFrame_MechanicalCalc, TFrame_CompDetails>
        Pages;
    // Registers only under the key "SOIC"; the pointer stays valid because Pages is static.
    SetFamilyPageFactory("SOIC", &Pages);
}

}  // namespace tessaly
