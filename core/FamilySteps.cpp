#include "core/FamilySteps.h"

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";
constexpr int32_t cMessageID_PadsTrimmed = 14;

}  // namespace

// ---- Lands ----

void Calc_Zmax(long double& Zmax, bool Given, long double OuterSpanMin, long double Tolerance,
               const TPackageDefinition& Package) {
    if (Given) return;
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
    if (Given) return;
    Calc_Gmin(Gmin, Given, InnerSpanMax, Tolerance, Package);
    Trimmed = false;
    if (Gmin < AssemblyWidth) {
        Gmin = AssemblyWidth;
        Generator.AddWarning(cOverlongPadsWarning, cMessageID_PadsTrimmed);
        Trimmed = true;
    }
}

void Calc_Xmax(long double& Xmax, bool Given, const TFootprintDefinition& Footprint,
               long double TerminalWidthMin, long double SideGoal, long double Tolerance,
               const TPackageDefinition& Package, long double Grid) {
    if (!Footprint.CalculateFootprint || Given) return;
    Xmax = RoundToGrid(SideLandWidth(TerminalWidthMin, SideGoal, Tolerance, Package.F, Package.P), Grid);
}

void Calc_Yref(long double& Yref, bool Given, const TFootprintDefinition& Footprint, long double Zmax,
               long double Gmin) {
    if (!Footprint.CalculateFootprint || Given) return;
    Yref = RoundToGrid((Zmax - Gmin) / 2, 0.05L);
}

void Calc_Cref(long double& Cref, bool Given, const TFootprintDefinition& Footprint, long double Yref,
               long double Gmin) {
    if (!Footprint.CalculateFootprint || Given) return;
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
    Footprint.V1ref = Zmax + 2 * Footprint.CYExcess;
    const long double Length = BodyLengthMax + 2 * Footprint.CYExcess;
    switch (Rounding) {
        case eCourtyardLength_Nearest:
            Footprint.V2ref = RoundToGrid(Length, 0.1L);
            break;
        case eCourtyardLength_Up:
            Footprint.V2ref = RoundUpToGrid(Length, 0.1L);
            break;
        case eCourtyardLength_UpInTenths:
            Footprint.V2ref = 0.1L * RoundUpToGrid(Length / 0.1L, 1);
            break;
    }
}

// ---- Names and descriptions ----

int64_t Hundredths(long double Millimetres) { return Round(Millimetres * 100); }

std::string LeadedPackageName(const std::string& Prefix, int64_t PitchPart, int64_t SpanPart,
                              int64_t HeightPart, const std::string& Suffix, int64_t Pins,
                              const std::string& Letter) {
    return Prefix + IntToStr(PitchPart) + "P" + IntToStr(SpanPart) + "X" + IntToStr(HeightPart) + Suffix +
           "-" + IntToStr(Pins) + Letter;
}

std::string LeadedPackageDescription(const std::string& Name, int32_t Leads, long double BodyLength,
                                     long double BodyWidth, const std::string& BodyNote, long double Pitch,
                                     const std::string& Extra, int32_t DensityLevel) {
    return Name + ", " + IntToStr(Leads) + "-Leads, Body " + FormatFixed(BodyLength, 2) + "x" +
           FormatFixed(BodyWidth, 2) + "mm" + BodyNote + ", Pitch " + FormatFixed(Pitch, 2) + "mm" + Extra +
           ", " + std::string(DensityLevelNames[static_cast<size_t>(DensityLevel)]);
}

std::string DensityLevelLetter(int32_t DensityLevel) {
    return std::string(1, DensityLevelLetters[static_cast<size_t>(DensityLevel)]);
}

}  // namespace tessaly
