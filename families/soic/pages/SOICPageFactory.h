// The SOIC page factory: the ten pages in wizard order.
#pragma once

#include "families/soic/FootprintGenerator_SOIC.h"

namespace tessaly {

class TSOICPages : public TSOICPageFactory {
public:
    TFrame* CreatePage(TFootprintGenerator_SOIC& AGen, int32_t AIndex) override;
    void FreePage(TFrame* AFrame) override;
    bool IsPage(TFrame* AFrame) override;
    bool GetState_Controls(TFrame* AFrame) override;
    bool SetState_Controls(TFrame* AFrame) override;
    void DrawModel(TFrame* AFrame) override;
};

}  // namespace tessaly
