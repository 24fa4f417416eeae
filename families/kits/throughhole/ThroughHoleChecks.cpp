#include "families/kits/throughhole/ThroughHoleChecks.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

// Two lengths this close are the same.
constexpr long double cSameSize = 1e-9L;

// The row's text of Column, from either record; none when the row did not give it.
std::optional<TRowValues::TSource> RowSource(const TFootprintGenerator& Generator, std::string_view Column) {
    if (const TPackageDefinition* Package = Generator.PackageDef())
        if (auto Source = Package->RowValues.Source(Column)) return Source;
    if (const TFootprintDefinition* Footprint = Generator.FootprintDef())
        return Footprint->RowValues.Source(Column);
    return std::nullopt;
}

}  // namespace

void AddColumns(std::string& List, const std::vector<std::string>& More) {
    std::vector<std::string> Names;
    for (size_t At = 0; At < List.size();) {
        const size_t End = std::min(List.find(", ", At), List.size());
        if (End > At) Names.push_back(List.substr(At, End - At));
        At = End + 2;
    }
    List = ColumnList(WithColumns(Names, More));
}

std::string ColumnList(const std::vector<std::string>& Columns) {
    return JoinedNames(Columns, TFieldsJoin::eComma);
}

TLandColumns LandAndBodyColumns(const std::vector<std::string>& Lands, const std::vector<std::string>& Body) {
    TLandColumns Columns;
    Columns.Spacing = ColumnList(Lands);
    Columns.Courtyard =
        ColumnList(WithColumns(WithColumns(Lands, Body), std::vector<std::string>{"CYExcess", "V1", "V2"}));
    Columns.Silkscreen = ColumnList(WithColumns(Body, Lands));
    return Columns;
}

bool IsGivenByRow(const TFootprintGenerator& Generator, std::string_view Column) {
    return RowSource(Generator, Column).has_value();
}

bool DrillInPadsOrRefuse(TValueChecks& Checks, TFootprintGenerator& Generator, long double Drill,
                         bool DrillGiven, const std::vector<TColumnLength>& Pads,
                         const std::vector<std::string_view>& DrillSources,
                         const std::optional<TPadTrim>& Trim) {
    const auto Fits = [&](const TColumnLength& Pad) {
        return !(Pad.Value > 0) || DrillLeavesCopper(Drill, Pad.Value);
    };
    const TColumnLength* Narrowest = NarrowestSide(Pads);
    if (Narrowest == nullptr || Fits(*Narrowest)) return true;
    TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    // "the drill 0.8 comes from Bmax 0.53, cmax 0.48", as the row gave them.
    const auto DrillFrom = [&](TFieldText& Text) {
        Text.Words("the drill " + FloatToStr(Drill) + " comes from ");
        bool First = true;
        for (const std::string_view Column : DrillSources)
            if (const auto Source = RowSource(Generator, Column)) {
                Text.Words(First ? "" : ", ")
                    .Field(Source->Column, TFieldsLead::eNone)
                    .Words(" " + ShownValue(Source->Text));
                First = false;
            }
        if (First) Text.Words("the lead");
    };
    const auto Refuse = [&](std::string_view Column, const std::string& Text, std::string_view Why) {
        if (Family != nullptr) Family->NoteRefused(Column);
        return InvalidQuantity(Text, Column).Words(Why);
    };
    // The pitch and the drill together, neither alone, leave the trimmed pad no copper.
    if (Trim && Trim->Pad == Narrowest->Column)
        return CheckGeometry(
            Generator, false,
            "the pads, trimmed to " + LengthNumberText(Narrowest->Value) +
                " along the row by the pitch, are no wider than their drill " + LengthNumberText(Drill),
            {{Trim->Column, Trim->Value, {Trim->Column}}, {"DrillSize", Drill, DrillSources}});
    bool Refused = false;
    if (!DrillGiven)
        for (const TColumnLength& Pad : Pads) {
            const auto Source = RowSource(Generator, Pad.Column);
            if (!Source || Fits(Pad)) continue;
            TFieldText Text = Refuse(Source->Column, ShownValue(Source->Text),
                                     ": the drill must be smaller than the pad, and ");
            DrillFrom(Text);
            Generator.AddError(Text, 0);
            Refused = true;
        }
    // A given drill, or one no given pad is named beside, is named itself with the narrowest pad.
    if (!Refused) Checks.DrillInPads(Drill, Pads);
    return false;
}

bool RepeatsRefusal(const TFootprintGenerator& Generator) {
    // Asked of every row, twice: the generator says what it is, which changes nothing of it, for
    // less than a cast's search of the class tree.
    const TFamilyGeneratorBase* Family = const_cast<TFootprintGenerator&>(Generator).AsFamilyGenerator();
    return Family != nullptr && (Family->CalculationRefused() || Family->ImplausibleInput());
}

void RefuseFrom(TValueChecks& Checks, const TFootprintGenerator& Generator, long double Value,
                const std::vector<std::string_view>& Sources, std::string_view Name,
                std::string_view Reason) {
    // Once the row's values are refused, a value derived from them only repeats that refusal: it is
    // refused under its own name, which the checks then keep to themselves.
    if (RepeatsRefusal(Generator)) {
        Checks.RefuseStored(Name, Value, Name, Reason);
        return;
    }
    bool Named = false;
    for (const std::string_view Column : Sources)
        if (RowSource(Generator, Column)) {
            Checks.RefuseStored(Column, Value, Column,
                                "it makes " + std::string(Name) + " " + LengthNumberText(Value) + ", where " +
                                    std::string(Reason));
            Named = true;
        }
    if (!Named) Checks.RefuseStored(Name, Value, Name, Reason);
}

bool DrawableSizeFrom(TValueChecks& Checks, const TFootprintGenerator& Generator, long double Value,
                      const std::vector<std::string_view>& Sources, std::string_view Name) {
    if (IsDrawableSize(Value)) return true;
    RefuseFrom(Checks, Generator, Value, Sources, Name, UndrawableSizeReason(Value));
    return false;
}

bool RefuseWithReason(TFootprintGenerator& Generator, long double Value,
                      const std::vector<std::string_view>& Sources, std::string_view Name,
                      const TRefusalReason& Why) {
    TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    const auto Refuse = [&](std::string_view Column, const std::string& Text) {
        if (Family != nullptr) Family->NoteRefused(Column);
        Generator.AddError(InvalidQuantity(Text, Column).Words(": " + Why(Column, Text)), 0);
    };
    if (Family != nullptr) Family->NoteRefused(Name);
    if (RepeatsRefusal(Generator)) return false;
    bool Named = false;
    for (const std::string_view Column : Sources)
        if (const auto Source = RowSource(Generator, Column)) {
            Refuse(Source->Column, ShownValue(Source->Text));
            Named = true;
        }
    if (!Named) Refuse(Name, LengthNumberText(Value));
    return false;
}

bool RefuseRowValue(TFootprintGenerator& Generator, std::string_view Column, long double Value,
                    std::string_view Why) {
    if (TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator()) Family->NoteRefused(Column);
    const auto Source = RowSource(Generator, Column);
    const std::string Text = Source ? ShownValue(Source->Text) : LengthNumberText(Value);
    Generator.AddError(InvalidQuantity(Text, Source ? Source->Column : Column).Words(": " + std::string(Why)),
                       0);
    return false;
}

bool DrawableSizeWithReason(TFootprintGenerator& Generator, long double Value,
                            const std::vector<std::string_view>& Sources, std::string_view Name,
                            const TRefusalReason& Why) {
    return IsDrawableSize(Value) || RefuseWithReason(Generator, Value, Sources, Name, Why);
}

bool CheckGeometry(TFootprintGenerator& Generator, bool Fits, std::string_view Reason,
                   std::span<const TGeometryValue> Values) {
    if (Fits) return true;
    TFieldText Text("Invalid geometry: " + std::string(Reason) + " (");
    // A column that placed or sized two of the values is named once.
    std::vector<std::string_view> Named;
    const auto Name = [&](std::string_view Column, const std::string& Value) {
        Text.Words(Named.empty() ? "" : ", ").Field(Column, TFieldsLead::eNone).Words(" " + Value);
        Named.push_back(Column);
    };
    for (const TGeometryValue& Value : Values) {
        bool Given = false;
        for (const std::string_view Column : Value.Sources)
            if (const auto Source = RowSource(Generator, Column)) {
                if (std::find(Named.begin(), Named.end(), Column) == Named.end())
                    Name(Column, ShownValue(Source->Text));
                Given = true;
            }
        if (!Given && std::find(Named.begin(), Named.end(), Value.Name) == Named.end())
            Name(Value.Name, FloatToStr(Value.Value));
    }
    Generator.AddError(Text.Words(")"), 0);
    return false;
}

namespace {

// Cells of a square grid twice a hole's reach wide, found by hashing their place: a hole within
// the reach of another lies in its cell or in those beside it on its side of the cell's middle,
// four cells in all, and holes that stay apart fill a cell with a few at most. The cells are a
// thousandth wider still, so that no rounding of the places puts such a hole farther off.
class THoleCells {
public:
    // A place's cell, and the side of the cell's middle it lies on, along x and y: -1 or 1.
    struct TCell {
        int64_t X, Y, SideX, SideY;
    };

    // Empty cells for Holes holes of the reach Reach; the storage of the cells before is kept.
    void Reset(size_t Holes, long double Reach) {
        FPerSide = 1 / (2 * static_cast<double>(Reach) * (1 + 1e-3));
        FNext.assign(Holes, -1);
        FSlots.assign(std::bit_ceil(std::max<size_t>(2 * Holes, 4)), TSlot{});
    }

    TCell CellOf(const TPoint2f& At) const {
        const double X = static_cast<double>(At.x) * FPerSide, Y = static_cast<double>(At.y) * FPerSide;
        const int64_t CellX = Floor(X), CellY = Floor(Y);
        return {CellX, CellY, X - static_cast<double>(CellX) < 0.5 ? -1 : 1,
                Y - static_cast<double>(CellY) < 0.5 ? -1 : 1};
    }

    // Calls Visit with each hole put before that may lie within the reach of a hole in Cell.
    template <class TVisit>
    void Near(const TCell& Cell, TVisit&& Visit) const {
        for (const int64_t DX : {int64_t{0}, Cell.SideX})
            for (const int64_t DY : {int64_t{0}, Cell.SideY})
                for (int32_t Hole = FSlots[SlotOf(Cell.X + DX, Cell.Y + DY)].First; Hole >= 0;
                     Hole = FNext[static_cast<size_t>(Hole)])
                    Visit(static_cast<size_t>(Hole));
    }

    // Puts hole Hole (its place among the holes) into Cell.
    void Put(const TCell& Cell, size_t Hole) {
        TSlot& Slot = FSlots[SlotOf(Cell.X, Cell.Y)];
        Slot.X = Cell.X;
        Slot.Y = Cell.Y;
        FNext[Hole] = Slot.First;
        Slot.First = static_cast<int32_t>(Hole);
    }

private:
    struct TSlot {
        int64_t X = 0, Y = 0;
        int32_t First = -1;  // the last hole put into the cell; -1: no cell
    };

    static int64_t Floor(double Value) {
        const int64_t Whole = static_cast<int64_t>(Value);
        return static_cast<double>(Whole) > Value ? Whole - 1 : Whole;
    }
    // The cell's slot, or the empty slot where it would go.
    size_t SlotOf(int64_t X, int64_t Y) const {
        const uint64_t Hash = (static_cast<uint64_t>(X) * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(Y)) *
                              0xC2B2AE3D27D4EB4FULL;
        const size_t Mask = FSlots.size() - 1;
        size_t At = static_cast<size_t>(Hash >> 32) & Mask;
        while (FSlots[At].First >= 0 && (FSlots[At].X != X || FSlots[At].Y != Y)) At = (At + 1) & Mask;
        return At;
    }

    double FPerSide = 1;         // cells a millimetre
    std::vector<int32_t> FNext;  // by hole: the hole put before it into its cell; -1: none
    std::vector<TSlot> FSlots;   // a power of two, at least twice as many as the holes
};

// Holes whose centres lie no farther apart than their drills' mean (within the tolerance) touch
// or overlap.
bool HolesMeet(const TPoint2f& A, const TPoint2f& B, long double Reach) {
    const long double DX = A.x - B.x, DY = A.y - B.y;
    return DX * DX + DY * DY <= Reach * Reach;
}

// Nearly every place is within the host's reach at a glance.
bool IsHostPoint(const TPoint2f& At) {
    const auto Within = [](long double Length) {
        return std::fabs(Length) <= cSureHostLength || IsHostLength(Length);
    };
    return Within(At.x) && Within(At.y);
}

// The first two holes of Holes, all Drill across, that meet: the earlier of them, and the first
// hole that meets an earlier one. None when they stay apart.
std::optional<std::pair<size_t, size_t>> FirstHolesThatMeet(std::span<const TLeadHole> Holes,
                                                            long double Drill) {
    const long double Reach = Drill + cSameSize;
    // Kept from row to row: a row's search allocates nothing.
    thread_local THoleCells Cells;
    Cells.Reset(Holes.size(), Reach);
    for (size_t I = 0; I < Holes.size(); ++I) {
        const TPoint2f& At = Holes[I].Centre;
        if (!IsHostPoint(At)) continue;
        const THoleCells::TCell Cell = Cells.CellOf(At);
        std::optional<size_t> Earliest;
        Cells.Near(Cell, [&](size_t J) {
            if ((!Earliest || J < *Earliest) && HolesMeet(At, Holes[J].Centre, Reach)) Earliest = J;
        });
        if (Earliest) return std::pair{*Earliest, I};
        Cells.Put(Cell, I);
    }
    return std::nullopt;
}

bool SameHole(const TLeadHole& A, const TLeadHole& B) {
    return A.Pin == B.Pin && A.Centre.x == B.Centre.x && A.Centre.y == B.Centre.y;
}

// The holes the last check found apart, with their drills: the mounting holes' drill where there
// were any.
struct THolesFoundApart {
    long double Drill = 0, MountingDrill = 0;
    std::vector<TLeadHole> Holes, Mounting;

    bool Holds(long double LeadDrill, std::span<const TLeadHole> Leads, long double MountDrill,
               std::span<const TMountingHole> Mounts) const {
        return LeadDrill == Drill &&
               std::equal(Leads.begin(), Leads.end(), Holes.begin(), Holes.end(), SameHole) &&
               (Mounts.empty() || MountDrill == MountingDrill) &&
               std::equal(Mounts.begin(), Mounts.end(), Mounting.begin(), Mounting.end(),
                          [](const TMountingHole& A, const TLeadHole& B) { return SameHole(A.Hole, B); });
    }
    void Keep(long double LeadDrill, std::span<const TLeadHole> Leads, long double MountDrill,
              std::span<const TMountingHole> Mounts) {
        Drill = LeadDrill;
        MountingDrill = MountDrill;
        Holes.assign(Leads.begin(), Leads.end());
        Mounting.clear();
        for (const TMountingHole& Mount : Mounts) Mounting.push_back(Mount.Hole);
    }
};
thread_local THolesFoundApart LastFoundApart;

}  // namespace

bool CheckLeadHolesApart(TFootprintGenerator& Generator, long double Drill, std::span<const TLeadHole> Holes,
                         const std::vector<std::string_view>& DrillSources,
                         std::initializer_list<TGeometryValue> Places,
                         std::initializer_list<TGeometryValue> Across, const TMountingHoles& Mounting) {
    if (RepeatsRefusal(Generator) || !IsDrawableSize(Drill)) return true;
    // A mounting hole of no drawable size is refused by its own check, and meets nothing here.
    const std::span<const TMountingHole> Mounts = IsDrawableSize(Mounting.Drill)
                                                      ? std::span<const TMountingHole>(Mounting.Holes)
                                                      : std::span<const TMountingHole>();
    if (LastFoundApart.Holds(Drill, Holes, Mounting.Drill, Mounts)) return true;

    const auto Refuse = [&](const std::string& Which, long double First, long double Second,
                            const TPoint2f& A, const TPoint2f& B, const std::vector<TGeometryValue>& Values) {
        const std::string Drilled =
            LengthNumberText(First) + (Second != First ? " and " + LengthNumberText(Second) : std::string());
        return CheckGeometry(Generator, false,
                             Which + " meet: drilled " + Drilled + " across, their centres lie " +
                                 LengthNumberText(std::hypot(A.x - B.x, A.y - B.y)) + " apart",
                             Values);
    };
    // Named only where holes meet.
    const auto LeadDrill = [&] { return TGeometryValue{"DrillSize", Drill, DrillSources}; };
    const auto MountingDrill = [&] {
        return TGeometryValue{"DrillSizeP", Mounting.Drill, Mounting.DrillSources};
    };
    if (const auto Meeting = FirstHolesThatMeet(Holes, Drill)) {
        const TLeadHole &First = Holes[Meeting->first], &Second = Holes[Meeting->second];
        std::vector<TGeometryValue> Values(Places);
        if (std::fabs(First.Centre.x - Second.Centre.x) > cSameSize) Values.insert(Values.end(), Across);
        Values.push_back(LeadDrill());
        return Refuse("the holes of pins " + IntToStr(First.Pin) + " and " + IntToStr(Second.Pin), Drill,
                      Drill, First.Centre, Second.Centre, Values);
    }
    // The mounting holes are few: every lead is looked for round each.
    const long double Reach = (Drill + Mounting.Drill) / 2 + cSameSize;
    for (const TMountingHole& Mount : Mounts)
        for (const TLeadHole& Lead : Holes) {
            if (!IsHostPoint(Lead.Centre) || !IsHostPoint(Mount.Hole.Centre) ||
                !HolesMeet(Lead.Centre, Mount.Hole.Centre, Reach))
                continue;
            std::vector<TGeometryValue> Values(Places);
            if (std::fabs(Lead.Centre.x) > cSameSize) Values.insert(Values.end(), Across);
            Values.insert(Values.end(), Mount.Places.begin(), Mount.Places.end());
            Values.push_back(LeadDrill());
            Values.push_back(MountingDrill());
            return Refuse(
                "the holes of pin " + IntToStr(Lead.Pin) + " and mounting hole " + IntToStr(Mount.Hole.Pin),
                Drill, Mounting.Drill, Lead.Centre, Mount.Hole.Centre, Values);
        }
    for (size_t I = 0; I < Mounts.size(); ++I)
        for (size_t J = I + 1; J < Mounts.size(); ++J) {
            const TLeadHole &First = Mounts[I].Hole, &Second = Mounts[J].Hole;
            if (!IsHostPoint(First.Centre) || !IsHostPoint(Second.Centre) ||
                !HolesMeet(First.Centre, Second.Centre, Mounting.Drill + cSameSize))
                continue;
            std::vector<TGeometryValue> Values(Mounting.Apart);
            Values.push_back(MountingDrill());
            return Refuse("the mounting holes " + IntToStr(First.Pin) + " and " + IntToStr(Second.Pin),
                          Mounting.Drill, Mounting.Drill, First.Centre, Second.Centre, Values);
        }
    LastFoundApart.Keep(Drill, Holes, Mounting.Drill, Mounts);
    return true;
}

}  // namespace tessaly
