// One row of a package list: its package number and its text values by column name, with typed
// getters that convert a value and report a missing or bad one to a TMessageManager.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

class TMessageManager;

// Learns which columns a reader asks a row for and what it takes them as: how the package-list
// reference (docs/package-lists.md) finds each family's columns by reading one row of it.
class TPackageColumnWatcher {
public:
    TPackageColumnWatcher() : FSerial(NextSerial()) {}
    TPackageColumnWatcher(const TPackageColumnWatcher&) : FSerial(NextSerial()) {}
    TPackageColumnWatcher& operator=(const TPackageColumnWatcher&) { return *this; }
    virtual ~TPackageColumnWatcher() = default;

    // Tells this watcher from every other, also from one that lived at its address before.
    uint64_t Serial() const { return FSerial; }

    // A reader looked the column up, present or not. The rows of one column set tell a watcher of
    // a name once, not at every look-up.
    virtual void ColumnAsked(std::string_view Name) = 0;
    // A reader read the column as a value of this unit ("mm", "text" ...) and, when it knows one,
    // with this meaning; IntoPackage when into a field of the package record's table.
    virtual void ColumnRead(std::string_view Name, std::string_view Unit, std::string_view Meaning,
                            bool IntoPackage) = 0;
    // A reader refused the row because it gave Given without Needed, which Given needs ("E2max is
    // given, so E2min, D2min and D2max are needed"): the data of that message, told as it is made.
    // Given is empty where the row lacks Needed and every column that could stand in for it
    // ("Field "Amax" or "A2max" must be given").
    virtual void ColumnsNeeded(std::string_view Given, std::span<const std::string_view> Needed) {
        (void)Given;
        (void)Needed;
    }

private:
    static uint64_t NextSerial();

    uint64_t FSerial;
};

// Answers kept for names that readers ask again and again, found by the address of the name's
// text: a list's rows are read with the same literal names row after row, so one multiply finds
// the answer where hashing and comparing a name case-insensitively costs several times more. The
// kept text is compared all the same, so a name at a reused address is never taken for another.
// Not for several threads: a const reader fills it.
class TAskedNames {
public:
    TAskedNames() = default;
    // A copy starts empty: the answers belong to what they were found in, and a column set is
    // copied only to be changed.
    TAskedNames(const TAskedNames&) {}
    TAskedNames& operator=(const TAskedNames&) {
        Clear();
        return *this;
    }

    // What is kept for a name: the answer, and a mark for the finder's own use (TPackageColumns
    // keeps there the last watcher told of the name).
    struct TAnswer {
        int32_t Value = 0;
        uint64_t Mark = 0;
    };

    // The answer kept for AName, or null. In the header: a row's reader asks it for every value.
    TAnswer* Find(std::string_view AName) const {
        if (FSlots.empty()) return nullptr;
        const size_t Mask = FSlots.size() - 1;
        for (size_t Slot = SlotOf(AName.data(), AName.size());; Slot = (Slot + 1) & Mask) {
            TEntry& Entry = FSlots[Slot];
            // A free slot first: a name without text never matches one.
            if (Entry.Data == nullptr) return nullptr;
            if (Entry.Data == AName.data() && Entry.Text.size() == AName.size() &&
                SameBytes(Entry.Text.data(), AName.data(), AName.size()))
                return &Entry.Answer;
        }
    }
    // Keeps AAnswer for AName, unmarked, and answers where; null for a name without text, which is
    // not kept. Valid until the next Add or Clear.
    TAnswer* Add(std::string_view AName, int32_t AAnswer);
    void Clear();

private:
    struct TEntry {
        const char* Data = nullptr;  // null: a free slot
        std::string Text;
        TAnswer Answer;
    };
    // The top bits of the product: the names of one reader lie close together, and the low bits of
    // their addresses alone would crowd into runs of slots.
    size_t SlotOf(const char* AData, size_t ASize) const {
        const uint64_t Key = (reinterpret_cast<uintptr_t>(AData) ^ (static_cast<uint64_t>(ASize) << 48)) *
                             0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(Key >> FShift);
    }
    // Names are short: two overlapping words compare most of them without a call.
    static bool SameBytes(const char* A, const char* B, size_t ASize) {
        if (ASize >= 8 && ASize <= 16) return SameWords<uint64_t>(A, B, ASize);
        if (ASize >= 4 && ASize < 8) return SameWords<uint32_t>(A, B, ASize);
        if (ASize < 4) {
            for (size_t I = 0; I < ASize; ++I)
                if (A[I] != B[I]) return false;
            return true;
        }
        return std::memcmp(A, B, ASize) == 0;
    }
    // The first and the last word of texts of one to two words.
    template <class TWord>
    static bool SameWords(const char* A, const char* B, size_t ASize) {
        TWord A0, B0, A1, B1;
        std::memcpy(&A0, A, sizeof(TWord));
        std::memcpy(&B0, B, sizeof(TWord));
        std::memcpy(&A1, A + ASize - sizeof(TWord), sizeof(TWord));
        std::memcpy(&B1, B + ASize - sizeof(TWord), sizeof(TWord));
        return ((A0 ^ B0) | (A1 ^ B1)) == 0;
    }
    TEntry& Insert(TEntry AEntry);

    mutable std::vector<TEntry> FSlots;  // open addressing on the name's address
    size_t FCount = 0;
    uint32_t FShift = 64;  // takes a slot's number from the top bits of a hash
};

// The column names that the rows of one list share, each once (ASCII case-insensitively: the first
// spelling stays), with a hash index, so that finding a column costs one hash of its name however
// many columns the list has. Rows hold a shared, unchanging set; a row that gets a name its set
// lacks takes a copy of its own first.
class TPackageColumns {
public:
    TPackageColumns() = default;
    // Each name once, in order; a later name equal to an earlier one but for case is dropped.
    explicit TPackageColumns(const std::vector<std::string>& ANames);

    size_t Count() const { return FNames.size(); }
    const std::string& Name(size_t AIndex) const { return FNames[AIndex]; }
    // The index of the column named AName (any case), or -1.
    int32_t Find(std::string_view AName) const;
    // The same, for a row watched by the watcher with serial AWatcher (0: none); ATell is set
    // when that watcher has not yet been told of AName by a row of this set.
    int32_t Find(std::string_view AName, uint64_t AWatcher, bool& ATell) const {
        TAskedNames::TAnswer* Known = FAsked.Find(AName);
        if (Known == nullptr) return FindNew(AName, AWatcher, ATell);
        // A watcher is marked only when told, and serials are never reused: a mark is never wrong.
        ATell = AWatcher != 0 && Known->Mark != AWatcher;
        if (ATell) Known->Mark = AWatcher;
        return Known->Value;
    }
    // What Find answered for AName before, or null when it was not asked yet.
    const TAskedNames::TAnswer* Asked(std::string_view AName) const { return FAsked.Find(AName); }
    // The index of AName, added at the end when it is new.
    int32_t Add(std::string_view AName);

private:
    // A column index (or -1: free) with its name's hash, so that a probe compares names only
    // when the hashes agree.
    struct TSlot {
        int32_t Index;
        uint32_t Hash;
    };

    // Find for a name not asked before.
    int32_t FindNew(std::string_view AName, uint64_t AWatcher, bool& ATell) const;
    void Rehash(size_t ASlots);
    int32_t Search(std::string_view AName) const;

    std::vector<std::string> FNames;
    std::vector<TSlot> FSlots;  // open addressing on the folded name
    // Find's answers by the asked name's address: every row of a list asks the same names.
    mutable TAskedNames FAsked;
};

// Names compare ASCII case-insensitively and each name occurs once: the first value given for a
// name stays. A name "PinCount" (any case) that the row lacks is looked up as "Nref".
//
// Getters: AMessageManager may be null, and a message is added only when one is given. True
// means AValue holds a usable value or the field may be left out; False means a required value
// is missing or a present value is invalid. Messages name the caller's AName, also when the
// "Nref" alias was tried: "Field "<name>" not found" (code 1) for a missing required value,
// "Invalid quantity "<text>" in ... field "<name>"" (code 0) for a bad one. Reals read with the
// user's decimal separator and with "." (ParseListDecimal), whatever the process locale. The
// getters do not range-check lengths: they cannot tell a length from another real, so the callers
// that build coordinates do.
//
// A row keeps its values by column of its shared column set, so that a list of ten thousand rows
// stores its names once, not once a row; and in one block: where each column's text ends, then
// the texts back to back in column order. Every row of a list waits there until its library's
// turn, so an end takes 2 bytes while the row's text stays within 32 KiB, and 4 beyond.
class TPackage {
public:
    explicit TPackage(int32_t APackageNumber) : FPackageNumber(APackageNumber) {}
    // A row of a list whose columns are AColumns (shared with the list's other rows).
    TPackage(int32_t APackageNumber, std::shared_ptr<TPackageColumns> AColumns);
    TPackage(const TPackage& AOther);
    TPackage(TPackage&& AOther) noexcept;
    TPackage& operator=(const TPackage& AOther);
    TPackage& operator=(TPackage&& AOther) noexcept;
    ~TPackage();

    int32_t PackageNumber() const { return FPackageNumber; }
    // The column set the row shares with its list (null for a row without values).
    const TPackageColumns* Columns() const { return FColumns.get(); }

    // A new row with the same number and a copy of every name and value, owned by the caller; it
    // has no watcher.
    std::unique_ptr<TPackage> Clone() const;

    // The names looked up are told to AWatcher (null: to nobody) until it is changed: each once
    // for the rows that share a column set, and again whenever telling might be news to it.
    void SetColumnWatcher(TPackageColumnWatcher* AWatcher) const { FWatcher = AWatcher; }
    TPackageColumnWatcher* ColumnWatcher() const { return FWatcher; }

    // False when ANames is null; otherwise ANames receives every name, in sorted order.
    bool GetState_Names(std::vector<std::string>* ANames) const;

    // Adds the value unless the name (in any case) is already present.
    void SetState_Value(std::string_view AName, std::string_view AValue);
    // The same for the column AColumn of the row's column set (a list's reader, which knows it).
    void SetState_ValueAt(int32_t AColumn, std::string_view AValue);
    // Room for AValues values of ATextBytes characters in all, so that a reader's rows take no
    // more than they hold.
    void Reserve(size_t AValues, size_t ATextBytes);

    // The value of a name (with the "PinCount" alias), or empty when the row lacks it. The view is
    // valid until the row changes.
    std::optional<std::string_view> FindValue(std::string_view AName) const;

    // The row has a value, perhaps empty, for every name of its list's columns (and of its own):
    // only a CSV line shorter than its header has not.
    bool HasEveryColumn() const;

    // The name (or alias) is present and its text is not empty.
    bool ValueExists(std::string_view AName) const {
        const std::optional<std::string_view> Value = FindValue(AName);
        return Value && !Value->empty();
    }

    // A present value, also an empty one, is copied and answers True. A missing one empties
    // AValue and answers not Required, with the not-found error when Required.
    bool GetState_ValueAsString(TMessageManager* AMessageManager, std::string_view AName, std::string& AValue,
                                bool Required) const;

    // Leading blanks, a sign, then decimal digits or hexadecimal ones after "$", "x", "X", "0x" or
    // "0X" (ParseListInteger). On a bad text AValue still receives what was converted before the
    // bad character ("8x" leaves 8). Values beyond 32 bits are bad.
    bool GetState_ValueAsInteger(TMessageManager* AMessageManager, std::string_view AName, int32_t& AValue,
                                 bool Required) const;

    // A bad text leaves AValue unchanged. Infinite or NaN texts are bad.
    bool GetState_ValueAsDouble(TMessageManager* AMessageManager, std::string_view AName, long double& AValue,
                                bool Required) const;

    // True when the text is "True" in any case, False for any other text (no message). An absent
    // optional field gives False; only a missing required one fails (AValue unchanged).
    bool GetState_ValueAsBoolean(TMessageManager* AMessageManager, std::string_view AName, bool& AValue,
                                 bool Required) const;

    // "M", "N", "L" in any case give 0, 1, 2. Any other text fails, with or without a manager,
    // and leaves AValue unchanged, so no level outside 0..2 ever comes out.
    bool GetState_ValueAsDensityLevel(TMessageManager* AMessageManager, std::string_view AName,
                                      int32_t& AValue, bool Required) const;

    // The getters on AFound, what FindValue gave for AName: for a reader that looked the name up
    // already. The same answers and messages.
    static bool ValueAsString(TMessageManager* AMessageManager, std::string_view AName,
                              std::optional<std::string_view> AFound, std::string& AValue, bool Required);
    static bool ValueAsInteger(TMessageManager* AMessageManager, std::string_view AName,
                               std::optional<std::string_view> AFound, int32_t& AValue, bool Required);
    static bool ValueAsDouble(TMessageManager* AMessageManager, std::string_view AName,
                              std::optional<std::string_view> AFound, long double& AValue, bool Required);
    static bool ValueAsBoolean(TMessageManager* AMessageManager, std::string_view AName,
                               std::optional<std::string_view> AFound, bool& AValue, bool Required);
    static bool ValueAsDensityLevel(TMessageManager* AMessageManager, std::string_view AName,
                                    std::optional<std::string_view> AFound, int32_t& AValue, bool Required);

private:
    // FindValue for a name not asked before or not told to the row's watcher, or "PinCount" that
    // the row lacks.
    std::optional<std::string_view> FindValueOfAny(std::string_view AName) const;

    // An end with this bit marks its column absent (its text is empty, and it ends where the
    // column before it does).
    static constexpr uint32_t cAbsent = 0x80000000u;

    // Where the text of column AColumn (below FColumnCount) ends, with cAbsent when absent.
    uint32_t EndAt(size_t AColumn) const {
        if (FWide) {
            uint32_t End;
            std::memcpy(&End, FBlock.get() + 4 * AColumn, 4);
            return End;
        }
        uint16_t End;
        std::memcpy(&End, FBlock.get() + 2 * AColumn, 2);
        return (End & 0x7FFFu) | (static_cast<uint32_t>(End & 0x8000u) << 16);
    }
    const char* Text() const { return FBlock.get() + FColumnRoom * (FWide ? 4 : 2); }
    char* Text() { return FBlock.get() + FColumnRoom * (FWide ? 4 : 2); }

    // The text of column AColumn, or empty when the row has no value there.
    std::optional<std::string_view> ValueAt(int32_t AColumn) const {
        if (AColumn < 0 || static_cast<uint32_t>(AColumn) >= FColumnCount) return std::nullopt;
        const auto Column = static_cast<size_t>(AColumn);
        const uint32_t End = EndAt(Column);
        if (End & cAbsent) return std::nullopt;
        const uint32_t Start = Column == 0 ? 0 : EndAt(Column - 1) & ~cAbsent;
        return std::string_view(Text() + Start, End - Start);
    }

    void SetEndAt(size_t AColumn, uint32_t AEnd);
    // A new block of room for at least AColumns ends and ATextBytes of text with the row's values,
    // and with AValue at column AColumn when AColumn is not negative.
    void Rebuild(size_t AColumns, size_t ATextBytes, int32_t AColumn = -1, std::string_view AValue = {});
    // The same with the values of AFrom, replacing the row's.
    void Assign(const TPackage& AFrom, size_t AColumns, size_t ATextBytes, int32_t AColumn = -1,
                std::string_view AValue = {});

    int32_t FPackageNumber;
    uint32_t FColumnCount = 0;  // columns up to the last one given; those beyond are absent
    uint32_t FColumnRoom = 0;   // ends the block has room for
    uint32_t FTextSize = 0;
    uint32_t FTextRoom = 0;
    bool FWide = false;  // ends of 4 bytes
    // Shared with the list's other rows; changed in place only while this row is its one holder.
    std::shared_ptr<TPackageColumns> FColumns;
    std::unique_ptr<char[]> FBlock;  // FColumnRoom ends, then FTextRoom bytes of text
    mutable TPackageColumnWatcher* FWatcher = nullptr;
};

}  // namespace tessaly
