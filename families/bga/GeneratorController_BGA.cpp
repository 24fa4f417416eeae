#include "families/bga/GeneratorController_BGA.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

constexpr const char* cDepopulateBalls = "DepopulateBalls";
constexpr const char* cRepopulateBalls = "RepopulateBalls";
constexpr const char* cBallNames =
    "a ball is named by its row letters and column number, such as A1 or AB12, a range by its first and last "
    "balls, such as A1-B2";

// The removed positions in the order they were named; an entry put back is marked dead, and each
// position keeps the entries that name it, so that the first live one is found at once.
class TRemovedBalls {
public:
    void Remove(TBallPosition Position) {
        FByPosition[Key(Position)].Entries.push_back(FEntries.size());
        FEntries.push_back({Position, true});
    }
    // False when no live entry names the position.
    bool PutBack(TBallPosition Position) {
        const auto Found = FByPosition.find(Key(Position));
        if (Found == FByPosition.end() || Found->second.Next == Found->second.Entries.size()) return false;
        FEntries[Found->second.Entries[Found->second.Next++]].Live = false;
        return true;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> Result;
        for (const TEntry& Entry : FEntries)
            if (Entry.Live) Result.push_back(BallPositionText(Entry.Position.Row, Entry.Position.Column));
        return Result;
    }

private:
    struct TEntry {
        TBallPosition Position;
        bool Live;
    };
    struct TNamed {
        std::vector<size_t> Entries;
        size_t Next = 0;  // the first live one
    };
    static int64_t Key(TBallPosition P) { return int64_t{P.Row} * (int64_t{INT32_MAX} + 1) + P.Column; }

    std::vector<TEntry> FEntries;
    std::unordered_map<int64_t, TNamed> FByPosition;
};

// Each item of one ball list applied in order: removing its positions, or putting them back. A ball
// the list cannot name, or puts back unremoved, refuses the row: its footprint would not be the
// package the row means.
// NotRemoved says why a ball put back was not removed.
void ApplyBallList(TBatchRow& Row, const char* Column, const std::string& Text, bool Removing, int32_t Rows,
                   int32_t Columns, TRemovedBalls& Removed, std::string_view NotRemoved = {}) {
    for (const std::string& Item : SplitCommaList(Text)) {
        const size_t Dash = Item.find('-');
        const TBallPosition First = ParseBallName(Item.substr(0, Dash));
        const TBallPosition Last = Dash == std::string::npos ? First : ParseBallName(Item.substr(Dash + 1));
        if (First.Row == 0 || First.Column == 0 || Last.Row == 0 || Last.Column == 0) {
            Row.Refuse("Field \"" + std::string(Column) + "\" contains invalid range " + QuotedValue(Item) +
                       ": " + cBallNames);
            continue;
        }
        // Only balls of the grid: a range is never walked beyond it.
        if (std::max(First.Row, Last.Row) > Rows || std::max(First.Column, Last.Column) > Columns) {
            Row.Refuse("Field \"" + std::string(Column) + "\" contains range " + QuotedValue(Item) +
                       " outside the grid of " + IntToStr(Rows) + " rows and " + IntToStr(Columns) +
                       " columns");
            continue;
        }
        for (int32_t BallRow = First.Row; BallRow <= Last.Row; ++BallRow)
            for (int32_t BallColumn = First.Column; BallColumn <= Last.Column; ++BallColumn) {
                const TBallPosition Position{BallRow, BallColumn};
                if (Removing)
                    Removed.Remove(Position);
                else if (!Removed.PutBack(Position))
                    Row.Refuse("Field \"" + std::string(Column) +
                               "\" repopulating pin r=" + IntToStr(BallRow) + " c=" + IntToStr(BallColumn) +
                               " in range " + QuotedValue(Item) +
                               " that was not first depopulated: " + std::string(NotRemoved));
            }
    }
}

}  // namespace

std::vector<std::string> BuildDepopulatedPins(TBatchRow& Row, const std::string& DepopulateBalls,
                                              const std::string& RepopulateBalls, int32_t Rows,
                                              int32_t Columns) {
    // A grid the family refuses still bounds what a range can name.
    const int32_t GridRows = std::clamp(Rows, 0, cMaxBallGridLines);
    const int32_t GridColumns = std::clamp(Columns, 0, cMaxBallGridLines);
    TRemovedBalls Removed;
    ApplyBallList(Row, cDepopulateBalls, DepopulateBalls, true, GridRows, GridColumns, Removed);
    ApplyBallList(Row, cRepopulateBalls, RepopulateBalls, false, GridRows, GridColumns, Removed,
                  Trim(DepopulateBalls).empty() ? "field \"DepopulateBalls\" is empty"
                                                : "no range of field \"DepopulateBalls\" holds it");
    return Removed.Texts();
}

TGeneratorType TGeneratorController_BGA::GetGeneratorType() const { return eGeneratorType_BGA; }

void TGeneratorController_BGA::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_BGA>("BGA", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

void TGeneratorController_BGA::ReadLeadShape(TBatchRow&) {}

std::vector<TColumnMeaning> TGeneratorController_BGA::ColumnMeanings() const {
    return {
        {"Pitch", "Pitch of both rows and columns; without it, PitchD and PitchE", "mm"},
        {"GridType", "S: staggered grid; anything else: plain"},
        {"MatrixType", "P perimeter, SD selective, TE thermally enhanced; anything else: full (every ball)"},
        {cDepopulateBalls, "Balls to remove (MatrixType P), comma-separated names (A1) or ranges (A1-B2)",
         "text"},
        {cRepopulateBalls, "Balls to put back of those removed, as DepopulateBalls", "text"}};
}

void TGeneratorController_BGA::ReadPeriphery(TBatchRow&) {}

void TGeneratorController_BGA::UseBandLand() { BGAGenerator().PackageDef()->ReductionEnabled = false; }

bool TGeneratorController_BGA::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    TFootprintGenerator_BGA& Generator = BGAGenerator();
    TBGAPackageDefinition& Pkg = *Generator.PackageDef();
    TBGAFootprintDefinition& Fp = *Generator.FootprintDef();
    Generator.SetSaveValues(false);
    // A package list has no columns for the layout counts: the matrix kinds other than the full one
    // shape nothing but what the removed balls take away.
    Pkg.CavityD = Pkg.CavityE = Pkg.CenterD = Pkg.CenterE = 0;
    Pkg.EdgeMidD = Pkg.EdgeMidE = Pkg.EdgeCorD = Pkg.EdgeCorE = 0;

    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    ReadLeadShape(Row);

    // The body and the grid, each unless the row gives the land values that stand in for them.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Dmin", "Dmax", "Emin", "Emax"}, {"A", "B", "R1", "R2", "V1", "V2"}},
                            {{"D1ave", "E1ave"}, {"C1", "C2"}}},
                           eNotReadWhenReplaced);
    ReadPeriphery(Row);
    Row.Read(Pkg, {"A1min", "Amax"});
    ReadReplaceableColumns(Row, Pkg, {{{"Bnom"}, {"X"}}}, eNotReadWhenReplaced);

    // A "Pitch" that reads as a number sets both pitches, and "PitchD" and "PitchE" beside it are
    // not read; without one, or with one that is no number, the two given stand in for it, without a
    // word of "Pitch", each needed then. Where neither is given, "Pitch" is refused with its value. A
    // number the host cannot take as a pitch is refused as in any column the row reads.
    long double Pitch = 0;
    if (APackage.GetState_ValueAsDouble(nullptr, "Pitch", Pitch, true) ||
        (Row.Exists("Pitch") && !Row.AnyExists({"PitchD", "PitchE"})))
        Row.ReadInto(Pkg, "Pitch", {"PitchD", "PitchE"});
    else if (Row.AnyExists({"PitchD", "PitchE"}))
        Row.Read(Pkg, {"PitchD", "PitchE"});
    else
        Row.NeitherGiven("Pitch", {"PitchD", "PitchE"});
    const bool GridRead = Row.Read(Pkg, {"Rows", "Columns"});
    Row.Read(Pkg, {"Nmax", "PinCount"});

    // Texts that are no keyword leave the plain full grid.
    Fp.GridType = ePlain;
    Fp.MatrixType = eFull;
    std::string GridType, MatrixType;
    if (Row.Text("GridType", GridType) && SameText(GridType, "S")) Fp.GridType = eStaggered;
    if (Row.Text("MatrixType", MatrixType)) {
        if (SameText(MatrixType, "P"))
            Fp.MatrixType = ePerimeter;
        else if (SameText(MatrixType, "SD"))
            Fp.MatrixType = eSelective;
        else if (SameText(MatrixType, "TE"))
            Fp.MatrixType = eThermallyEnhanced;
    }

    std::string DepopulateBalls, RepopulateBalls;
    APackage.GetState_ValueAsString(nullptr, cDepopulateBalls, DepopulateBalls, false);
    APackage.GetState_ValueAsString(nullptr, cRepopulateBalls, RepopulateBalls, false);
    // Balls are named within the grid the row gives: with no grid, none is named outside it.
    if (GridRead)
        Fp.DepopulatedPins =
            BuildDepopulatedPins(Row, DepopulateBalls, RepopulateBalls, Pkg.Rows, Pkg.Columns);
    if (Fp.MatrixType == eFull && Row.Exists(cDepopulateBalls))
        Row.Warning(std::string("Field \"") + cDepopulateBalls +
                        "\" is not applied: a full matrix (MatrixType " + QuotedValue(MatrixType) +
                        ") keeps every ball; MatrixType \"P\" removes them",
                    cMessageID_InvalidField);

    // Without a level the courtyard excess follows the body size.
    Pkg.DensityLevel = eDensityLevelB;
    Pkg.DensityLevelGiven = false;
    if (Row.Exists("DensityLevel")) {
        Row.Read(Pkg, "DensityLevel");
        Pkg.DensityLevelGiven = true;
    }
    UseBandLand();

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);
    Generator.FillPadArray();

    using B = TFootprintDefinition;
    using F = TBGAFootprintDefinition;
    static const auto cLandOverrides = std::vector<TLandOverride<F>>{{{"X"}, {&F::XrefGiven}},
                                                                     {{"C1", "C2"}, {&F::CrefGiven}},
                                                                     {{"CYExcess"}, {&B::CYExcessGiven}},
                                                                     {{"V1", "V2"}, {&B::CourtyardGiven}},
                                                                     {{"R1", "R2"}, {&B::SilkscreenGiven}},
                                                                     {{"A", "B"}, {&B::AssemblyGiven}}};
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
