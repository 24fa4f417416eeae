/*
 * Installs the SOP wizard page factory under "SOP".
 */
#include "families/sop/pages/Frame_SOP_Package.h"

namespace tessaly {

void RegisterSOPPages() {
    // Static, so the pointer handed over outlives this call.
    static TSOICPageFactory<TFrame_SOPPackage> Pages;
    SetFamilyPageFactory("SOP", &Pages);
}

}  // namespace tessaly
