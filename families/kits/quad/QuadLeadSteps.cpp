/*
 * Implements the non-template steps that the four-sided and two-row families share: the value
 * checks on outline lengths and pad sizes, the pin-1 location test, the raising of an inner land
 * span to the body, and the thermal land, silkscreen and courtyard calculations. It also picks the
 * 3D body's columns, guards drawing with the body, and builds the name and description texts. Each
 * function works only on the record or values it is handed. Each calculation returns early while
 * its switch is off or its value was given, so the family can call the steps in its own order.
 */
#include "families/kits/quad/QuadLeadSteps.h"

#include <algorithm>
#include <cmath>

#include "core/ComponentBodies.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";

}  // namespace

void CheckOutlineLengths(TValueChecks& Checks, const TFootprintDefinition& Fp, bool ThermalLand) {
    Checks.HostLengths({{"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref}});
    // The thermal land's sizes go through LandSizesOrNone, not HostLengths, because 0 stands for
    // no land.
    if (ThermalLand) Checks.LandSizesOrNone({{"E2t", Fp.E2tref}, {"D2t", Fp.D2tref}});
    Checks.HostLengths(
        {{"ComponentBodyWidth", Fp.ComponentBodyWidth}, {"ComponentBodyLength", Fp.ComponentBodyLength}});
}

bool CheckPadSize(TFamilyGeneratorBase& Generator, TValueChecks& Checks, long double Size, const char* Land,
                  bool Given, std::initializer_list<const char*> Sources, const char* Why) {
    // A size that can be drawn, or one the host cannot place at all, takes the plain check under
    // its own name. Only a drawable-failing host length goes on to look for the columns it was
    // calculated from.
    if (IsDrawableSize(Size) || !IsHostLength(Size)) return Checks.DrawableSize(Size, Land);
    std::vector<std::string> Named;
    // Only a calculated size names columns. A column is named when the values are not from a row,
    // or when either record says the row gave it.
    if (!Given) {
        const TRowValues& Package = Generator.PackageDef()->RowValues;
        const TRowValues& Footprint = Generator.FootprintDef()->RowValues;
        for (const char* Column : Sources)
            if (!Package.FromRow() || Package.Source(Column) || Footprint.Source(Column))
                Named.emplace_back(Column);
    }
    if (Named.empty()) return Checks.DrawableSize(Size, Land);
    // Where the row's values were already refused, this adds no second message but still returns
    // false.
    if (!Generator.ImplausibleInput())
        Generator.AddError(TFieldText("Invalid range in ")
                               .Fields(std::move(Named))
                               .Words(": " + std::string(Why) + FormatFixed(Size, 2)),
                           0);
    return false;
}

bool Pin1LocationDrawable(const std::string& Pin1, const char* SideCode, const char* CentreCode,
                          int32_t TopRowCount) {
    // With the centre code, a top row of 7 has a middle lead and is drawable; a row of 8 has none.
    return Pin1 == SideCode || (Pin1 == CentreCode && IsOdd(TopRowCount));
}

bool RaiseSpanToBody(TFootprintGenerator& Generator, long double& Span, long double Body) {
    // The negated test also returns false for a NaN span. For example, span 3.9 under body 4.2
    // becomes 4.2 with the warning.
    if (!(Span < Body)) return false;
    Span = Body;
    Generator.AddWarning(cOverlongPadsWarning, cMessageID_PadsTrimmed);
    return true;
}

void Calc_ThermalLand(TFootprintDefinition& Fp, bool NoLand, long double E2max, long double D2max,
                      long double InnerSpanE, long double InnerSpanD) {
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    if (NoLand) {
        Fp.E2tref = 0;
        Fp.D2tref = 0;
    } else {
        // For example, E2max 3.456 rounds to 3.46, and an inner span of 3.8 caps the land at 3.2,
        // so E2t is 3.2.
        Fp.E2tref = std::min(RoundToGrid(E2max, 0.01L), InnerSpanE - 0.6L);
        Fp.D2tref = std::min(RoundToGrid(D2max, 0.01L), InnerSpanD - 0.6L);
    }
    // The negated test turns negative or NaN results into 0, meaning no land.
    if (!(Fp.E2tref > 0)) Fp.E2tref = 0;
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
}

void Calc_SilkscreenInsidePads(TFootprintDefinition& Fp, long double InnerSpanE, long double InnerSpanD) {
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    // For example, an inner span of 5.3 gives 4.5 after taking 0.8 off.
    Fp.R1ref = RoundToGrid(InnerSpanE - 0.8L, 0.05L);
    Fp.R2ref = RoundToGrid(InnerSpanD - 0.8L, 0.05L);
}

void Calc_QuadCourtyard(TFootprintDefinition& Fp, long double OuterSpanE, long double OuterSpanD) {
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // For example, an outer span of 12.6 with an excess of 0.5 gives a courtyard of 13.6.
    Fp.V1ref = OuterSpanE + 2 * Fp.CYExcess;
    Fp.V2ref = OuterSpanD + 2 * Fp.CYExcess;
}

TBodyColumns BodyColumnsOf(const TFootprintDefinition& Fp, TBodyColumns Columns) {
    if (!Fp.CalculateComponentBody) {
        Columns.Width = {"ComponentBodyWidth"};
        Columns.Length = {"ComponentBodyLength"};
    } else if (Fp.AssemblyGiven) {
        Columns.Width = {"A"};
        Columns.Length = {"B"};
    }
    return Columns;
}

void DrawWithBody(const TFootprintDefinition& Fp, const TBodyColumns& Columns, long double Width,
                  long double Length, const std::function<void()>& Draw) {
    const auto RequireSide = [](long double Size, const char* Side, const TFewColumns& Named) {
        if (IsDrawableSize(Size)) return;
        EBodyFault Fault("its 3D body has no " + std::string(Side) + " (" + FormatFixed(Size, 2) + ")");
        Fault.SetColumns(Named.Strings());
        throw Fault;
    };
    // The sides are checked only when the body is drawn. The lambda hands DrawBodiesOf the height
    // columns only if it needs them.
    if (Fp.ComponentBodyEnabled) {
        RequireSide(Width, "width", Columns.Width);
        RequireSide(Length, "length", Columns.Length);
    }
    DrawBodiesOf([&] { return Columns.Heights.Strings(); }, Draw);
}

std::string QuadPackageName(const std::string& Prefix, long double Pitch, long double SpanE,
                            long double SpanD, long double Height, const std::string& Suffix, int64_t Pins,
                            const std::string& Letter) {
    // For example, prefix "QFP", pitch 0.5, spans 12, height 1.6, 64 pins and empty suffix and
    // letter give "QFP50P1200X1200X160-64".
    return Prefix + IntToStr(Hundredths(Pitch)) + "P" + IntToStr(Hundredths(SpanE)) + "X" +
           IntToStr(Hundredths(SpanD)) + "X" + IntToStr(Hundredths(Height)) + Suffix + "-" + IntToStr(Pins) +
           Letter;
}

std::string ThermalLandDescription(bool ThermalPadExists, long double E2t, long double D2t) {
    if (!ThermalPadExists) return "";
    return ", Thermal Pad " + FormatFixed(E2t, 2) + "x" + FormatFixed(D2t, 2) + "mm";
}

}  // namespace tessaly
