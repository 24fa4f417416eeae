/*
 * Installs the QFN page factory, whose template arguments are the generator followed by the twelve
 * page types in the order listed.
 */
#include "families/qfn/pages/QFNPages.h"

#include "families/common/pages/PageFactory.h"

namespace tessaly {

void RegisterQFNPages() {
    // The factory is a function-local static, so it is built once and the pointer handed over
    // stays valid for the rest of the run.
    static TPageFactory<TFootprintGenerator_QFN, TFrame_QFNPackage, TFrame_QFNPackage2, TFrame_QFNPackage3,
                        TFrame_QFNHeelSpacing, TFrame_QFNFillets, TFrame_QFNPackageCalc, TFrame_QFNTolerances,
                        TFrame_QFNFootprintCalc, TFrame_QFNFootprintCalc2, TFrame_QFNSilkscreen,
                        TFrame_QFNMechanicalCalc, TFrame_QFNCompDetails>
        Pages;
    SetFamilyPageFactory("QFN", &Pages);
}

}  // namespace tessaly
