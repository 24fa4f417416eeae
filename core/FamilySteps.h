// The step bodies that the calculation chains of several families share word for word, as
// functions with explicit inputs: the family's step passes its own fields, package values and
// grids, and keeps its own order of steps. Also the name and description texts that are built
// alike, and Mean.
//
// Each step leaves its result alone while the record's switch for it is off or the value was
// given (its Given flag), exactly as the steps it replaces. Lengths are millimetres as long
// double; grids are passed as long double literals (0.05L).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TFootprintGenerator;

// The middle of a min/max pair: the size that names and descriptions give.
inline long double Mean(long double A, long double B) { return (A + B) / 2; }

// ---- Lands of two facing rows of pads (Z, G, X, Y, C) ----

// Z: the toe land span on the 0.05 grid, from the smallest outer terminal span and its tolerance,
// with the record's toe goal and F and P. Not while Given.
void Calc_Zmax(long double& Zmax, bool Given, long double OuterSpanMin, long double Tolerance,
               const TPackageDefinition& Package);

// G: the heel land span on the 0.05 grid, from the largest inner terminal span and its tolerance.
// Not while Given.
void Calc_Gmin(long double& Gmin, bool Given, long double InnerSpanMax, long double Tolerance,
               const TPackageDefinition& Package);

// Calc_Gmin, then G below the assembly width is raised to it with the warning "Pads are trimmed to
// prevent from extending under body" (code 14): the pads may not reach under the body. Trimmed
// tells whether it was raised. Not while Given (Trimmed then keeps its value).
void Calc_GminTrimmedToBody(TFootprintGenerator& Generator, long double& Gmin, bool Given,
                            long double InnerSpanMax, long double Tolerance,
                            const TPackageDefinition& Package, long double AssemblyWidth, bool& Trimmed);

// X (or another pad width): the side land width on Grid, from the smallest terminal width, its
// side goal and tolerance. Not while the footprint step is off or Given.
void Calc_Xmax(long double& Xmax, bool Given, const TFootprintDefinition& Footprint,
               long double TerminalWidthMin, long double SideGoal, long double Tolerance,
               const TPackageDefinition& Package, long double Grid);

// Y: the pad length, half of Z - G on the 0.05 grid. Not while the footprint step is off or Given.
void Calc_Yref(long double& Yref, bool Given, const TFootprintDefinition& Footprint, long double Zmax,
               long double Gmin);

// C: the pad centre distance Y + G. Not while the footprint step is off or Given.
void Calc_Cref(long double& Cref, bool Given, const TFootprintDefinition& Footprint, long double Yref,
               long double Gmin);

// ---- Outlines in the base footprint record ----

// Aref x Bref: the body's largest width and length on Grid. Not while the assembly step is off or
// the outline was given.
void Calc_AssemblyValues(TFootprintDefinition& Footprint, long double BodyWidthMax, long double BodyLengthMax,
                         long double Grid);

// The 3D body: the given assembly outline, else the body's largest width and length on Grid. Not
// while the body step is off.
void Calc_ComponentBodyValues(TFootprintDefinition& Footprint, long double BodyWidthMax,
                              long double BodyLengthMax, long double Grid);

// How a family brings the courtyard's length to the 0.1 grid.
enum TCourtyardLengthRounding {
    eCourtyardLength_Nearest,     // RoundToGrid(L, 0.1)
    eCourtyardLength_Up,          // RoundUpToGrid(L, 0.1)
    eCourtyardLength_UpInTenths,  // 0.1 * RoundUpToGrid(L / 0.1, 1)
};

// V1 := Z + 2 CYExcess across the rows; V2 := the body's largest length + 2 CYExcess, rounded as
// the family rounds it. Not while the courtyard step is off or the courtyard was given.
void Calc_CourtyardValues(TFootprintDefinition& Footprint, long double Zmax, long double BodyLengthMax,
                          TCourtyardLengthRounding Rounding);

// ---- Names and descriptions ----

// A length in whole hundredths of a millimetre, halves to even: the figures of a footprint name.
int64_t Hundredths(long double Millimetres);

// "<Prefix><Pitch>P<Span>X<Height><Suffix>-<Pins><Letter>", the figures in hundredths of a
// millimetre as the family computed them: the IPC name of a leaded package.
std::string LeadedPackageName(const std::string& Prefix, int64_t PitchPart, int64_t SpanPart,
                              int64_t HeightPart, const std::string& Suffix, int64_t Pins,
                              const std::string& Letter);

// "<Name>, <Leads>-Leads, Body <L>x<W>mm<BodyNote>, Pitch <P>mm<Extra>, <density level's name>"
// with two decimals: the description of a leaded package. The caller has checked the level.
std::string LeadedPackageDescription(const std::string& Name, int32_t Leads, long double BodyLength,
                                     long double BodyWidth, const std::string& BodyNote, long double Pitch,
                                     const std::string& Extra, int32_t DensityLevel);

// The density level's letter as a text ("M", "N", "L"); the caller has checked the level.
std::string DensityLevelLetter(int32_t DensityLevel);

}  // namespace tessaly
