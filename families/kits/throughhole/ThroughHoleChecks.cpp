#include "families/kits/throughhole/ThroughHoleChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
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
    bool First = true;
    const auto Name = [&](std::string_view Column, const std::string& Value) {
        Text.Words(First ? "" : ", ").Field(Column, TFieldsLead::eNone).Words(" " + Value);
        First = false;
    };
    for (const TGeometryValue& Value : Values) {
        bool Named = false;
        for (const std::string_view Column : Value.Sources)
            if (const auto Source = RowSource(Generator, Column)) {
                Name(Column, ShownValue(Source->Text));
                Named = true;
            }
        if (!Named) Name(Value.Name, FloatToStr(Value.Value));
    }
    Generator.AddError(Text.Words(")"), 0);
    return false;
}

bool CheckLeadHolesApart(TFootprintGenerator& Generator, long double Drill, std::span<const TLeadHole> Holes,
                         const std::vector<std::string_view>& DrillSources,
                         std::initializer_list<TGeometryValue> Places,
                         std::initializer_list<TGeometryValue> Across) {
    if (RepeatsRefusal(Generator) || !IsDrawableSize(Drill)) return true;
    // Cells a drill wide: a hole meets only holes of its own cell and of the eight round it, and
    // holes that stay apart fill a cell with a few at most.
    std::map<std::pair<int64_t, int64_t>, std::vector<size_t>> Cells;
    const auto CellOf = [&](long double Length) { return static_cast<int64_t>(std::floor(Length / Drill)); };
    for (size_t I = 0; I < Holes.size(); ++I) {
        const TPoint2f& At = Holes[I].Centre;
        if (!IsHostLength(At.x) || !IsHostLength(At.y)) continue;
        const int64_t CX = CellOf(At.x), CY = CellOf(At.y);
        for (int64_t DX = -1; DX <= 1; ++DX)
            for (int64_t DY = -1; DY <= 1; ++DY) {
                const auto Cell = Cells.find({CX + DX, CY + DY});
                if (Cell == Cells.end()) continue;
                for (const size_t J : Cell->second) {
                    const TPoint2f& Other = Holes[J].Centre;
                    const long double Apart = std::hypot(At.x - Other.x, At.y - Other.y);
                    if (Apart > Drill + cSameSize) continue;
                    std::vector<TGeometryValue> Values(Places);
                    if (std::fabs(At.x - Other.x) > cSameSize) Values.insert(Values.end(), Across);
                    Values.push_back({"DrillSize", Drill, DrillSources});
                    return CheckGeometry(Generator, false,
                                         "the holes of pins " + IntToStr(Holes[J].Pin) + " and " +
                                             IntToStr(Holes[I].Pin) + " meet: drilled " +
                                             LengthNumberText(Drill) + " across, their centres lie " +
                                             LengthNumberText(Apart) + " apart",
                                         Values);
                }
            }
        Cells[{CX, CY}].push_back(I);
    }
    return true;
}

}  // namespace tessaly
