// The batch controller of the SOP/TSOP family: fills an SOP generator from one package row, with
// the same columns as the SOIC controller.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"

namespace tessaly {

class TGeneratorController_SOP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOP; }
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
