/*
 * Computes land pattern sizes (toe span Zmax, heel gap Gmin, land width Xmax, land length Yref,
 * land centre Cref), outline sizes for assembly, body and courtyard, and the name and description
 * text of leaded packages. Each Calc_ step writes an out-parameter or a footprint field, and
 * returns early when the value was given or its Calculate flag is off. Call order matters: Yref
 * reads Zmax and Gmin, Cref reads Yref, and the component body copies Aref and Bref when the
 * assembly is given. Only the trimmed-Gmin step reports back, through a generator warning.
 */
#include "core/FamilySteps.h"

#include <charconv>
#include <string_view>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// Text of the warning raised when Gmin is widened to the assembly width.
constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";

// Names and descriptions are built in one string: one heap block each, not one per part.
void AppendInteger(std::string& Text, int64_t Value) {
    // Twenty-four bytes hold any int64_t in decimal, which is at most 19 digits plus a sign.
    char Buffer[24];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    // to_chars writes no terminator, so the range ends at Result.ptr.
    Text.append(Buffer, Result.ptr);
}

}  // namespace

// ---- Lands ----

void Calc_Zmax(long double& Zmax, bool Given, long double OuterSpanMin, long double Tolerance,
               const TPackageDefinition& Package) {
    // A given value is left as the caller set it.
    if (Given) return;
    // Rounded to a fixed 0.05 grid, not to a caller-supplied grid as Xmax is.
    Zmax = RoundToGrid(ToeLandSpan(OuterSpanMin, Package.JTmin, Tolerance, Package.F, Package.P), 0.05L);
}

void Calc_Gmin(long double& Gmin, bool Given, long double InnerSpanMax, long double Tolerance,
               const TPackageDefinition& Package) {
    if (Given) return;
    Gmin = RoundToGrid(HeelLandSpan(InnerSpanMax, Package.JHmin, Tolerance, Package.F, Package.P), 0.05L);
}

void Calc_GminTrimmedToBody(TFootprintGenerator& Generator, long double& Gmin, bool Given,
                            long double InnerSpanMax, long double Tolerance,
                            const TPackageDefinition& Package, long double AssemblyWidth, bool& Trimmed) {
    // When Given, Trimmed is not written and keeps whatever value it had.
    if (Given) return;
    Calc_Gmin(Gmin, Given, InnerSpanMax, Tolerance, Package);
    Trimmed = false;
    // Example: Gmin 1.20 and AssemblyWidth 1.50 give Gmin 1.50, a warning and Trimmed true. An
    // equal value is not trimmed.
    if (Gmin < AssemblyWidth) {
        Gmin = AssemblyWidth;
        Generator.AddWarning(cOverlongPadsWarning, cMessageID_PadsTrimmed);
        Trimmed = true;
    }
}

void Calc_Xmax(long double& Xmax, bool Given, const TFootprintDefinition& Footprint,
               long double TerminalWidthMin, long double SideGoal, long double Tolerance,
               const TPackageDefinition& Package, long double Grid) {
    // Unlike Zmax and Gmin, this step also needs CalculateFootprint.
    if (!Footprint.CalculateFootprint || Given) return;
    Xmax = RoundToGrid(SideLandWidth(TerminalWidthMin, SideGoal, Tolerance, Package.F, Package.P), Grid);
}

void Calc_Yref(long double& Yref, bool Given, const TFootprintDefinition& Footprint, long double Zmax,
               long double Gmin) {
    if (!Footprint.CalculateFootprint || Given) return;
    // Example: Zmax 5.40 and Gmin 3.00 give Yref 1.20.
    Yref = RoundToGrid((Zmax - Gmin) / 2, 0.05L);
}

void Calc_Cref(long double& Cref, bool Given, const TFootprintDefinition& Footprint, long double Yref,
               long double Gmin) {
    if (!Footprint.CalculateFootprint || Given) return;
    // Not rounded again. With Yref 1.20 and Gmin 3.00, Cref is 4.20.
    Cref = Yref + Gmin;
}

// ---- Outlines ----

void Calc_AssemblyValues(TFootprintDefinition& Footprint, long double BodyWidthMax, long double BodyLengthMax,
                         long double Grid) {
    if (!Footprint.CalculateAssembly || Footprint.AssemblyGiven) return;
    Footprint.Aref = RoundToGrid(BodyWidthMax, Grid);
    Footprint.Bref = RoundToGrid(BodyLengthMax, Grid);
}

void Calc_ComponentBodyValues(TFootprintDefinition& Footprint, long double BodyWidthMax,
                              long double BodyLengthMax, long double Grid) {
    if (!Footprint.CalculateComponentBody) return;
    // A given assembly outline sets the body size directly, with no rounding.
    if (Footprint.AssemblyGiven) {
        Footprint.ComponentBodyWidth = Footprint.Aref;
        Footprint.ComponentBodyLength = Footprint.Bref;
    } else {
        Footprint.ComponentBodyWidth = RoundToGrid(BodyWidthMax, Grid);
        Footprint.ComponentBodyLength = RoundToGrid(BodyLengthMax, Grid);
    }
}

void Calc_CourtyardValues(TFootprintDefinition& Footprint, long double Zmax, long double BodyLengthMax,
                          TCourtyardLengthRounding Rounding) {
    if (!Footprint.CalculateCourtyard || Footprint.CourtyardGiven) return;
    // V1ref uses Zmax unrounded, while V2ref below is rounded.
    Footprint.V1ref = Zmax + 2 * Footprint.CYExcess;
    const long double Length = BodyLengthMax + 2 * Footprint.CYExcess;
    // A Rounding value outside these cases leaves V2ref unchanged.
    switch (Rounding) {
        case eCourtyardLength_Nearest:
            Footprint.V2ref = RoundToGrid(Length, 0.1L);
            break;
        case eCourtyardLength_Up:
            Footprint.V2ref = RoundUpToGrid(Length, 0.1L);
            break;
        case eCourtyardLength_UpInTenths:
            // Example: Length 3.43 becomes 34.3, rounds up to 35, and gives 3.5.
            Footprint.V2ref = 0.1L * RoundUpToGrid(Length / 0.1L, 1);
            break;
    }
}

// ---- Names and descriptions ----

int64_t Hundredths(long double Millimetres) { return Round(Millimetres * 100); }

// Example: Prefix "SOIC", 127, 600, 175, empty Suffix, 8 and "N" give "SOIC127P600X175-8N".
std::string LeadedPackageName(const std::string& Prefix, int64_t PitchPart, int64_t SpanPart,
                              int64_t HeightPart, const std::string& Suffix, int64_t Pins,
                              const std::string& Letter) {
    std::string Name;
    // The 32 extra bytes cover the four integers and the separators.
    Name.reserve(Prefix.size() + Suffix.size() + Letter.size() + 32);
    Name += Prefix;
    AppendInteger(Name, PitchPart);
    Name += 'P';
    AppendInteger(Name, SpanPart);
    Name += 'X';
    AppendInteger(Name, HeightPart);
    Name += Suffix;
    Name += '-';
    AppendInteger(Name, Pins);
    Name += Letter;
    return Name;
}

std::string LeadedPackageDescription(const std::string& Name, int32_t Leads, long double BodyLength,
                                     long double BodyWidth, const std::string& BodyNote, long double Pitch,
                                     const std::string& Extra, int32_t DensityLevel) {
    // DensityLevel indexes the name table directly.
    const std::string_view Level = DensityLevelNames[static_cast<size_t>(DensityLevel)];
    std::string Text;
    Text.reserve(Name.size() + BodyNote.size() + Extra.size() + Level.size() + 96);
    Text += Name;
    Text += ", ";
    AppendInteger(Text, Leads);
    Text += "-Leads, Body ";
    // Two decimals, so the text reads like "Body 4.90x3.90mm". BodyNote and Extra are inserted
    // verbatim with no separator of their own.
    Text += FormatFixed(BodyLength, 2);
    Text += 'x';
    Text += FormatFixed(BodyWidth, 2);
    Text += "mm";
    Text += BodyNote;
    Text += ", Pitch ";
    Text += FormatFixed(Pitch, 2);
    Text += "mm";
    Text += Extra;
    Text += ", ";
    Text += Level;
    return Text;
}

std::string DensityLevelLetter(int32_t DensityLevel) {
    // A one-character string from the letter table, indexed by density level.
    return std::string(1, DensityLevelLetters[static_cast<size_t>(DensityLevel)]);
}

}  // namespace tessaly
