#include "families/kits/throughhole/ThroughHoleChecks.h"

#include <algorithm>
#include <optional>

#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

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

bool DrillFitsPads(long double Drill, const std::vector<TColumnLength>& Pads) {
    long double Largest = 0;
    for (const TColumnLength& Pad : Pads) Largest = std::max(Largest, Pad.Value);
    return !(Largest > 0) || Drill < Largest - 1e-9L;
}

bool RefuseGivenPadsRoundDrill(TFootprintGenerator& Generator, long double Drill,
                               const std::vector<TColumnLength>& Pads,
                               const std::vector<std::string_view>& DrillSources) {
    std::vector<std::string> Sources;
    for (const std::string_view Column : DrillSources)
        if (RowSource(Generator, Column)) Sources.emplace_back(Column);
    bool Refused = false;
    for (const TColumnLength& Pad : Pads) {
        const auto Source = RowSource(Generator, Pad.Column);
        if (!Source) continue;
        TFieldText Text = InvalidQuantity(Source->Text, Pad.Column);
        Text.Words(": the drill must be smaller than the pad, and the drill " + FloatToStr(Drill) +
                   " comes from ");
        for (size_t I = 0; I < Sources.size(); ++I)
            Text.Words(I == 0 ? "" : ", ")
                .Field(Sources[I], TFieldsLead::eNone)
                .Words(" " + std::string(RowSource(Generator, Sources[I])->Text));
        if (Sources.empty()) Text.Words("the lead");
        Generator.AddError(Text, 0);
        Refused = true;
    }
    return Refused;
}

bool RepeatsRefusal(const TFootprintGenerator& Generator) {
    const auto* Family = dynamic_cast<const TFamilyGeneratorBase*>(&Generator);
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
    auto* Family = dynamic_cast<TFamilyGeneratorBase*>(&Generator);
    const auto Refuse = [&](std::string_view Column, const std::string& Text) {
        if (Family != nullptr) Family->NoteRefused(Column);
        Generator.AddError(InvalidQuantity(Text, Column).Words(": " + Why(Column, Text)), 0);
    };
    if (Family != nullptr) Family->NoteRefused(Name);
    if (RepeatsRefusal(Generator)) return false;
    bool Named = false;
    for (const std::string_view Column : Sources)
        if (const auto Source = RowSource(Generator, Column)) {
            Refuse(Source->Column, std::string(Source->Text));
            Named = true;
        }
    if (!Named) Refuse(Name, LengthNumberText(Value));
    return false;
}

bool RefuseRowValue(TFootprintGenerator& Generator, std::string_view Column, long double Value,
                    std::string_view Why) {
    if (auto* Family = dynamic_cast<TFamilyGeneratorBase*>(&Generator)) Family->NoteRefused(Column);
    const auto Source = RowSource(Generator, Column);
    const std::string Text = Source ? std::string(Source->Text) : LengthNumberText(Value);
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
                   std::initializer_list<TGeometryValue> Values) {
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
                Name(Column, std::string(Source->Text));
                Named = true;
            }
        if (!Named) Name(Value.Name, FloatToStr(Value.Value));
    }
    Generator.AddError(Text.Words(")"), 0);
    return false;
}

}  // namespace tessaly
