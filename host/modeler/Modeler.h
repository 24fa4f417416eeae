// The substitute host's 3D modeler: STEP AP214 models of package bodies, built with the OpenCASCADE
// kernel from a family's generator name and parameter string, and the STEP export of a footprint's
// component bodies.
//
// It is a shared library of its own (libtessaly-modeler.so), which the host loads the first time a
// model is asked for: a run that makes no model maps none of the kernel. The host reaches it only
// through the table of TessalyModelerFunctions; programs that test it link it.
//
// Models are in millimetres with the footprint's reference point at the origin, the board surface
// at z = 0 and the body upward; pin 1 lies where the family's footprint puts pad 1.
// docs/modeler.md lists the generator names and the parameters each one reads.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::modeler {

// A model or file that cannot be made; the message names the parameter or the file.
class EModelerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The generator names the modeler has a model for, as the families send them ("SOIC", "SOP/TSOP" ...).
const std::vector<std::string>& ModelGeneratorNames();
bool IsModelGenerator(const std::string& GeneratorName);

// Builds the model of GeneratorName from Parameters and writes it to OutputFile as STEP AP214. The
// file is written whole or not at all: a parameter that cannot be read, an unknown generator or a
// failed write raises EModelerError and leaves OutputFile as it was.
void WriteStepModel(const std::string& GeneratorName, const std::string& Parameters,
                    const std::string& OutputFile);

struct TExtent {
    double XMin = 0, YMin = 0, ZMin = 0, XMax = 0, YMax = 0, ZMax = 0;
    double SizeX() const { return XMax - XMin; }
    double SizeY() const { return YMax - YMin; }
    double SizeZ() const { return ZMax - ZMin; }
};

// What the kernel reads back from a STEP file.
struct TStepFileSummary {
    std::string Schema;  // the file's schema line, e.g. "AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }"
    int Solids = 0;
    bool Valid = false;  // every solid passes the kernel's shape check
    TExtent Extent;      // exact extent of all solids
};
// Raises EModelerError naming the file when it cannot be read as STEP.
TStepFileSummary ReadStepFileSummary(const std::string& FileName);

// A rectangle of the plan view, millimetres.
struct TPlanRect {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};
// The plan-view extent of each solid of a STEP file, for drawing a model in a 2D preview. Kept for
// the files this process wrote or read (by name, size and time), so a redraw reads nothing again.
// Empty when the file cannot be read.
std::vector<TPlanRect> StepFilePlan(const std::string& FileName);
// The same from the bytes of a STEP file, kept by their content.
std::vector<TPlanRect> StepTextPlan(const std::string& Text);

// One component body of a footprint, in millimetres and degrees, as the host holds it.
struct TExportBody {
    enum TKind { ePrism, eCylinder, eStepFile };
    TKind Kind = ePrism;
    std::vector<std::pair<double, double>> Outline;  // prism: the plan outline
    double Bottom = 0, Top = 0;                      // prism: z range
    double Radius = 0, Height = 0;                   // cylinder: standing on its base before rotation
    std::string FileName;                            // STEP file
    std::string StepText;                            // STEP file: its bytes; empty: read the file
    double X = 0, Y = 0;                             // cylinder: lower-left corner of its plan extent
                                                     // plus the radius; STEP file: where its origin goes
    double RotX = 0, RotY = 0, RotZ = 0;             // turned about x, then y, then z
    double LowestZ = 0;                              // cylinder and STEP file: height of the lowest point
    int Colour = 0x808080;                           // R + G * 256 + B * 65536
};
// Writes the bodies as one STEP AP214 model named Name, whole or not at all; raises EModelerError
// naming the body or file that cannot be used.
void WriteBodiesStepFile(const std::vector<TExportBody>& Bodies, const std::string& Name,
                         const std::string& OutputFile);

// The functions the host calls, as it finds them in the loaded library by cModelerFunctionsSymbol.
struct TModelerFunctions {
    decltype(&modeler::WriteStepModel) WriteStepModel;
    decltype(&modeler::WriteBodiesStepFile) WriteBodiesStepFile;
    decltype(&modeler::StepFilePlan) StepFilePlan;
    decltype(&modeler::StepTextPlan) StepTextPlan;
};
inline constexpr char cModelerFunctionsSymbol[] = "TessalyModelerFunctions";

}  // namespace tessaly::modeler

extern "C" const tessaly::modeler::TModelerFunctions* TessalyModelerFunctions();
