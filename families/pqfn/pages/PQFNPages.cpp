/*
 * Installs the twelve PQFN pages as the wizard's page factory for the family, in the order the
 * factory lists them.
 */
#include "families/pqfn/pages/PQFNPages.h"

#include "families/common/pages/PageFactory.h"

namespace tessaly {

void RegisterPQFNPages() {
    // The factory is static, so the address handed over below outlives this call, and a second
    // call hands over the same factory.
    static TPageFactory<TFootprintGenerator_PQFN, TFrame_PQFNPackage, TFrame_PQFNPackage2,
                        TFrame_PQFNPackage3, TFrame_PQFNHeelSpacing, TFrame_PQFNFillets,
                        TFrame_PQFNPackageCalc, TFrame_PQFNTolerances, TFrame_PQFNFootprintCalc,
                        TFrame_PQFNFootprintCalc2, TFrame_PQFNSilkscreen, TFrame_PQFNMechanicalCalc,
                        TFrame_PQFNCompDetails>
        Pages;
    SetFamilyPageFactory("PQFN", &Pages);
}

}  // namespace tessaly
