// The external 3D modeler, offered by the host: writes a STEP file for a footprint.
#pragma once

#include <string>

#include "HostRef.h"

namespace tessaly::host {

class TESSALY_HOST_API IStepModeler : public virtual IUnknownInterface {
public:
    virtual bool IsAvailable() = 0;
    // Writes a STEP file at OutputFile from the family's parameter string; true on success.
    virtual bool CreateStepModel(const std::string& GeneratorName, const std::string& Parameters,
                                 const std::string& OutputFile) = 0;
};

}  // namespace tessaly::host
