// The 3D shape of a footprint as component bodies on its body layer: a body carrying a STEP model
// file, prisms extruded over an outline, upright and rotated cylinders, and the leads of a
// through-hole part; and the export of a footprint's 3D model from the host's libraries to a STEP or
// Parasolid text file.
//
// Heights run from the board surface upward; the board is 1.6 mm thick, so a lead inside it runs
// from z = -1.6 to 0. Lengths are millimetres, rotations degrees, colours R + G * 256 + B * 65536.
// The creators follow the primitive creators: the PCB server is asked afresh, a length without a
// host coordinate raises std::out_of_range naming the argument before anything is created, a host
// failure passes to the caller, and the body is added to the component last.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/FieldText.h"
#include "core/Geometry.h"
#include "core/Layers.h"
#include "host/api/Pcb.h"

namespace tessaly {

// A body the drawing cannot make right, raised before anything of it is created: one that would
// stand upside down (its top below its bottom) or that has no size (no height, no radius, an
// outline of no area). A body with neither a height nor a standoff (both 0) is one the row gave no
// height: it is drawn flat, as the row has it. The columns that fed the body are named by the
// drawing that knows them (DrawBodiesOf), else by the family's.
class EBodyFault : public std::runtime_error {
public:
    explicit EBodyFault(const std::string& AReason) : std::runtime_error(AReason) {}
    // What is wrong, without the columns: "its 3D body would stand upside down, its top 6.10 below
    // its bottom 7.00".
    std::string Reason() const { return what(); }
    const std::vector<std::string>& Columns() const { return FColumns; }
    void SetColumns(std::vector<std::string> AColumns) { FColumns = std::move(AColumns); }

private:
    std::vector<std::string> FColumns;
};

// An extruded body from StandoffHeight up to OverallHeight (mm) stands upright as it is written
// (the standoff to the nearest 0.01 mm, the height up to the next), or lies flat with neither; a
// body the creators below would refuse for its heights does not.
bool ExtrudedBodyHeightsDrawable(long double StandoffHeight, long double OverallHeight);

// Runs Draw, which draws bodies fed by the package list columns Columns (their heights, their
// sizes): a body fault it raises names them, unless a drawing inside it named its own.
void DrawBodiesOf(std::vector<std::string> Columns, const std::function<void()>& Draw);

// The columns a cylinder of Radius names when it cannot be drawn: those of its radius where the
// radius is no drawable size, else those of its height (or length), the one size left to fault.
std::vector<std::string> CylinderFaultColumns(long double Radius, std::vector<std::string> RadiusColumns,
                                              std::vector<std::string> HeightColumns);

// The same with the columns of a callable, asked only when a fault names them: a body is drawn for
// every footprint and refused for few.
template <class TColumns>
requires std::is_invocable_r_v<std::vector<std::string>, TColumns&> void DrawBodiesOf(
    TColumns&& Columns, const std::function<void()>& Draw) {
    try {
        Draw();
    } catch (EBodyFault& Fault) {
        if (Fault.Columns().empty()) Fault.SetColumns(Columns());
        throw;
    }
}

// A few package list columns named by literals, the way a body's are given: a list kept without
// taking memory, made for every footprint drawn.
class TFewColumns {
public:
    TFewColumns() = default;
    TFewColumns(std::initializer_list<std::string_view> Names) {
        assert(Names.size() <= FNames.size());
        for (const std::string_view Name : Names) FNames[FCount++] = Name;
    }
    const std::string_view* begin() const { return FNames.data(); }
    const std::string_view* end() const { return FNames.data() + FCount; }
    bool empty() const { return FCount == 0; }
    std::vector<std::string> Strings() const { return {begin(), end()}; }

private:
    std::array<std::string_view, 4> FNames{};
    size_t FCount = 0;
};

// The lead colour of through-hole bodies.
constexpr uint8_t cLeadGrey = 192;
constexpr long double cBoardThickness = 1.6L;

int32_t Color3D(uint8_t R, uint8_t G, uint8_t B);  // R + G * 256 + B * 65536

// A body carrying the model of the STEP file FileName, moved by (X, Y) and given the rotations
// (degrees) and the lift Dz (mm). True when the model loaded. A model that does not load leaves no
// body behind: nothing is added and the answer is false, so the caller's fall-back body stands alone.
bool CreateModelBodyInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                                host::TBoardSide Projection, TV6_Layer Layer, double X, double Y, double RotX,
                                double RotY, double RotZ, double Dz, const std::string& FileName);

// A prism over the outline Points from StandoffHeight (rounded to 0.01) to OverallHeight (rounded up
// to 0.01). A colour of (0, 0, 0) keeps the host's colour.
void CreateExtrudedBodyInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                                   const std::vector<TPoint2f>& Points, long double StandoffHeight,
                                   long double OverallHeight, host::TBoardSide Projection, TV6_Layer Layer,
                                   uint8_t R, uint8_t G, uint8_t B);

// A cylinder standing on its end, centred on (X, Y), from Standoff to Standoff + Height.
void CreateCylinderBodyInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                                   long double Radius, long double Height, long double X, long double Y,
                                   long double Standoff, uint8_t R, uint8_t G, uint8_t B,
                                   host::TBoardSide Projection, TV6_Layer Layer);

// As the upright cylinder, its model turned by RotX, RotY, RotZ (degrees) and lifted to
// Standoff - Radius: laid on its side with its axis at height Standoff it touches z = Standoff - Radius.
void CreateRotatedCylinderBodyInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                                          long double Radius, long double Height, long double X,
                                          long double Y, long double Standoff, double RotX, double RotY,
                                          double RotZ, uint8_t R, uint8_t G, uint8_t B,
                                          host::TBoardSide Projection, TV6_Layer Layer);

// One grey lead of a through-hole part from the body's end (EndX, EndY) to its pad (PadX, PadY):
// the part above the board (bent when Straight is 0, straight or jogged otherwise) and the part
// inside the board. A size of 0 takes its default: lead width LeadSize + 0.1, pin width
// LeadSize * 0.8, thickness LeadSize * 0.3. Equality tests are exact.
void CreateThroughHoleBodyInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                                      int32_t Straight, TV6_Layer Layer, long double PadX, long double PadY,
                                      long double EndX, long double EndY, long double Height1,
                                      long double Height2, long double LeadSize, long double PinWidth,
                                      long double LeadWidth, long double LeadThickness);

// True when FileName ends (from its last ".") in ".STEP" or ".X_T", in any letter case.
bool IsModelExportFileName(const std::string& FileName);

// The request text that names a footprint of a given library file for the model export:
// "FILENAME=<library>|FOOTPRINT=<name>", written by the parameter-list rules (a "|" in a value is
// doubled).
std::string FootprintModelRequest(const std::string& LibraryFileName, const std::string& FootprintName);

// Writes the 3D model of a footprint of the host's libraries to FileName, in the format of its
// extension (".STEP" or ".X_T", any case; any other answers false at once). FootprintName is a
// footprint name or a FootprintModelRequest text; it reaches the host unchanged. False when the
// host has no temporary library, does not find the footprint or cannot write the file. The
// temporary library is destroyed on every path, also when a host call fails.
bool ExportFootprintModelToFile(const std::string& FootprintName, const std::string& FileName);

}  // namespace tessaly
