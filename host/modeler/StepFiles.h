// STEP files of package models: written through the kernel's document layer (names, colours and
// one shape per repeated part), and read back into parts.
#pragma once

#include <string>

#include "host/modeler/ModelShapes.h"

namespace tessaly::modeler {

// Silences the kernel's console messages and sets the STEP writer to AP214 in millimetres; once.
void InitKernel();

// Writes Model as a STEP AP214 file whose product is Name: into a new file beside OutputFile,
// renamed over it when complete. Raises EModelerError naming OutputFile when it cannot.
void WriteModelStepFile(const TPackageModel& Model, const std::string& Name, const std::string& OutputFile);

// The parts of a STEP file with their colours (grey where the file gives none) and placements.
// Raises EModelerError naming the file when it cannot be read.
TPackageModel ReadModelStepFile(const std::string& FileName);
// The same from the bytes of a STEP file; Name stands for it in messages.
TPackageModel ReadModelStepText(const std::string& Text, const std::string& Name);

// The model of a generator, built from its parameter string; raises EModelerError.
TPackageModel BuildPackageModel(const std::string& GeneratorName, const std::string& Parameters);

}  // namespace tessaly::modeler
