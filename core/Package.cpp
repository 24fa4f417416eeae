/*
 * Stores one package-list row compactly and finds its values by ASCII case-insensitive column
 * name. TPackageColumns holds the names a list's rows share in an open-addressing index, and its
 * TAskedNames remembers each answer by the address of the asked name's text, so that a repeated
 * literal name skips hashing. A TPackage keeps one block of per-column text ends followed by the
 * texts, and copies a shared column set before adding a name while another row still holds it. A
 * look-up runs FindValue, then FindValueOfAny when no remembered answer serves, telling the row's
 * watcher of names it has not heard yet. The typed getters convert the found text and add
 * not-found (code 1) or invalid (code 0) messages.
 */
#include "core/Package.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/MessageManager.h"
#include "core/base/ListNumbers.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

constexpr std::string_view kPinCountName = "PinCount";
// The column tried when a row lacks "PinCount"; the alias is looked up without telling any
// watcher.
constexpr std::string_view kPinCountAlias = "Nref";

// How the getters' "Invalid quantity" errors end: what the field would have taken.
constexpr std::string_view cExpectedInteger = "a whole number, such as 8";
constexpr std::string_view cExpectedReal = "a length in millimetres, such as 7 or 1.27";
constexpr std::string_view cExpectedDensityLevel = "M, N or L";

// The message's own text, then what the field would take: "Real field" alone tells a user little.
void ReportInvalid(TMessageManager* AMessageManager, std::string_view Kind, std::string_view Text,
                   std::string_view AName, std::string_view Accepted) {
    // Without a manager nothing is reported; the caller still returns its failure.
    if (AMessageManager == nullptr) return;
    std::string Message = "Invalid quantity " + QuotedValue(Text) + " in ";
    // Density levels pass an empty Kind, which leaves out both the word and its trailing space.
    if (!Kind.empty()) {
        Message += Kind;
        Message += ' ';
    }
    Message += "field " + Quoted(AName);
    Message += ": expected ";
    Message += Accepted;
    AMessageManager->AddError(Message, 0);
}

// Out of the getters' way: they run on every value a row reads, this once per missing one.
void ReportNotFound(TMessageManager* AMessageManager, std::string_view AName) {
    // Code 1 for a missing field; ReportInvalid uses code 0 for a bad one.
    if (AMessageManager != nullptr) AMessageManager->AddError("Field " + Quoted(AName) + " not found", 1);
}

}  // namespace

// ---- TPackageColumnWatcher ----

uint64_t TPackageColumnWatcher::NextSerial() {
    // One counter for every watcher, and pre-incremented, so the first serial is 1 and 0 stays
    // free to mean "no watcher" in TPackageColumns::Find.
    static std::atomic<uint64_t> Last{0};
    return ++Last;
}

// ---- TAskedNames ----

namespace {

// Readers ask a few hundred names of a list at most; a name built afresh for each row would
// otherwise grow the table with the rows.
constexpr size_t cMostAskedNames = 1024;

}  // namespace

TAskedNames::TAnswer* TAskedNames::Add(std::string_view AName, int32_t AAnswer) {
    // A view without data is never kept, and Find never matches one either, because a used slot
    // always has non-null Data.
    if (AName.data() == nullptr) return nullptr;
    // Past the limit every answer is dropped at once rather than one being evicted; the names are
    // simply looked up again through FindNew.
    if (FCount >= cMostAskedNames) Clear();
    // At most a quarter of the slots used, so that a probe nearly always ends at its first slot.
    // The old entries move with their texts: the names they were asked with may be gone.
    if (4 * (FCount + 1) > FSlots.size()) {
        // The table doubles, to at least 256 slots; the swap leaves the fresh slots in FSlots and
        // the old entries in Old for reinsertion.
        std::vector<TEntry> Old(std::max<size_t>(256, 2 * FSlots.size()));
        Old.swap(FSlots);
        // A power-of-two size gives its log2 here, for example 256 slots give 8 and a shift of 56,
        // so SlotOf keeps the top 8 bits of the product, 0..255.
        FShift = 64 - static_cast<uint32_t>(std::countr_zero(FSlots.size()));
        for (TEntry& Entry : Old)
            if (Entry.Data != nullptr) Insert(std::move(Entry));
    }
    ++FCount;
    // No existing entry is looked for: its caller, FindNew, runs only after Find missed this name
    // at this address.
    return &Insert(TEntry{AName.data(), std::string(AName), TAnswer{AAnswer, 0}}).Answer;
}

TAskedNames::TEntry& TAskedNames::Insert(TEntry AEntry) {
    const size_t Mask = FSlots.size() - 1;
    size_t Slot = SlotOf(AEntry.Data, AEntry.Text.size());
    while (FSlots[Slot].Data != nullptr) Slot = (Slot + 1) & Mask;
    FSlots[Slot] = std::move(AEntry);
    return FSlots[Slot];
}

void TAskedNames::Clear() {
    // After a clear the next Add finds no room and reallocates, which also resets FShift.
    FSlots.clear();
    FCount = 0;
}

// ---- TPackageColumns ----

namespace {

// ASCII letters only; other bytes, including any above 127, compare as they are.
char FoldChar(char Ch) { return (Ch >= 'a' && Ch <= 'z') ? static_cast<char>(Ch - 'a' + 'A') : Ch; }

// The length and the first, middle and last letters with the case bit cleared (names equal as
// CompareText folds them hash alike): column names of one list differ there nearly always, and a
// name is hashed on every value a row reads.
uint32_t FoldedHash(std::string_view Text) {
    // Clearing bit 0x20 maps 'a'..'z' onto 'A'..'Z'; it also merges some non-letters, which only
    // causes collisions that SameFolded settles.
    constexpr unsigned char cNoCaseBit = 0xDF;
    uint64_t Key = Text.size();
    if (!Text.empty()) {
        // For "PinCount" the packed key is 8, 'P', 'O' (from the 'o' at index 4) and 'T'.
        Key = (Key << 8) | (static_cast<unsigned char>(Text.front()) & cNoCaseBit);
        Key = (Key << 8) | (static_cast<unsigned char>(Text[Text.size() / 2]) & cNoCaseBit);
        Key = (Key << 8) | (static_cast<unsigned char>(Text.back()) & cNoCaseBit);
    }
    // The multiply spreads the few packed bytes over the high half, which is the part kept.
    Key *= 0x9E3779B97F4A7C15ULL;
    return static_cast<uint32_t>(Key >> 32);
}

bool SameFolded(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (A[I] != B[I] && FoldChar(A[I]) != FoldChar(B[I])) return false;
    return true;
}

}  // namespace

// Sizing the index for every name up front keeps Add from rehashing; a name repeated in another
// case is dropped by Add's Search.
TPackageColumns::TPackageColumns(const std::vector<std::string>& ANames) {
    FNames.reserve(ANames.size());
    Rehash(ANames.size());
    for (const std::string& Name : ANames) Add(Name);
}

// With watcher serial 0 nothing is marked and Tell stays false, though the answer is still
// remembered in FAsked.
int32_t TPackageColumns::Find(std::string_view AName) const {
    bool Tell = false;
    return Find(AName, 0, Tell);
}

int32_t TPackageColumns::FindNew(std::string_view AName, uint64_t AWatcher, bool& ATell) const {
    const int32_t Index = Search(AName);
    // Misses are remembered too, as -1, so a name the set lacks is not searched for again on every
    // row.
    TAskedNames::TAnswer* Known = FAsked.Add(AName, Index);
    // A name seen for the first time at this address is told to any watcher, since no mark exists
    // for it yet.
    ATell = AWatcher != 0;
    if (Known != nullptr && ATell) Known->Mark = AWatcher;
    return Index;
}

int32_t TPackageColumns::Search(std::string_view AName) const {
    // A default-constructed set has no slots and answers -1 for every name.
    if (FSlots.empty()) return -1;
    const size_t Mask = FSlots.size() - 1;
    const uint32_t Hash = FoldedHash(AName);
    // The probe always meets a free slot, because Add and Rehash keep at most half of at least 16
    // slots used.
    for (size_t Slot = Hash & Mask;; Slot = (Slot + 1) & Mask) {
        const TSlot& Probe = FSlots[Slot];
        if (Probe.Index < 0) return -1;
        if (Probe.Hash == Hash && SameFolded(FNames[static_cast<size_t>(Probe.Index)], AName))
            return Probe.Index;
    }
}

int32_t TPackageColumns::Add(std::string_view AName) {
    // A name already present, in any case, keeps its first spelling and index.
    const int32_t Found = Search(AName);
    if (Found >= 0) return Found;
    // A name that was missing is missing no more.
    FAsked.Clear();
    // At most half the slots used, so that a probe ends soon.
    if (2 * (FNames.size() + 1) > FSlots.size()) Rehash(FNames.size() + 1);
    const auto Index = static_cast<int32_t>(FNames.size());
    FNames.emplace_back(AName);
    const size_t Mask = FSlots.size() - 1;
    const uint32_t Hash = FoldedHash(AName);
    size_t Slot = Hash & Mask;
    while (FSlots[Slot].Index >= 0) Slot = (Slot + 1) & Mask;
    FSlots[Slot] = TSlot{Index, Hash};
    return Index;
}

void TPackageColumns::Rehash(size_t ANames) {
    // Slots stay a power of two, so that Mask can wrap a probe; the index never shrinks.
    size_t Slots = 16;
    while (Slots < 2 * ANames) Slots *= 2;
    if (Slots <= FSlots.size()) return;
    FSlots.assign(Slots, TSlot{-1, 0});
    const size_t Mask = Slots - 1;
    for (size_t Index = 0; Index < FNames.size(); ++Index) {
        const uint32_t Hash = FoldedHash(FNames[Index]);
        size_t Slot = Hash & Mask;
        while (FSlots[Slot].Index >= 0) Slot = (Slot + 1) & Mask;
        FSlots[Slot] = TSlot{static_cast<int32_t>(Index), Hash};
    }
}

// ---- TPackage ----

TPackage::TPackage(int32_t APackageNumber, std::shared_ptr<TPackageColumns> AColumns)
    : FPackageNumber(APackageNumber), FColumns(std::move(AColumns)) {}

// The copy shares the column set and the watcher; Assign with no extra room sizes its block to
// exactly the other's ends and text, and a row without values keeps a null block.
TPackage::TPackage(const TPackage& AOther)
    : FPackageNumber(AOther.FPackageNumber), FColumns(AOther.FColumns), FWatcher(AOther.FWatcher) {
    // Room for what it holds, no more.
    if (AOther.FColumnCount > 0) Assign(AOther, 0, 0);
}

// The source's counts are zeroed so that it reads as a row without values; its watcher is left as
// it was.
TPackage::TPackage(TPackage&& AOther) noexcept
    : FPackageNumber(AOther.FPackageNumber),
      FColumnCount(std::exchange(AOther.FColumnCount, 0)),
      FColumnRoom(std::exchange(AOther.FColumnRoom, 0)),
      FTextSize(std::exchange(AOther.FTextSize, 0)),
      FTextRoom(std::exchange(AOther.FTextRoom, 0)),
      FWide(std::exchange(AOther.FWide, false)),
      FColumns(std::move(AOther.FColumns)),
      FBlock(std::move(AOther.FBlock)),
      FWatcher(AOther.FWatcher) {}

TPackage& TPackage::operator=(const TPackage& AOther) {
    // The copy is built before anything is replaced, so a failed allocation leaves this row
    // unchanged.
    if (this != &AOther) *this = TPackage(AOther);
    return *this;
}

TPackage& TPackage::operator=(TPackage&& AOther) noexcept {
    FPackageNumber = AOther.FPackageNumber;
    FColumnCount = std::exchange(AOther.FColumnCount, 0);
    FColumnRoom = std::exchange(AOther.FColumnRoom, 0);
    FTextSize = std::exchange(AOther.FTextSize, 0);
    FTextRoom = std::exchange(AOther.FTextRoom, 0);
    FWide = std::exchange(AOther.FWide, false);
    FColumns = std::move(AOther.FColumns);
    FBlock = std::move(AOther.FBlock);
    FWatcher = AOther.FWatcher;
    return *this;
}

TPackage::~TPackage() = default;

std::unique_ptr<TPackage> TPackage::Clone() const {
    auto Copy = std::make_unique<TPackage>(*this);
    // Only the copy's watcher is dropped; the original keeps reporting to its own.
    Copy->FWatcher = nullptr;
    return Copy;
}

bool TPackage::GetState_Names(std::vector<std::string>* ANames) const {
    if (ANames == nullptr) return false;
    ANames->clear();
    for (size_t Column = 0; Column < FColumnCount; ++Column)
        if (!(EndAt(Column) & cAbsent)) ANames->push_back(FColumns->Name(Column));
    std::sort(ANames->begin(), ANames->end(),
              [](const std::string& A, const std::string& B) { return CompareText(A, B) < 0; });
    return true;
}

void TPackage::SetState_Value(std::string_view AName, std::string_view AValue) {
    // A row without a column set finds nothing and gets a set of its own below.
    int32_t Column = FColumns ? FColumns->Find(AName) : -1;
    if (Column < 0) {
        // A name the shared set lacks: this row takes a set of its own first.
        if (!FColumns)
            FColumns = std::make_shared<TPackageColumns>();
        else if (FColumns.use_count() > 1)
            FColumns = std::make_shared<TPackageColumns>(*FColumns);
        // Changed in place only when this row is the set's one holder.
        Column = FColumns->Add(AName);
    }
    SetState_ValueAt(Column, AValue);
}

namespace {

// The most text a row keeps with ends of 2 bytes; the top bit of an end marks its column absent.
constexpr size_t cNarrowText = 0x7FFF;

}  // namespace

void TPackage::SetEndAt(size_t AColumn, uint32_t AEnd) {
    if (FWide) {
        std::memcpy(FBlock.get() + 4 * AColumn, &AEnd, 4);
        return;
    }
    // Narrow ends keep the low 15 bits and move the absent flag from bit 31 to bit 15: an absent
    // end at 5 is 0x80000005, stored as 0x8005, which EndAt turns back.
    const auto End = static_cast<uint16_t>((AEnd & 0x7FFFu) | ((AEnd & cAbsent) >> 16));
    std::memcpy(FBlock.get() + 2 * AColumn, &End, 2);
}

void TPackage::SetState_ValueAt(int32_t AColumn, std::string_view AValue) {
    const auto Column = static_cast<size_t>(AColumn);
    if (Column < FColumnCount) {
        // A present value is never overwritten; an absent column below the count goes on to
        // Rebuild.
        if (!(EndAt(Column) & cAbsent)) return;  // the first value stays
    } else if (Column < FColumnRoom && AValue.size() <= FTextRoom - FTextSize) {
        // A reader's way: the next columns in order, into the room it asked for.
        for (size_t Skipped = FColumnCount; Skipped < Column; ++Skipped)
            SetEndAt(Skipped, FTextSize | cAbsent);
        std::memcpy(Text() + FTextSize, AValue.data(), AValue.size());
        FTextSize += static_cast<uint32_t>(AValue.size());
        SetEndAt(Column, FTextSize);
        FColumnCount = static_cast<uint32_t>(Column + 1);
        return;
    }
    // A value of an earlier column, or past the room: grown by half, for rows built value by value.
    Rebuild(std::max<size_t>(Column + 1, FColumnRoom + FColumnRoom / 2),
            std::max<size_t>(FTextSize + AValue.size(), FTextRoom + FTextRoom / 2), AColumn, AValue);
}

void TPackage::Reserve(size_t AValues, size_t ATextBytes) {
    // Reserve only ever grows a block, never shrinks one.
    if (AValues > FColumnRoom || ATextBytes > FTextRoom) Rebuild(AValues, ATextBytes);
}

void TPackage::Rebuild(size_t AColumns, size_t ATextBytes, int32_t AColumn, std::string_view AValue) {
    // Old takes over the current block with the fields ValueAt needs to read it, so that Assign
    // can copy out of it while writing the new block; its destructor frees the old block.
    TPackage Old(FPackageNumber);
    Old.FColumnCount = FColumnCount;
    Old.FColumnRoom = FColumnRoom;
    Old.FTextSize = FTextSize;
    Old.FWide = FWide;
    Old.FBlock = std::move(FBlock);
    Assign(Old, AColumns, ATextBytes, AColumn, AValue);
}

void TPackage::Assign(const TPackage& AFrom, size_t AColumns, size_t ATextBytes, int32_t AColumn,
                      std::string_view AValue) {
    const auto Column = static_cast<size_t>(AColumn);
    // For AColumn -1 the cast gives the largest size_t, so no Index ever equals Column in the loop
    // below.
    const size_t Count = std::max<size_t>(AFrom.FColumnCount, AColumn < 0 ? 0 : Column + 1);
    const size_t ColumnRoom = std::max(AColumns, Count);
    const size_t TextRoom = std::max(ATextBytes, AFrom.FTextSize + (AColumn < 0 ? 0 : AValue.size()));
    // Ends must stay below cAbsent, or a value's end would read as an absent flag.
    if (TextRoom >= cAbsent) throw std::length_error("a package list row holds more than 2 GiB of text");
    // Ends of 2 bytes while the text fits in 15 bits, 4 beyond.
    FWide = TextRoom > cNarrowText;
    // The block is not zeroed; the loop writes every end below Count, and text beyond FTextSize is
    // never read.
    FBlock = std::make_unique_for_overwrite<char[]>(ColumnRoom * (FWide ? 4 : 2) + TextRoom);
    FColumnRoom = static_cast<uint32_t>(ColumnRoom);
    FTextRoom = static_cast<uint32_t>(TextRoom);
    FTextSize = 0;
    for (size_t Index = 0; Index < Count; ++Index) {
        const std::optional<std::string_view> Value =
            Index == Column ? AValue : AFrom.ValueAt(static_cast<int32_t>(Index));
        if (Value) {
            std::memcpy(Text() + FTextSize, Value->data(), Value->size());
            FTextSize += static_cast<uint32_t>(Value->size());
        }
        // A column without a value ends where the last value did, with the absent flag.
        SetEndAt(Index, FTextSize | (Value ? 0 : cAbsent));
    }
    FColumnCount = static_cast<uint32_t>(Count);
}

std::optional<std::string_view> TPackage::FindValue(std::string_view AName) const {
    // Nearly every look-up: a name asked before, of a row whose watcher (if any) was told of it.
    if (FColumns)
        if (const TAskedNames::TAnswer* Known = FColumns->Asked(AName);
            Known != nullptr && (FWatcher == nullptr || Known->Mark == FWatcher->Serial())) {
            // A remembered -1 gives no value here.
            const std::optional<std::string_view> Value = ValueAt(Known->Value);
            // Of an absent name, only the length and first letter of "PinCount" ask for its alias.
            if (Value || AName.size() != kPinCountName.size() || FoldChar(AName.front()) != 'P') return Value;
        }
    return FindValueOfAny(AName);
}

std::optional<std::string_view> TPackage::FindValueOfAny(std::string_view AName) const {
    if (!FColumns) {
        // Nothing is remembered without a column set, so the watcher is told at every look-up.
        if (FWatcher != nullptr) FWatcher->ColumnAsked(AName);
        return std::nullopt;
    }
    bool Tell = false;
    const int32_t Column = FColumns->Find(AName, FWatcher != nullptr ? FWatcher->Serial() : 0, Tell);
    // Tell is set only when a watcher's serial was passed, so FWatcher is not null here.
    if (Tell) FWatcher->ColumnAsked(AName);
    std::optional<std::string_view> Value = ValueAt(Column);
    if (!Value && AName.size() == kPinCountName.size() && SameFolded(AName, kPinCountName))
        Value = ValueAt(FColumns->Find(kPinCountAlias));
    return Value;
}

bool TPackage::HasEveryColumn() const {
    // A row without a column set has no columns it could lack.
    if (!FColumns) return true;
    // A row whose values stop before the set's last column lacks the rest.
    if (FColumnCount < FColumns->Count()) return false;
    for (size_t Column = 0; Column < FColumnCount; ++Column)
        if (EndAt(Column) & cAbsent) return false;
    return true;
}

bool TPackage::GetState_ValueAsString(TMessageManager* AMessageManager, std::string_view AName,
                                      std::string& AValue, bool Required) const {
    return ValueAsString(AMessageManager, AName, FindValue(AName), AValue, Required);
}

bool TPackage::GetState_ValueAsInteger(TMessageManager* AMessageManager, std::string_view AName,
                                       int32_t& AValue, bool Required) const {
    return ValueAsInteger(AMessageManager, AName, FindValue(AName), AValue, Required);
}

bool TPackage::GetState_ValueAsDouble(TMessageManager* AMessageManager, std::string_view AName,
                                      long double& AValue, bool Required) const {
    return ValueAsDouble(AMessageManager, AName, FindValue(AName), AValue, Required);
}

bool TPackage::GetState_ValueAsBoolean(TMessageManager* AMessageManager, std::string_view AName, bool& AValue,
                                       bool Required) const {
    return ValueAsBoolean(AMessageManager, AName, FindValue(AName), AValue, Required);
}

bool TPackage::GetState_ValueAsDensityLevel(TMessageManager* AMessageManager, std::string_view AName,
                                            int32_t& AValue, bool Required) const {
    return ValueAsDensityLevel(AMessageManager, AName, FindValue(AName), AValue, Required);
}

namespace {

// A found value's text, or empty; AResult false, with the not-found error, when a required value
// is missing.
std::string_view FoundText(TMessageManager* AMessageManager, std::string_view AName,
                           std::optional<std::string_view> AFound, bool Required, bool& AResult) {
    // A missing optional value answers true with an empty text, so that the callers' empty checks
    // treat it as left out.
    AResult = AFound || !Required;
    if (!AFound && Required) ReportNotFound(AMessageManager, AName);
    return AFound.value_or("");
}

}  // namespace

bool TPackage::ValueAsString(TMessageManager* AMessageManager, std::string_view AName,
                             std::optional<std::string_view> AFound, std::string& AValue, bool Required) {
    if (AFound) {
        AValue.assign(*AFound);
        return true;
    }
    AValue.clear();
    // A missing required value fails either way; the manager check only decides whether the error
    // is reported.
    if (Required && AMessageManager != nullptr) {
        ReportNotFound(AMessageManager, AName);
        return false;
    }
    return !Required;
}

bool TPackage::ValueAsInteger(TMessageManager* AMessageManager, std::string_view AName,
                              std::optional<std::string_view> AFound, int32_t& AValue, bool Required) {
    bool Result = false;
    const std::string_view Text = FoundText(AMessageManager, AName, AFound, Required, Result);
    if (!Result) return false;
    // A present but empty required value is parsed and so reported as invalid, not as not found.
    if (!Required && Text.empty()) return true;
    if (ParseListInteger(Text, AValue)) return true;
    ReportInvalid(AMessageManager, "Integer", Text, AName, cExpectedInteger);
    return false;
}

bool TPackage::ValueAsDouble(TMessageManager* AMessageManager, std::string_view AName,
                             std::optional<std::string_view> AFound, long double& AValue, bool Required) {
    bool Result = false;
    const std::string_view Text = FoundText(AMessageManager, AName, AFound, Required, Result);
    if (!Result) return false;
    if (!Required && Text.empty()) return true;
    const std::optional<long double> Number = ParseListDecimal(Text);
    // Infinite or NaN results fail like unparsable text, leaving AValue unchanged.
    if (Number && std::isfinite(*Number)) {
        AValue = *Number;
        return true;
    }
    ReportInvalid(AMessageManager, "Real", Text, AName, cExpectedReal);
    return false;
}

bool TPackage::ValueAsBoolean(TMessageManager* AMessageManager, std::string_view AName,
                              std::optional<std::string_view> AFound, bool& AValue, bool Required) {
    bool Result = false;
    const std::string_view Text = FoundText(AMessageManager, AName, AFound, Required, Result);
    if (!Result) return false;
    // Any text other than "True" in some case gives false, without a message; a missing optional
    // field gives false too.
    AValue = SameText(Text, "True");
    return true;
}

bool TPackage::ValueAsDensityLevel(TMessageManager* AMessageManager, std::string_view AName,
                                   std::optional<std::string_view> AFound, int32_t& AValue, bool Required) {
    bool Result = false;
    const std::string_view Text = FoundText(AMessageManager, AName, AFound, Required, Result);
    if (!Result) return false;
    if (!Required && Text.empty()) return true;
    // The index is the level, so "n" gives 1.
    static constexpr std::string_view kLetters[] = {"M", "N", "L"};
    for (int32_t Level = 0; Level < 3; ++Level) {
        if (SameText(Text, kLetters[Level])) {
            AValue = Level;
            return true;
        }
    }
    // A bad letter fails even without a manager to hear about it.
    ReportInvalid(AMessageManager, "", Text, AName, cExpectedDensityLevel);
    return false;
}

}  // namespace tessaly
