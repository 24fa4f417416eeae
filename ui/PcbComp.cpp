/*
 * Implements the coordinate edit: text is read back through UnitStrToCoord and written with
 * CoordToUnitStr. The last text the program set is remembered with its coordinate, so reading that
 * unchanged text returns the exact coordinate without loss from rounding in the shown digits.
 */
#include "ui/PcbComp.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/Coordinates.h"
#include "core/base/NumberText.h"

namespace tessaly {

TEditCoord::TEditCoord(QWidget* Parent) : TXPEdit(Parent) {
    SetUnits(host::eImperial);
    SetText(QStringLiteral("0.0Mil"));
    FOriginalText = GetText();
    FOriginalCoord = 0;
}

namespace {

bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// The coordinate of Text clamped to the edit's range; lengths beyond 32-bit coordinates clamp too.
int32_t ReadClampedCoord(const std::string& Text, bool Imperial) {
    int32_t Coord = 0;
    bool Unit = Imperial;
    UnitStrToCoord(Text, Coord, Unit);
    // A result of 0 is ambiguous: the text may be zero, unreadable or too long for 32 bits. The
    // text is parsed again (blanks removed, unit suffix stripped) only to tell an overflow from
    // the rest. When the reader gives 0 for "100000mil", that is 1,000,000,000 units and yields
    // kMaxEditCoord; anything within range gives 0.
    if (Coord == 0) {
        std::string S;
        for (const char C : Text) {
            if (C != ' ') S += C;
        }
        if (S.empty() || IsAsciiLetter(S.front())) return 0;
        const bool Metric = StripUnitSuffix(S, Imperial);
        const std::optional<long double> Value = ParseDecimal(S);
        if (!Value || !std::isfinite(static_cast<double>(*Value))) return 0;
        const long double Units = Metric ? *Value * 10000.0L / 0.0254L : *Value * 10000.0L;
        if (Units > kMaxEditCoord) return kMaxEditCoord;
        if (Units < -kMaxEditCoord) return -kMaxEditCoord;
        return 0;
    }
    return std::clamp(Coord, -kMaxEditCoord, kMaxEditCoord);
}

}  // namespace

int32_t TEditCoord::GetState() const {
    const QString Text = GetText();
    if (SameText(Text.toStdString(), FOriginalText.toStdString())) return FOriginalCoord;
    return ReadClampedCoord(Text.toStdString(), FUnit == host::eImperial);
}

void TEditCoord::SetState(int32_t Value) {
    SetText(QString::fromStdString(CoordToUnitStr(Value, FUnit == host::eImperial)));
    FOriginalText = GetText();
    FOriginalCoord = Value;
}

void TEditCoord::SetUnits(host::TUnit Value) {
    // The coordinate is read before the unit changes, because GetState reads bare numbers in the
    // current unit.
    const int32_t Coord = GetState();
    FUnit = Value;
    SetState(Coord);
}

void TEditCoord::Initialise(host::TUnit AUnit) {
    FUnit = AUnit;
    SetText(QString::fromStdString(CoordToUnitStr(0, AUnit == host::eImperial)));
    FOriginalText = GetText();
    FOriginalCoord = 0;
}

bool TEditCoord::IsValidPCBCoord() const {
    QString S = GetText();
    S.remove(QStringLiteral("mil"), Qt::CaseInsensitive);
    S.remove(QStringLiteral("mm"), Qt::CaseInsensitive);
    const std::string Rest = Trim(S.toStdString());
    return !Rest.empty() && ParseDecimal(Rest).has_value();
}

}  // namespace tessaly
