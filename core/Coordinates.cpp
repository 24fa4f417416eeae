#include "core/Coordinates.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"

namespace tessaly {
namespace {

constexpr long double kUnitsPerMil = 10000.0L;

// w + round(f * 10^Decimals) / 10^Decimals with w the whole part and f the fraction of X, both
// kept as doubles; the product and quotient are formed in 80 bits and the fraction's halves go
// to even.
double RoundToDecimals(double X, int Decimals) {
    const int64_t Whole = Trunc(X);
    const double Fraction = X - static_cast<double>(Whole);
    const long double Scale = std::pow(10.0L, Decimals);
    const double Rounded = static_cast<double>(Round(Fraction * Scale) / Scale);
    return static_cast<double>(static_cast<long double>(Whole) + Rounded);
}

int32_t ToCoordinate(double Product) {
    // Round raises std::out_of_range itself for NaN and for values far beyond int64_t.
    const int64_t Coord = Round(Product);
    if (Coord < std::numeric_limits<int32_t>::min() || Coord > std::numeric_limits<int32_t>::max()) {
        throw std::out_of_range("Length has no 32-bit host coordinate");
    }
    return static_cast<int32_t>(Coord);
}

bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// CoordToMillimetres in 80 bits, as the halves take it.
double CoordToMillimetresExactly(int32_t C) {
    const long double Millimetres = static_cast<long double>(C) * 0.0254L / 10000.0L;
    const long double Whole = WholePart(Millimetres);
    return static_cast<double>(Whole + static_cast<long double>(Round((Millimetres - Whole) * 100000.0L)) /
                                           100000.0L);
}

}  // namespace

int32_t MillimetresToCoord(long double X) {
    int32_t Coord = 0;
    if (!MillimetresToCoordIfAny(X, Coord))
        throw std::out_of_range("The length " + FloatToStr(X) + " mm has no host coordinate");
    return Coord;
}

// C * 0.0254 / 10000 mm is C * 254 / 1000 hundred-thousandths: rounded in integers and divided once
// in double, the 80-bit answer for every 32-bit coordinate (each one compared) but the halves, whose
// side the 80-bit rounding picks. The checks read every coordinate drawn through it.
double CoordToMillimetres(int32_t C) {
    const int64_t Thousandths = static_cast<int64_t>(C) * 254;
    const int64_t Rest = Thousandths % 1000;
    if (Rest == 500 || Rest == -500) return CoordToMillimetresExactly(C);
    const int64_t Units = Thousandths / 1000 + (Rest > 500 ? 1 : Rest < -500 ? -1 : 0);
    return static_cast<double>(Units) / 100000.0;
}

bool FitsCoordinate(long double X) {
    int32_t Coord = 0;
    return MillimetresToCoordIfAny(X, Coord);
}

double CoordToMils(int32_t Coord) { return RoundToDecimals(static_cast<double>(Coord / kUnitsPerMil), 3); }

int32_t MilsToCoord(double Mils) { return ToCoordinate(static_cast<double>(Mils * kUnitsPerMil)); }

std::string TrimTrailingZeros(std::string_view S) {
    // Only zeros of a fraction may go: "100" stays "100".
    if (S.find('.') == std::string_view::npos) return std::string(S);
    while (!S.empty() && S.back() == '0') S.remove_suffix(1);
    if (!S.empty() && S.back() == '.') S.remove_suffix(1);
    return std::string(S);
}

std::string CoordToUnitStr(int32_t Coord, bool Imperial) {
    if (Imperial) return TrimTrailingZeros(FormatFixed(CoordToMils(Coord), kMilDisplayDecimals)) + "mil";
    return TrimTrailingZeros(FormatFixed(CoordToMM(Coord), kMillimetreDisplayDecimals)) + "mm";
}

std::string LengthNumberText(long double Millimetres) {
    if (!(std::fabs(Millimetres) < 1e15L)) return FloatToStr(Millimetres);
    return TrimTrailingZeros(FormatFixed(Millimetres, kMillimetreDisplayDecimals));
}

bool StripUnitSuffix(std::string& S, bool Imperial) {
    S = UpperCase(S);
    if (const size_t At = S.find("MM"); At != std::string::npos) {
        S.erase(At);
        return true;
    }
    if (const size_t At = S.find("MIL"); At != std::string::npos) {
        S.erase(At);
        return false;
    }
    return !Imperial;
}

void UnitStrToCoord(std::string_view Text, int32_t& Coord, bool& Imperial) {
    Coord = 0;
    std::string S;
    for (const char C : Text) {
        if (C != ' ') S += C;
    }
    if (S.empty() || IsAsciiLetter(S.front())) return;

    const bool Metric = StripUnitSuffix(S, Imperial);
    const std::optional<long double> Value = ParseDecimal(S);
    if (!Value) return;
    const double Length = static_cast<double>(*Value);
    if (!std::isfinite(Length)) return;
    try {
        Coord = Metric ? MMToCoord(Length) : MilsToCoord(Length);
    } catch (const std::out_of_range&) {
        // A length beyond the coordinate range reads like any other text without a length.
        Coord = 0;
        return;
    }
    Imperial = !Metric;
}

host::HostRef<host::IPCB_ServerInterface> GetPcbServer() {
    const host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return {};
    return Client->GetServerModuleByName("PCB").As<host::IPCB_ServerInterface>();
}

std::string GetLayerName(TV7_Layer Layer) {
    if (IsNoLayer(Layer)) return "Any Layer";
    return V7LayerName(Layer);
}

std::string GetLayerName(TV6_Layer Layer) { return GetLayerName(ToV7Layer(Layer)); }

}  // namespace tessaly
