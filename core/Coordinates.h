// Host coordinates and their texts. A host coordinate is a signed 32-bit integer of 1/10000 mil
// (1 mm = 10000 / 0.0254 = 393700.787... units); millimetre and mil values are doubles here.
// Unit texts: "0.65mm", "25.4mil"; "." is the decimal separator in both directions.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Layers.h"
#include "core/base/NumberText.h"
#include "host/api/Pcb.h"

namespace tessaly {

constexpr int kMilDisplayDecimals = 3;
constexpr int kMillimetreDisplayDecimals = 4;

// Millimetres and host coordinates, the one conversion every layer draws with: mm * 10000 / 0.0254
// in 80-bit precision, rounded to nearest with halves to even. A length that has no 32-bit
// coordinate (beyond about +-5454 mm) raises std::out_of_range instead of wrapping.
int32_t MillimetresToCoord(long double X);
// C * 0.0254 / 10000 with the fraction rounded to 5 decimals.
double CoordToMillimetres(int32_t C);
// True when X mm has a 32-bit host coordinate.
bool FitsCoordinate(long double X);
// X mm as a host coordinate into Coord, or false when it has none: both of the above in one
// conversion, inline, as every length of every primitive drawn takes it.
inline bool MillimetresToCoordIfAny(long double X, int32_t& Coord) {
    // Zero is every pad's hole and many a line's end: no division for it.
    if (X == 0) {
        Coord = 0;
        return true;
    }
    const long double Units = X * 10000.0L / 0.0254L;
    if (!std::isfinite(Units) || std::fabs(Units) > 4.0e9L) return false;
    const int64_t Rounded = Round(Units);
    if (Rounded < INT32_MIN || Rounded > INT32_MAX) return false;
    Coord = static_cast<int32_t>(Rounded);
    return true;
}
// X mm as a host coordinate, or empty when it has none.
inline std::optional<int32_t> TryMillimetresToCoord(long double X) {
    int32_t Coord = 0;
    if (!MillimetresToCoordIfAny(X, Coord)) return std::nullopt;
    return Coord;
}
// The same two conversions under the names the unit texts use.
inline int32_t MMToCoord(double MM) { return MillimetresToCoord(MM); }
inline double CoordToMM(int32_t Coord) { return CoordToMillimetres(Coord); }

// Coord / 10000, rounded to 3 decimals.
double CoordToMils(int32_t Coord);
// Mils * 10000, rounded to the nearest coordinate with halves to even; a length without a 32-bit
// coordinate raises std::out_of_range.
int32_t MilsToCoord(double Mils);

// "100.000" -> "100", "0.500" -> "0.5". A text without "." is returned unchanged.
std::string TrimTrailingZeros(std::string_view S);

// "25.4mil" (3 decimals at most) or "0.6452mm" (4 decimals at most).
std::string CoordToUnitStr(int32_t Coord, bool Imperial);

// A length in millimetres as a message gives its number: as the pages show lengths, to 4
// decimals at most and without the unit ("7996.35", not "7996.35004003152"), for a length beyond
// the host's coordinates too. One too large for a fixed form keeps FloatToStr's ("1E20").
std::string LengthNumberText(long double Millimetres);

// Upper-cases S and cuts it before its first "MM" (true) or else its first "MIL" (false). A text
// with neither keeps its text and answers !Imperial. True means millimetres.
bool StripUnitSuffix(std::string& S, bool Imperial);

// Reads a length text such as "0.5 mm", "10mil" or "12" (a bare number takes the unit given in
// Imperial). Blanks anywhere are ignored. Coord gets the length and Imperial the unit read. Text
// that is empty, begins with a letter, has no valid number ("1.2.3mm") or a length without a
// coordinate gives Coord 0 and leaves Imperial as it was.
void UnitStrToCoord(std::string_view Text, int32_t& Coord, bool& Imperial);

// The host's PCB server, asked again on every call; empty without a host client.
host::HostRef<host::IPCB_ServerInterface> GetPcbServer();

// "Any Layer" for no layer, otherwise the layer's display name ("Top Layer", "Mechanical Layer 13").
std::string GetLayerName(TV7_Layer Layer);
std::string GetLayerName(TV6_Layer Layer);  // through ToV7Layer

}  // namespace tessaly
