// The factories that the SOIC and SOP generators make their pages with.
#include "families/soic/pages/SOICPageFactory.h"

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

namespace {

// The page classes in the order the generator tests them.
TSOICPage* AsSOICPage(TFrame* AFrame) {
    if (auto* P = dynamic_cast<TFrame_SOICPackage*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_SOICPackage2*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_HeelSpacing*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_PackageCalc*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_Fillets*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_Tolerances*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_FootprintCalc*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_Silkscreen*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_MechanicalCalc*>(AFrame)) return P;
    if (auto* P = dynamic_cast<TFrame_CompDetails*>(AFrame)) return P;
    return nullptr;
}

}  // namespace

TFrame* TSOICPages::CreatePage(TFootprintGenerator_SOIC& AGen, int32_t AIndex) {
    switch (AIndex) {
        case 0:
            return new TFrame_SOICPackage(AGen);
        case 1:
            return new TFrame_SOICPackage2(AGen);
        case 2:
            return new TFrame_HeelSpacing(AGen);
        case 3:
            return new TFrame_Fillets(AGen);
        case 4:
            return new TFrame_PackageCalc(AGen);
        case 5:
            return new TFrame_Tolerances(AGen);
        case 6:
            return new TFrame_FootprintCalc(AGen);
        case 7:
            return new TFrame_Silkscreen(AGen);
        case 8:
            return new TFrame_MechanicalCalc(AGen);
        case 9:
            return new TFrame_CompDetails(AGen);
        default:
            return nullptr;
    }
}

void TSOICPages::FreePage(TFrame* AFrame) { delete AFrame; }

bool TSOICPages::IsPage(TFrame* AFrame) { return AsSOICPage(AFrame) != nullptr; }

bool TSOICPages::GetState_Controls(TFrame* AFrame) {
    TSOICPage* Page = AsSOICPage(AFrame);
    return Page != nullptr && Page->GetState_Controls();
}

bool TSOICPages::SetState_Controls(TFrame* AFrame) {
    TSOICPage* Page = AsSOICPage(AFrame);
    return Page != nullptr && Page->SetState_Controls();
}

void TSOICPages::DrawModel(TFrame* AFrame) {
    if (TSOICPage* Page = AsSOICPage(AFrame)) Page->DrawModel();
}

void RegisterSOICPages() {
    static TSOICPages Pages;
    SetSOICPageFactory(&Pages);
}

}  // namespace tessaly
