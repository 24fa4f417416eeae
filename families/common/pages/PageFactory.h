// A family's page factory made from its page classes, in page order:
//
//     void RegisterSOT23Pages() {
//         static TPageFactory<TFootprintGenerator_SOT23, TFrame_SOT23Package, ...> Pages;
//         SetFamilyPageFactory("SOT23", &Pages);
//     }
//
// Each page class is constructed with the family's generator; the generator's operations on a
// frame go to the first of the classes the frame belongs to, in the order listed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/FamilyGenerator.h"
#include "families/common/pages/PageKit.h"

namespace tessaly {

template <class TGen, class... TPages>
class TPageFactory final : public TFamilyPageFactory {
public:
    TFrame* CreatePage(TFamilyGeneratorBase& AGen, int32_t AIndex) override {
        using TMaker = TFrame* (*)(TGen&);
        static constexpr std::array<TMaker, sizeof...(TPages)> Makers = {
            [](TGen& Gen) -> TFrame* { return new TPages(Gen); }...};
        if (AIndex < 0 || AIndex >= static_cast<int32_t>(Makers.size())) return nullptr;
        return Makers[static_cast<size_t>(AIndex)](static_cast<TGen&>(AGen));
    }
    void FreePage(TFrame* AFrame) override { delete AFrame; }
    bool GetState_Controls(TFrame* AFrame) override {
        TFamilyPage* Page = AsPage(AFrame);
        return Page != nullptr && Page->GetState_Controls();
    }
    bool SetState_Controls(TFrame* AFrame) override {
        TFamilyPage* Page = AsPage(AFrame);
        return Page != nullptr && Page->SetState_Controls();
    }
    void DrawModel(TFrame* AFrame) override {
        if (TFamilyPage* Page = AsPage(AFrame)) Page->DrawModel();
    }
    std::string InvalidReason(TFrame* AFrame) override {
        TFamilyPage* Page = AsPage(AFrame);
        return Page != nullptr ? Page->InvalidReason() : std::string();
    }

    // The frame as a page of one of the classes; null for any other frame.
    static TFamilyPage* AsPage(TFrame* AFrame) {
        TFamilyPage* Found = nullptr;
        ((Found = Found != nullptr ? Found : dynamic_cast<TPages*>(AFrame)), ...);
        return Found;
    }
};

}  // namespace tessaly
