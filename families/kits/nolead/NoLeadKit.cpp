#include "families/kits/nolead/NoLeadKit.h"

#include <cmath>

#include "core/base/NumberText.h"

namespace tessaly {

bool ApplyPeripheryGoal(long double& Periphery, int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    Periphery = cPeripheryGoals[static_cast<size_t>(DensityLevel)];
    return true;
}

long double PullbackOuterSpan(long double BodyMin, long double BodyMax, long double PullbackMin,
                              long double PullbackMax) {
    const long double SpanMax = BodyMax - 2 * PullbackMin;
    const long double SpanMin = BodyMin - 2 * PullbackMax;
    const long double BodyRange = BodyMax - BodyMin;
    const long double PullbackRange = PullbackMax - PullbackMin;
    const long double Tolerance = std::sqrt(BodyRange * BodyRange + 2 * PullbackRange * PullbackRange);
    return SpanMin + ((SpanMax - SpanMin) - Tolerance) / 2;
}

long double PullbackInnerSpan(long double BodyMin, long double BodyMax, long double LeadMin,
                              long double LeadMax, long double PullbackMin, long double PullbackMax) {
    const long double SpanMax = BodyMax - 2 * LeadMin - 2 * PullbackMin;
    const long double SpanMin = BodyMin - 2 * LeadMax - 2 * PullbackMax;
    const long double BodyRange = BodyMax - BodyMin;
    const long double LeadRange = LeadMax - LeadMin;
    const long double PullbackRange = PullbackMax - PullbackMin;
    const long double Tolerance =
        std::sqrt(BodyRange * BodyRange + 2 * LeadRange * LeadRange + 2 * PullbackRange * PullbackRange);
    return SpanMax - ((SpanMax - SpanMin) - Tolerance) / 2;
}

std::vector<TNoLeadPad> QuadRingPads(long double CX, long double CY, long double ColumnDistance,
                                     long double RowDistance, int32_t CountE, int32_t CountD,
                                     long double PitchE, long double PitchD) {
    std::vector<TNoLeadPad> Pads;
    const int32_t NE = CountE > 0 ? CountE : 0;
    const int32_t ND = CountD > 0 ? CountD : 0;
    Pads.reserve(2 * static_cast<size_t>(NE) + 2 * static_cast<size_t>(ND));
    // Each side starts half its row length before the centre line, one pitch before its first pad.
    const long double StartE = PitchE * (NE + 1) / 2;
    const long double StartD = PitchD * (ND + 1) / 2;
    for (int32_t K = 1; K <= ND; ++K)
        Pads.push_back({CX - ColumnDistance / 2, CY + StartD - K * PitchD, 90, eQuadSide_Left, K});
    for (int32_t K = 1; K <= NE; ++K)
        Pads.push_back({CX - StartE + K * PitchE, CY - RowDistance / 2, 0, eQuadSide_Bottom, K});
    for (int32_t K = 1; K <= ND; ++K)
        Pads.push_back({CX + ColumnDistance / 2, CY - StartD + K * PitchD, 90, eQuadSide_Right, K});
    for (int32_t K = 1; K <= NE; ++K)
        Pads.push_back({CX + StartE - K * PitchE, CY + RowDistance / 2, 0, eQuadSide_Top, K});
    return Pads;
}

TNoLeadPad TwoRowPad(int32_t Position, int32_t Count, long double Pitch, long double RowDistance) {
    const int32_t FirstRow = Count / 2;
    if (Position <= FirstRow) return {0, -(Position - 1) * Pitch, 90, eQuadSide_Left, Position};
    return {RowDistance, -(Count - Position) * Pitch, 90, eQuadSide_Right, Position - FirstRow};
}

std::string QuadNoLeadName(const std::string& Prefix, int64_t PitchPart, int64_t SpanEPart, int64_t SpanDPart,
                           int64_t HeightPart, const std::string& Suffix, int64_t Pins,
                           const std::string& Letter) {
    return Prefix + IntToStr(PitchPart) + "P" + IntToStr(SpanEPart) + "X" + IntToStr(SpanDPart) + "X" +
           IntToStr(HeightPart) + Suffix + "-" + IntToStr(Pins) + Letter;
}

std::vector<TPageText> QuadNoLeadPageTexts(bool WithPowerPadAndSilkscreenPages) {
    constexpr const char* cPackageValues = "Enter the required package values.";
    std::vector<TPageText> Texts = {
        {"Package Overall Dimensions", cPackageValues},
        {"Package Pin Dimensions", cPackageValues},
        cPage_HeelSpacing,
        cPage_SolderFillets,
        {"Component Tolerances", cPackageValues},
        cPage_IPCTolerances,
        cPage_FootprintDimensions,
        cPage_MechanicalInformation,
        cPage_FootprintDescription,
    };
    if (WithPowerPadAndSilkscreenPages) {
        Texts.insert(Texts.begin() + 2, TPageText{"Package Power Pad Dimensions", cPackageValues});
        // After the footprint page: the power pad lands, then the silkscreen.
        Texts.insert(Texts.begin() + 8,
                     {TPageText{"Power Pad Footprint Dimensions",
                                "The power pad footprint dimensions can now be inferred from the package "
                                "dimensions. \n\rYou can review and modify them here."},
                      cPage_SilkscreenDimensions});
    }
    return Texts;
}

}  // namespace tessaly
