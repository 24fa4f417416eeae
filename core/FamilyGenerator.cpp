/*
 * Keeps a registry of page factories by family name and the shared machinery of a family
 * generator: making, dispatching to and freeing its wizard pages, and the bookkeeping of one
 * calculation chain. A chain opens with StartChain, which resets the per-chain pair lists and
 * compares the pairs the family lists as compared, reads pairs through Range or Unordered, and
 * closes with FinishChain, which checks the lands and turns the errors reported since the last
 * take into the refusals. RequireDrawableValues guards drawing on that state.
 * CheckLandsDespiteRefusal saves the records and the chain state, runs a trial drawing, and puts
 * both back.
 */
#include "core/FamilyGenerator.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <typeinfo>

#include "core/FootprintOutput.h"

namespace tessaly {

namespace {

// The map is a function-local static, so it is built on first use, even when a factory is
// installed during another file's static initialisation.
std::map<std::string, TFamilyPageFactory*>& PageFactories() {
    static std::map<std::string, TFamilyPageFactory*> Factories;
    return Factories;
}

}  // namespace

// A null factory removes the family's entry; any other replaces the one already installed under
// that name.
void SetFamilyPageFactory(const std::string& AFamily, TFamilyPageFactory* AFactory) {
    if (AFactory == nullptr)
        PageFactories().erase(AFamily);
    else
        PageFactories()[AFamily] = AFactory;
}

TFamilyPageFactory* FamilyPageFactory(const std::string& AFamily) {
    const auto Found = PageFactories().find(AFamily);
    return Found == PageFactories().end() ? nullptr : Found->second;
}

// With an empty reason the message is cInvalidPageText alone; otherwise the reason follows after a
// blank line.
std::string InvalidPageMessage(std::string_view Reason) {
    std::string Message = cInvalidPageText;
    if (!Reason.empty()) Message.append("\n\n").append(Reason);
    return Message;
}

TFamilyGeneratorBase::~TFamilyGeneratorBase() { FreePages(); }

// The base answers an empty table whose function pointers are all null, so every lookup through it
// below gives nothing.
const TFamilyColumns& TFamilyGeneratorBase::FamilyColumns() const {
    static const TFamilyColumns None;
    return None;
}

void TFamilyGeneratorBase::CreatePages(const std::string& AFamily) {
    // The factory is kept in the generator, so dispatch and FreePages use the one the pages were
    // made with, even if the registry changes later.
    FPageFactory = FamilyPageFactory(AFamily);
    // Without a factory there are no pages, and this calculation is not run either.
    if (FPageFactory == nullptr) return;
    for (size_t I = 0; I < FFrames.size(); ++I)
        FFrames[I].Frame = FPageFactory->CreatePage(*this, static_cast<int32_t>(I));
    // The first page calculated before the later ones bound their fields: what is compared on the
    // pages is known only now.
    CalculateEverything();
}

void TFamilyGeneratorBase::SetUpPages(std::span<const TPageText> Texts, std::string_view CaptionPrefix,
                                      const std::string& Placeholder, const std::string& AFamily,
                                      bool CreateFrames) {
    // FFrames is sized even when no frames are created, so the page count follows Texts either
    // way.
    SetPrefix(DefsPrefix());
    FFrames.assign(Texts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(Texts, CaptionPrefix);
    SetFootprint(Placeholder);
    // Last: the first page calculates when it is made.
    if (CreateFrames) CreatePages(AFamily);
}

void TFamilyGeneratorBase::FreePages() {
    // Freeing is repeatable: FPageFactory is nulled at the end, so a second call, such as the
    // destructor's after a family's own, does nothing.
    if (FPageFactory == nullptr) return;
    for (TFrameInfo& Info : FFrames) {
        if (Info.Frame != nullptr) FPageFactory->FreePage(Info.Frame);
        Info.Frame = nullptr;
    }
    FPageFactory = nullptr;
    // The bound fields belong to the pages just freed, so they are forgotten with them;
    // PagesBindPair answers true again once no factory is held.
    FPageFields.clear();
}

void TFamilyGeneratorBase::NotePageField(const void* Field) {
    // Duplicates and null are skipped, so each bound field is listed once.
    if (Field != nullptr && !PagesBind(Field)) FPageFields.push_back(Field);
}

bool TFamilyGeneratorBase::PagesBind(const void* Field) const {
    return std::find(FPageFields.begin(), FPageFields.end(), Field) != FPageFields.end();
}

bool TFamilyGeneratorBase::GetState_FrameControls(TFrame* AFrame) {
    const bool Read = FPageFactory != nullptr && AFrame != nullptr && FPageFactory->GetState_Controls(AFrame);
    // The user who leaves a page has seen why the family started from its start values.
    if (Read) ForgetReplacedValues();
    return Read;
}

// Unlike reading, writing the controls leaves ReplacedValuesRefusals as they are.
bool TFamilyGeneratorBase::SetState_FrameControls(TFrame* AFrame) {
    return FPageFactory != nullptr && AFrame != nullptr && FPageFactory->SetState_Controls(AFrame);
}

void TFamilyGeneratorBase::Frame_DrawModel(TFrame* AFrame) {
    if (FPageFactory != nullptr && AFrame != nullptr) FPageFactory->DrawModel(AFrame);
}

std::string TFamilyGeneratorBase::FrameInvalidReason(TFrame* AFrame) {
    return FPageFactory != nullptr && AFrame != nullptr ? FPageFactory->InvalidReason(AFrame) : std::string();
}

void TFamilyGeneratorBase::ResetToStartValues() {
    // The refusals of the values about to be replaced are copied before the chain below overwrites
    // FRefusals.
    FReplacedValuesRefusals = FRefusals;
    FPackageDef->Reset_ToStartValues();
    // The drawing defaults are applied to the footprint record before its stored fields go back to
    // their start values.
    SetDrawingDefaults(*FFootprintDef);
    FFootprintDef->Reset_ToStartValues();
    // What the footprint record takes from the package's is no stored value of its own (the pins
    // a list leaves out): it follows the start values too.
    AdoptPackageValues();
    CalculateEverything();
}

void TFamilyGeneratorBase::MessageReported(TMessageType AType, const TFieldText& AMessage) {
    // Only errors and fatal errors become refusals; while lands are being checked nothing is
    // collected, and an identical message is kept once.
    if (FCheckingLands || (AType != eError && AType != eFatalError)) return;
    if (std::find(FReported.begin(), FReported.end(), AMessage) == FReported.end())
        FReported.emplace_back(AMessage);
}

std::vector<std::string> TFamilyGeneratorBase::BodyColumns() const {
    // The result follows this list's order, not the records' column order; if All holds "A1min"
    // and "Amax", the answer is {"Amax", "A1min"}.
    static constexpr std::string_view cHeights[] = {"Amax",  "Amin",      "A1max",
                                                    "A1min", "MaxHeight", "StandoffHeight"};
    std::vector<std::string> Columns;
    const std::vector<std::string>& All = FamilyColumns().All;
    for (const std::string_view Height : cHeights)
        if (std::find(All.begin(), All.end(), Height) != All.end()) Columns.emplace_back(Height);
    return Columns;
}

std::optional<long double> TFamilyGeneratorBase::ColumnLength(std::string_view Column) const {
    const TFamilyColumns& Columns = FamilyColumns();
    if (Columns.LengthOf == nullptr) return std::nullopt;
    return Columns.LengthOf(*PackageDef(), *FootprintDef(), Column);
}

bool TFamilyGeneratorBase::RefusesNegativeLength(const long double* Field) const {
    const TFamilyColumns& Columns = FamilyColumns();
    return Columns.RefusesNegative != nullptr &&
           Columns.RefusesNegative(*PackageDef(), *FootprintDef(), Field);
}

void TFamilyGeneratorBase::NoteRefused(std::string_view Name) {
    // An empty name is ignored, and each name is collected once until the next take.
    if (FCheckingLands || Name.empty()) return;
    if (std::find(FReportedNames.begin(), FReportedNames.end(), Name) == FReportedNames.end())
        FReportedNames.emplace_back(Name);
}

// A count noted again replaces what it accepted before, so the last check wins while the first
// noting keeps its place in the order.
void TFamilyGeneratorBase::NoteAcceptedCount(std::string_view Name, std::string Accepted) {
    const auto Noted = std::find_if(FAcceptedCounts.begin(), FAcceptedCounts.end(),
                                    [Name](const auto& Count) { return Count.first == Name; });
    if (Noted == FAcceptedCounts.end())
        FAcceptedCounts.emplace_back(Name, std::move(Accepted));
    else
        Noted->second = std::move(Accepted);
}

void TFamilyGeneratorBase::TakeReported(bool AChainEnded) {
    // After a chain the new errors replace the old refusals; after a drawing's checks they are
    // added, skipping any already held.
    if (AChainEnded) {
        FRefusals.clear();
        FRefusedNames.clear();
    }
    // The messages are moved out, which is safe only because FReported is cleared just after.
    for (TFieldText& Message : FReported)
        if (std::find(FRefusals.begin(), FRefusals.end(), Message) == FRefusals.end())
            FRefusals.push_back(std::move(Message));
    for (std::string& Name : FReportedNames)
        if (std::find(FRefusedNames.begin(), FRefusedNames.end(), Name) == FRefusedNames.end())
            FRefusedNames.push_back(std::move(Name));
    FReported.clear();
    FReportedNames.clear();
}

void TFamilyGeneratorBase::ForgetDrawingMessages() {
    FReported.clear();
    FReportedNames.clear();
}

bool TFamilyGeneratorBase::LeftUnplaceable(const long double* Field) const {
    return Field != nullptr &&
           std::find(FLeftUnplaceable.begin(), FLeftUnplaceable.end(), Field) != FLeftUnplaceable.end();
}

bool TFamilyGeneratorBase::CheckLengthsLeftUnplaceable() {
    const TFamilyColumns& Columns = FamilyColumns();
    // A family without that lookup has no unplaceable lengths and passes.
    if (Columns.UnplaceablePackageLengths == nullptr) return true;
    const std::vector<TRecordLength> Unplaceable = Columns.UnplaceablePackageLengths(*PackageDef());
    TValueChecks Checks(*this);
    // Only a length that the previous chain also left unplaceable is refused now; one that is new
    // to this chain is merely remembered for the next.
    for (const TRecordLength& Length : Unplaceable)
        if (LeftUnplaceable(Length.Field))
            Checks.RefuseStored(Length.Column, Length.Value, Length.Name, cUnplaceableLength);
    // The list is replaced, not merged: a length this chain calculated into a placeable value
    // drops out. Lengths without an address cannot be compared and are skipped.
    FLeftUnplaceable.clear();
    for (const TRecordLength& Length : Unplaceable)
        if (Length.Field != nullptr) FLeftUnplaceable.push_back(Length.Field);
    return Checks.Passed();
}

bool TFamilyGeneratorBase::StartChain(bool PackageValuesPassed) {
    // A generator of a batch makes one footprint: room for a chain's pairs at once, not grown a
    // pair at a time.
    if (FComparedAt.capacity() == 0) {
        constexpr size_t cPairsOfAChain = 16;
        FComparedPairs.reserve(cPairsOfAChain);
        FUnorderedPairs.reserve(cPairsOfAChain);
        FComparedAt.reserve(cPairsOfAChain);
        FSignCheckedAt.reserve(cPairsOfAChain);
    }
    FComparedPairs.clear();
    FUnorderedPairs.clear();
    FComparedAt.clear();
    FSignCheckedAt.clear();
    FNoPairCount = 0;
    FRangeFault = false;
    // The refusal from implausible input is decided before the pairs are compared, and FRangeFault
    // from the comparison is folded in afterwards.
    FCalculationRefused = !PackageValuesPassed || ImplausibleInput();
    FRefusedForImplausibleInputAlone = false;
    if (!PackageValuesPassed) {
        // A chain refused at its start still takes its errors, replacing the last chain's
        // refusals, and leaves the records as they are.
        TakeReported(true);
        return false;
    }
    CompareListedPairs();
    FCalculationRefused = FCalculationRefused || FRangeFault;
    return true;
}

namespace {

// Where a family's compared pairs lie in its records, found once for each family class: a batch
// makes a generator for every row.
struct TListedPair {
    // Min and Max are byte offsets into whichever record InPackage names, so they apply to every
    // generator of the same class.
    bool InPackage;
    std::ptrdiff_t Min, Max;  // from the start of the record
    bool (*Unless)(const TPackageDefinition&);
};

struct TListedPairsOfClass {
    const std::type_info* Class;
    std::vector<TListedPair> Pairs;
};

}  // namespace

void TFamilyGeneratorBase::CompareListedPairs() {
    // The cache is keyed by the dynamic type, so the column lookup runs once per family class,
    // using the records of the first generator of that class.
    static std::vector<TListedPairsOfClass> Known;
    const std::type_info& Class = typeid(*this);
    auto Found = std::find_if(Known.begin(), Known.end(), [&](const auto& Of) { return Of.Class == &Class; });
    const auto Start = [](const void* Record) { return static_cast<const char*>(Record); };
    if (Found == Known.end()) {
        TListedPairsOfClass Of{&Class, {}};
        const TFamilyColumns& Columns = FamilyColumns();
        for (const TPairReading& Pair : PairReadings()) {
            // Only pairs listed as compared are placed; without a LengthFieldOfColumn lookup the
            // class is cached with no pairs.
            if (Pair.Kind != TPairReadingKind::eCompared || Columns.LengthFieldOfColumn == nullptr) continue;
            const auto [Min, MinInPackage] =
                Columns.LengthFieldOfColumn(*PackageDef(), *FootprintDef(), Pair.Min);
            const auto [Max, MaxInPackage] =
                Columns.LengthFieldOfColumn(*PackageDef(), *FootprintDef(), Pair.Max);
            // A listed pair is a pair of one of the records' tables: a test holds the list to them.
            assert(Min != nullptr && Max != nullptr && MinInPackage == MaxInPackage);
            // When assertions are off, a pair that cannot be placed in one record is skipped
            // rather than compared.
            if (Min == nullptr || Max == nullptr || MinInPackage != MaxInPackage) continue;
            const char* Record = MinInPackage ? Start(PackageDef()) : Start(FootprintDef());
            Of.Pairs.push_back({MinInPackage, Start(Min) - Record, Start(Max) - Record, Pair.Unless});
        }
        Found = Known.insert(Known.end(), std::move(Of));
    }
    for (const TListedPair& Pair : Found->Pairs) {
        // Unless is evaluated on this generator's package record each chain, because it depends on
        // the row's values rather than on the class.
        if (Pair.Unless != nullptr && Pair.Unless(*PackageDef())) continue;
        const char* Record = Pair.InPackage ? Start(PackageDef()) : Start(FootprintDef());
        // The offsets are applied to this instance's record, which is why they were stored
        // relative to the record start rather than as addresses.
        Range(*reinterpret_cast<const long double*>(Record + Pair.Min),
              *reinterpret_cast<const long double*>(Record + Pair.Max));
    }
}

void TFamilyGeneratorBase::FinishChain() {
    // Both checks run before CheckLandValues is combined with them, so each reports its errors
    // even when another fails.
    const bool Placeable = CheckLengthsLeftUnplaceable();
    const bool PinsLeft = TValueChecks(*this).PinListLeavesAPin();
    const bool LandValid = CheckLandValues() && Placeable && PinsLeft;
    FCalculationRefused = !LandValid || ImplausibleInput();
    // This flag is true only when the lands are valid and the input alone is implausible;
    // CheckLandsDespiteRefusal then draws the records as they stand.
    FRefusedForImplausibleInputAlone = LandValid && ImplausibleInput();
    TakeReported(true);
}

std::optional<TRecordPair> TFamilyGeneratorBase::FirstRead(
    const long double& Min, const long double& Max, std::vector<const long double*>& At,
    std::vector<std::pair<std::string_view, std::string_view>>* Pairs) {
    const std::pair<const long double*, const long double*> Lengths{&Min, &Max};
    // Only the first FNoPairCount slots are searched; once all four are filled, further non-pairs
    // are looked up through PairAt on every read.
    const auto NoPairs = FNoPairs.begin() + static_cast<std::ptrdiff_t>(FNoPairCount);
    if (std::find(FNoPairs.begin(), NoPairs, Lengths) != NoPairs) return std::nullopt;
    const TFamilyColumns& Columns = FamilyColumns();
    std::optional<TRecordPair> Pair =
        Columns.PairAt != nullptr ? Columns.PairAt(*PackageDef(), *FootprintDef(), &Min, &Max) : std::nullopt;
    if (!Pair) {
        if (FNoPairCount < FNoPairs.size()) FNoPairs[FNoPairCount++] = Lengths;
        return std::nullopt;
    }
    // The pair is keyed by the address of Min, which is what both callers search At for.
    At.push_back(&Min);
    if (Pairs != nullptr) Pairs->emplace_back(Pair->MinColumn, Pair->MaxColumn);
    return Pair;
}

TLengthRange TFamilyGeneratorBase::Range(const long double& Min, const long double& Max) {
    const TLengthRange Range{Min, Max};
    // A bound no page binds cannot be mended there: the pages read that pair either way round.
    if (!PagesBindPair(&Min, &Max) && !PackageDef()->RowValues.FromRow()) return Unordered(Min, Max);
    // A chain reads its pairs many times over: one compared before is only taken again.
    if (std::find(FComparedAt.begin(), FComparedAt.end(), &Min) != FComparedAt.end()) return Range;
    const std::optional<TRecordPair> Pair = FirstRead(Min, Max, FComparedAt, &FComparedPairs);
    if (!Pair) return Range;
    // A pair read either way round before has had its signs checked: they are not told twice.
    const bool SignsChecked =
        std::find(FSignCheckedAt.begin(), FSignCheckedAt.end(), &Min) != FSignCheckedAt.end();
    // Comparing a pair that Unordered already read keeps SignsChecked true, so Checks.Range does
    // not repeat the sign complaints.
    if (!SignsChecked) FSignCheckedAt.push_back(&Min);
    // Bounds in order and not below zero pass whatever the row gave of them.
    if (Min >= 0 && Max >= 0 && Min <= Max) return Range;
    TValueChecks Checks(*this);
    if (!Checks.Range(Pair->MinColumn, Min, Pair->MinGiven(), Pair->MaxColumn, Max, Pair->MaxGiven(),
                      SignsChecked))
        FRangeFault = true;
    return Range;
}

TLengthRange TFamilyGeneratorBase::Unordered(const long double& Min, const long double& Max) {
    const TLengthRange Range{Min, Max};
    if (std::find(FSignCheckedAt.begin(), FSignCheckedAt.end(), &Min) != FSignCheckedAt.end()) return Range;
    const std::optional<TRecordPair> Pair = FirstRead(Min, Max, FSignCheckedAt, nullptr);
    if (!Pair) return Range;
    // Pairs are listed once per minimum column.
    if (std::find_if(FUnorderedPairs.begin(), FUnorderedPairs.end(), [&](const auto& Read) {
            return Read.first == Pair->MinColumn;
        }) == FUnorderedPairs.end())
        FUnorderedPairs.emplace_back(Pair->MinColumn, Pair->MaxColumn);
    if (Min >= 0 && Max >= 0) return Range;
    TValueChecks Checks(*this);
    bool Sizes = true;
    // Only a bound the row gave is checked; both are checked, so each negative bound is named.
    if (Pair->MinGiven()) Sizes = Checks.NotNegative(Pair->MinColumn, Min) && Sizes;
    if (Pair->MaxGiven()) Sizes = Checks.NotNegative(Pair->MaxColumn, Max) && Sizes;
    if (!Sizes) FRangeFault = true;
    return Range;
}

TFamilyGeneratorBase::TChainState TFamilyGeneratorBase::ChainState() const {
    // The vectors are copied, so the trial chain may change the members while this snapshot stays
    // intact.
    return {FCalculationRefused, FImplausibleInput, FRefusedForImplausibleInputAlone,
            FRangeFault,         FComparedPairs,    FUnorderedPairs,
            FComparedAt,         FSignCheckedAt,    FRefusals,
            FRefusedNames,       FLeftUnplaceable};
}

void TFamilyGeneratorBase::SetChainState(TChainState State) {
    FCalculationRefused = State.CalculationRefused;
    FImplausibleInput = State.ImplausibleInput;
    FRefusedForImplausibleInputAlone = State.RefusedForImplausibleInputAlone;
    FRangeFault = State.RangeFault;
    FComparedPairs = std::move(State.ComparedPairs);
    FUnorderedPairs = std::move(State.UnorderedPairs);
    FComparedAt = std::move(State.ComparedAt);
    FSignCheckedAt = std::move(State.SignCheckedAt);
    FRefusals = std::move(State.Refusals);
    FRefusedNames = std::move(State.RefusedNames);
    FLeftUnplaceable = std::move(State.LeftUnplaceable);
}

bool TFamilyGeneratorBase::CheckLandsDespiteRefusal(const std::function<void()>& Draw) {
    // Nothing is drawn when the chain was accepted, or during a check already running, so this
    // never nests.
    if (!FCalculationRefused || FCheckingLands) return false;
    // Nothing of the check reaches the user but the faults of its lands.
    struct TChecking {
        TFamilyGeneratorBase& Generator;
        TMessageManager* Linked;
        // Detaching the message manager keeps the trial's messages from the user; the destructor
        // restores both flag and manager even if Draw throws.
        explicit TChecking(TFamilyGeneratorBase& AGenerator)
            : Generator(AGenerator), Linked(AGenerator.MessageManager()) {
            Generator.FCheckingLands = true;
            Generator.SetMessageManager(nullptr);
        }
        ~TChecking() {
            Generator.FCheckingLands = false;
            Generator.SetMessageManager(Linked);
        }
    } Checking(*this);
    if (FRefusedForImplausibleInputAlone) {
        Draw();
        return true;
    }
    const TFamilyColumns& Columns = FamilyColumns();
    // Resetting needs names of refused values and both lookups; without them no trial footprint
    // exists.
    if (FRefusedNames.empty() || Columns.ResetFieldToStartValue == nullptr || Columns.KeepRecords == nullptr)
        return false;
    const std::function<void()> PutRecordsBack = Columns.KeepRecords(*PackageDef(), *FootprintDef());
    if (!PutRecordsBack) return false;
    // Declared after Checking, so it is destroyed first: the records, chain state and origin are
    // restored while CheckingLands is still true, including when Draw throws.
    struct TPutBack {
        TFamilyGeneratorBase& Generator;
        const std::function<void()>& Records;
        TChainState State;
        long double OriginX, OriginY;
        ~TPutBack() {
            Records();
            Generator.SetChainState(std::move(State));
            Generator.SetOriginX(OriginX);
            Generator.SetOriginY(OriginY);
        }
    } PutBack{*this, PutRecordsBack, ChainState(), OriginX(), OriginY()};
    bool Reset = false;
    for (const std::string& Name : FRefusedNames)
        Reset = Columns.ResetFieldToStartValue(*PackageDef(), *FootprintDef(), Name) || Reset;
    if (!Reset) return false;
    CalculateEverything();
    // The trial chain must be accepted or refused for implausible input alone; any other refusal
    // means there is no footprint to check.
    if (FCalculationRefused && !FRefusedForImplausibleInputAlone) return false;
    Draw();
    return true;
}

void TFamilyGeneratorBase::RequireDrawableValues() {
    const bool PinsLeft = TValueChecks(*this).PinListLeavesAPin();
    const bool LandValid = CheckLandValues() && PinsLeft;
    // During a land check the reported errors are not taken, so nothing of the trial reaches the
    // refusals.
    if (!FCheckingLands) TakeReported(false);
    // A refused chain does not block the trial drawing of a land check, but invalid lands block
    // both.
    if ((FCalculationRefused && !FCheckingLands) || !LandValid)
        throw EFootprintOutputError(FootprintNotDrawnText(Footprint(), "its values are invalid"));
}

void TFamilyGeneratorBase::SetFrameTexts(std::span<const TPageText> Texts, std::string_view CaptionPrefix) {
    // The blank is added only with a prefix: "SOIC" and "Solder Fillets" give "SOIC Solder
    // Fillets", and no prefix gives "Solder Fillets".
    const std::string Prefix = CaptionPrefix.empty() ? std::string() : std::string(CaptionPrefix) + " ";
    // Entries beyond the shorter of FFrames and Texts are left untouched.
    for (size_t I = 0; I < FFrames.size() && I < Texts.size(); ++I) {
        FFrames[I].Caption = Prefix + Texts[I].Caption;
        FFrames[I].Instructions = Texts[I].Instructions;
    }
}

}  // namespace tessaly
