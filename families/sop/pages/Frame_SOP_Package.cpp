#include "families/sop/pages/Frame_SOP_Package.h"

#include "families/sop/FootprintGenerator_SOP.h"

namespace tessaly {

namespace {

// Only the package page is SOP's own.
class TSOPPages : public TSOICPageFactory {
public:
    TFrame* CreatePage(TFootprintGenerator_SOIC& AGen, int32_t AIndex) override {
        return AIndex == 0 ? new TFrame_SOPPackage(AGen) : nullptr;
    }
    void FreePage(TFrame* AFrame) override { delete AFrame; }
    bool IsPage(TFrame* AFrame) override { return dynamic_cast<TFrame_SOPPackage*>(AFrame) != nullptr; }
    bool GetState_Controls(TFrame* AFrame) override {
        auto* Page = dynamic_cast<TFrame_SOPPackage*>(AFrame);
        return Page != nullptr && Page->GetState_Controls();
    }
    bool SetState_Controls(TFrame* AFrame) override {
        auto* Page = dynamic_cast<TFrame_SOPPackage*>(AFrame);
        return Page != nullptr && Page->SetState_Controls();
    }
    void DrawModel(TFrame* AFrame) override {
        if (auto* Page = dynamic_cast<TFrame_SOPPackage*>(AFrame)) Page->DrawModel();
    }
};

}  // namespace

void RegisterSOPPages() {
    static TSOPPages Pages;
    SetSOPPageFactory(&Pages);
}

}  // namespace tessaly
