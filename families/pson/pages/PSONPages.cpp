#include "families/pson/pages/PSONPages.h"

#include "families/common/pages/PageFactory.h"

namespace tessaly {

// The ten page types are held in a function-local static factory, so the pointer installed under
// "PSON" stays valid and a repeat call installs the same object.
void RegisterPSONPages() {
    static TPageFactory<TFootprintGenerator_PSON, TFrame_PSONPackage, TFrame_PSONPackage2, TFrame_PSONFillets,
                        TFrame_PSONPackageCalc, TFrame_PSONTolerances, TFrame_PSONFootprintCalc,
                        TFrame_PSONFootprintCalc3, TFrame_PSONSilkscreen, TFrame_PSONMechanicalCalc,
                        TFrame_PSONCompDetails>
        Pages;
    SetFamilyPageFactory("PSON", &Pages);
}

}  // namespace tessaly
