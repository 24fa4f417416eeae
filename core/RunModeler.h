// The bridge to the host's 3D modeler, which writes a footprint's STEP model from the family's name
// and a parameter string, the cache of the last model made, and the parameter names the families
// use in that string ("Name=Value|Name=Value", the text of a TParameterList).
#pragma once

#include <cstdint>
#include <string>

#include "core/base/ParameterList.h"

namespace tessaly {

// ---- Parameter names, spelled as the modeler reads them (misspellings included) ----
inline constexpr char cStepParameter_Width[] = "Width";
inline constexpr char cStepParameter_Height[] = "Height";
inline constexpr char cStepParameter_StandoffHeight[] = "StandoffHeight";
inline constexpr char cStepParameter_BodyWidth[] = "BodyWidth";
inline constexpr char cStepParameter_BodyLength[] = "bodyLength";
inline constexpr char cStepParameter_PinCount[] = "PinCount";
inline constexpr char cStepParameter_PinCountD[] = "PinCountD";
inline constexpr char cStepParameter_PinCountE[] = "PinCountE";
inline constexpr char cStepParameter_LeadSpan[] = "LeadSpan";
inline constexpr char cStepParameter_LeadSpanD[] = "LeadSpanD";
inline constexpr char cStepParameter_LeadSpanE[] = "LeadSpanE";
inline constexpr char cStepParameter_LeadLength[] = "LeadLength";
inline constexpr char cStepParameter_LeadWidth[] = "LeadWidth";
inline constexpr char cStepParameter_LeadWidth1[] = "LeadWidth1";
inline constexpr char cStepParameter_LeadPullBack[] = "LeadPullBack";
inline constexpr char cStepParameter_PinHeight[] = "PinHeight";
inline constexpr char cStepParameter_LeadThickness[] = "LeadThickness";
inline constexpr char cStepParameter_LeadRadius[] = "LeadRadius";
inline constexpr char cStepParameter_AlphaAngle[] = "AlpahAngle";
inline constexpr char cStepParameter_Pitch[] = "Pitch";
inline constexpr char cStepParameter_PitchE[] = "PitchE";
inline constexpr char cStepParameter_PitchD[] = "PitchD";
inline constexpr char cStepParameter_ColumnGridWidth[] = "ColumnGridWidth";
inline constexpr char cStepParameter_RowGridWidth[] = "RowGridWidth";
inline constexpr char cStepParameter_ColumnCount[] = "ColumnCount";
inline constexpr char cStepParameter_RowCount[] = "RowCount";
inline constexpr char cStepParameter_BallDiameter[] = "BallDiameter";
inline constexpr char cStepParameter_TerminationLength[] = "TerminationLength";
inline constexpr char cStepParameter_ThermalWidth[] = "ThermalWidth";
inline constexpr char cStepParameter_ThermalLength[] = "ThermalLength";
inline constexpr char cStepParameter_ChamferCorner[] = "ChamferCorner";
inline constexpr char cStepParameter_TrimmedPins[] = "TrimmedPins";
inline constexpr char cStepParameter_LargePins[] = "LargePins";
inline constexpr char cStepParameter_TabOverhang[] = "TabOverhang";
inline constexpr char cStepParameter_TabLength[] = "TabLength";
inline constexpr char cStepParameter_TabWidth[] = "TabWidth";
inline constexpr char cStepParameter_TabHeight[] = "TabHeight";
inline constexpr char cStepParameter_Diameter[] = "Diameter";
inline constexpr char cStepParameter_FilletRadius[] = "FilletRadius";
inline constexpr char cStepParameter_DraftAngle[] = "DraftAngle";
inline constexpr char cStepParameter_HullSideType[] = "HullSideType";
inline constexpr char cStepParameter_MarkLocation[] = "MarkLocation";
inline constexpr char cStepParameter_SubType[] = "SubType";

// A model's parameter text, built value by value in the order the modeler reads them: lengths (mm)
// as doubles, counts as integers, lists as text.
class TModelParameters {
public:
    TModelParameters& Length(const char* Name, long double Millimetres);
    TModelParameters& Integer(const char* Name, int32_t Value);
    TModelParameters& Text(const char* Name, const std::string& Value);
    // "Name=Value|Name=Value", in the order added.
    std::string Str() const { return FList.GetState(); }

private:
    TParameterList FList;
};

// Shown when the modeler fails rather than answering.
inline constexpr char cStepModelFailedMessage[] =
    "Can not generate STEP model with the current parameters, please review them...";

// Said when a user asks for STEP models and the host has no working modeler.
inline constexpr char cStepModelerUnavailableMessage[] =
    "The 3D modeler is not available in this host: footprints get their extruded 3D body, without a "
    "STEP model.";

// The host offers a working 3D modeler.
bool StepModelerAvailable();

// Asks the host's modeler for a STEP file at OutputFile; true when it reports success. False
// without a message when there is no host, no modeler or the modeler is unavailable. A modeler
// call that raises is not passed on: the user gets cStepModelFailedMessage and the answer is false.
bool RunModeler(const std::string& GeneratorName, const std::string& Parameters,
                const std::string& OutputFile);

// The STEP model file for a footprint: "<temporary folder>/<footprint name, cleaned>.step".
// Empty when Parameters is empty, when there is no temporary folder, or when the cleaned name is
// refused (empty, "." or ".."), so that nothing is written outside the temporary folder.
// When Parameters equals SavedParameters (ASCII case-insensitive) and the file exists, the file is
// reused without running the modeler. Otherwise the modeler runs: on success (its answer true and
// the file there) SavedParameters := Parameters and the file name is the answer; on failure the
// answer is empty, SavedParameters is kept and whatever the run left at the file name is removed,
// so that a half-written file is never taken for the model of SavedParameters later.
// TFootprintGenerator::GenerateStepModel hands its footprint name, its model parameters, its
// generator name and its saved parameters to this.
std::string GenerateStepModelFile(const std::string& FootprintName, const std::string& Parameters,
                                  const std::string& GeneratorName, std::string& SavedParameters);

}  // namespace tessaly
