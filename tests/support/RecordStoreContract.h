// The contract of a family's two records with the options store, as one typed test suite that
// every family instantiates with a small description of itself:
//
//   struct SOICRecords {
//       using TGenerator = TFootprintGenerator_SOIC;
//       static constexpr const char* cPrefix = "SOIC";
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(SOIC, RecordStoreContract, SOICRecords);
//
// or, the same in one line, TESSALY_RECORD_STORE_CONTRACT(SOIC, TFootprintGenerator_SOIC, "SOIC");
// inside namespace tessaly::test.
//
// A batch-only family stores nothing: its field tables name the batch's columns only. Its
// description says so (static constexpr bool cStoresNothing = true), or in one line
// TESSALY_BATCH_ONLY_RECORD_CONTRACT(DIP, TFootprintGenerator_DIP, "DIP"); the round trip then
// checks that neither record writes or reads a value.
//
// It checks what the field tables promise for every field, so a field added to a table is
// covered at once: each stored field travels out and back unchanged (and the base record's Given
// flags do not travel), a batch generator starts from the start values and neither reads nor
// writes the store, and stored values a field does not accept come back as its start value.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/host/HostUtil.h"
#include "support/FakeHost.h"

namespace tessaly::test {

// The family's records store nothing (a batch-only family).
template <class TFamily>
constexpr bool StoresNothing() {
    if constexpr (requires { TFamily::cStoresNothing; })
        return TFamily::cStoresNothing;
    else
        return false;
}

template <class TFamily>
class RecordStoreContract : public ::testing::Test {
protected:
    using TGenerator = typename TFamily::TGenerator;
    using TPackage = std::remove_pointer_t<decltype(std::declval<TGenerator&>().PackageDef())>;
    using TFootprint = std::remove_pointer_t<decltype(std::declval<TGenerator&>().FootprintDef())>;

    void SetUp() override { SetHostClient(host::HostRef<host::IClient>(Client)); }
    void TearDown() override { SetHostClient(nullptr); }

    FakeOptionsStore& Store() { return *Client->Options->Store; }
    static std::string Prefix() { return TFamily::cPrefix; }

    // A value other than the field's start value that the field accepts, different for each call.
    template <class TRecord>
    TStoredValue Distinct(const TStoredField<TRecord>& Field) {
        ++FCounter;
        const TStoredValue& Start = Field.StartValue();
        switch (Field.Type()) {
            case eStoredType_Double:
                return 0.125L * FCounter + 0.01L;
            case eStoredType_Integer:
                for (const int32_t Step : {1, -1}) {
                    const int64_t Value = int64_t{std::get<int32_t>(Start)} + Step;
                    if (Value >= INT32_MIN && Value <= INT32_MAX &&
                        Field.Accepts(TStoredValue(static_cast<int32_t>(Value))))
                        return static_cast<int32_t>(Value);
                }
                return Start;  // a field of one value (a fixed pin count)
            case eStoredType_Boolean:
                return !std::get<bool>(Start);
            case eStoredType_String:
                return std::get<std::string>(Start) + "3, 5";
        }
        return Start;
    }

    // Doubles travel as doubles: equal when they are the same double.
    static bool Same(const TStoredValue& A, const TStoredValue& B) {
        if (StoredTypeOf(A) == eStoredType_Double && StoredTypeOf(B) == eStoredType_Double)
            return static_cast<double>(std::get<long double>(A)) ==
                   static_cast<double>(std::get<long double>(B));
        return A == B;
    }

    // The value as the host's store holds it (Booleans as -1 and 0).
    static FakeOptionsStore::TValue AsStored(const TStoredValue& Value) {
        switch (StoredTypeOf(Value)) {
            case eStoredType_Double:
                return std::get<long double>(Value);
            case eStoredType_Integer:
                return std::get<int32_t>(Value);
            case eStoredType_Boolean:
                return int32_t{std::get<bool>(Value) ? -1 : 0};
            case eStoredType_String:
                return std::get<std::string>(Value);
        }
        return int32_t{0};
    }

    // Every field of the record's table given a distinct value, out through the store and back
    // into a new record.
    template <class TRecord>
    void ExpectRoundTrip(const std::string& Section) {
        TRecord Record;
        std::vector<TStoredValue> Given;
        for (const auto& Field : TRecord::StoredFields().Fields()) {
            Field.Set(Record, Distinct(Field));
            Given.push_back(Field.Get(Record));  // as the field keeps it: a setter may round
        }
        if constexpr (std::is_base_of_v<TFootprintDefinition, TRecord>)
            Record.CourtyardGiven = Record.CYExcessGiven = Record.SilkscreenGiven = Record.AssemblyGiven =
                Record.ThermalPadGiven = true;
        Record.Export_ToOptionsManager(Prefix());
        for (const auto& Field : TRecord::StoredFields().Fields())
            EXPECT_EQ(Store().Values.count({Section, Field.Name()}), 1u) << Section << "/" << Field.Name();

        TRecord Back;
        Back.Import_FromOptionsManager(Prefix());
        // Compared with the values given, not with the record: two fields sharing one member would
        // agree with each other.
        size_t Index = 0;
        for (const auto& Field : TRecord::StoredFields().Fields())
            EXPECT_TRUE(Same(Field.Get(Back), Given[Index++])) << Field.Name();
        if constexpr (std::is_base_of_v<TFootprintDefinition, TRecord>) {
            EXPECT_FALSE(Back.CourtyardGiven || Back.CYExcessGiven || Back.SilkscreenGiven ||
                         Back.AssemblyGiven || Back.ThermalPadGiven);
        }
    }

    // Every field of the record's table given a distinct value: the export writes nothing, and an
    // import from a store that holds a value for every field reads none and changes nothing.
    template <class TRecord>
    void ExpectNothingStored(const std::string& Section) {
        TRecord Record;
        for (const auto& Field : TRecord::StoredFields().Fields()) Field.Set(Record, Distinct(Field));
        Record.Export_ToOptionsManager(Prefix());
        EXPECT_TRUE(Store().WriteLog.empty()) << Section;
        FillStore<TRecord>(Section);
        const int ReadsBefore = Store().Reads;
        TRecord Back = Record;
        Back.Import_FromOptionsManager(Prefix());
        EXPECT_EQ(Store().Reads, ReadsBefore) << Section;
        for (const auto& Field : TRecord::StoredFields().Fields())
            EXPECT_TRUE(Same(Field.Get(Back), Field.Get(Record))) << Field.Name();
    }

    // Every field of the record's table stored with a value other than its start value.
    template <class TRecord>
    void FillStore(const std::string& Section) {
        for (const auto& Field : TRecord::StoredFields().Fields())
            Store().Values[{Section, Field.Name()}] = AsStored(Distinct(Field));
    }

    // Each field of Record holds what a record reset to its start values holds.
    template <class TRecord>
    static void ExpectStartValues(const TRecord& Record) {
        TRecord Fresh;
        Fresh.Reset_ToStartValues();
        for (const auto& Field : TRecord::StoredFields().Fields())
            EXPECT_TRUE(Same(Field.Get(Record), Field.Get(Fresh))) << Field.Name();
    }

    // Stores, for every field that refuses some stored value, one it refuses: a length that is not
    // finite, or negative where its column means nothing below zero (every other time), an integer
    // beyond its range. Answers the names of the fields so stored.
    template <class TRecord>
    std::vector<std::string> StoreRefusedValues(const std::string& Section) {
        std::vector<std::string> Names;
        bool Negative = false;
        for (const auto& Field : TRecord::StoredFields().Fields()) {
            if (Field.Type() == eStoredType_Double) {
                Negative = Field.RefusesNegative() && !Negative;
                Store().Values[{Section, Field.Name()}] =
                    Negative ? -1.5L : std::numeric_limits<long double>::quiet_NaN();
                Names.push_back(Field.Name());
            } else if (Field.Type() == eStoredType_Integer) {
                for (const int32_t Value : {INT32_MIN, INT32_MAX}) {
                    if (Field.Accepts(TStoredValue(Value))) continue;
                    Store().Values[{Section, Field.Name()}] = Value;
                    Names.push_back(Field.Name());
                    break;
                }
            }
        }
        return Names;
    }

    template <class TRecord>
    void ExpectRefusedValuesGiveStartValues(const std::string& Section) {
        const std::vector<std::string> Names = StoreRefusedValues<TRecord>(Section);
        TRecord Back;
        Back.Import_FromOptionsManager(Prefix());
        TRecord Fresh;
        Fresh.Reset_ToStartValues();
        for (const auto& Field : TRecord::StoredFields().Fields()) {
            // A start value below zero would say that its column means something there.
            EXPECT_TRUE(Field.Accepts(Field.StartValue())) << Field.Name();
            if (std::find(Names.begin(), Names.end(), Field.Name()) == Names.end()) continue;
            EXPECT_TRUE(Same(Field.Get(Back), Field.Get(Fresh))) << Field.Name();
        }
    }

    std::shared_ptr<FakeClient> Client = std::make_shared<FakeClient>();

private:
    int FCounter = 0;
};

TYPED_TEST_SUITE_P(RecordStoreContract);

// Catches a field that does not travel through the store, one that lands in another field, a
// value name written twice, and the base record's Given flags travelling (a row's given land
// values would reach the wizard). For a batch-only family: a record that writes or reads anything
// (batch values reaching another run or the wizard).
TYPED_TEST_P(RecordStoreContract, EveryStoredFieldRoundTrips) {
    using TPackage = typename TestFixture::TPackage;
    using TFootprint = typename TestFixture::TFootprint;
    if constexpr (StoresNothing<TypeParam>()) {
        this->template ExpectNothingStored<TPackage>(PackageDataSection(this->Prefix()));
        this->template ExpectNothingStored<TFootprint>(FootprintDataSection(this->Prefix()));
    } else {
        this->template ExpectRoundTrip<TPackage>(PackageDataSection(this->Prefix()));
        this->template ExpectRoundTrip<TFootprint>(FootprintDataSection(this->Prefix()));
    }
}

// Catches a batch generator that reads the store (a row depending on what ran before) or writes it
// (batch values reaching the wizard), and one that does not start from the start values.
TYPED_TEST_P(RecordStoreContract, BatchModeReadsAndWritesNothing) {
    using TPackage = typename TestFixture::TPackage;
    using TFootprint = typename TestFixture::TFootprint;
    using TGenerator = typename TestFixture::TGenerator;
    this->template FillStore<TPackage>(PackageDataSection(this->Prefix()));
    this->template FillStore<TFootprint>(FootprintDataSection(this->Prefix()));
    {
        TGenerator Batch(this->Prefix(), {}, nullptr, false, eStoreMode_Batch);
        this->ExpectStartValues(*Batch.PackageDef());
        this->ExpectStartValues(*Batch.FootprintDef());
        Batch.CalculateEverything();
        Batch.ExportDefinitions();
    }
    EXPECT_EQ(this->Store().Reads, 0);
    EXPECT_TRUE(this->Store().WriteLog.empty());
}

// Catches hand-edited or damaged store values getting in: a length that is not finite or that is
// negative where the batch refuses it, a density level or variant outside its table (an index out
// of range), a pin count the family cannot draw.
TYPED_TEST_P(RecordStoreContract, OutOfRangeStoredValuesComeBackAsStartValues) {
    using TPackage = typename TestFixture::TPackage;
    using TFootprint = typename TestFixture::TFootprint;
    this->template ExpectRefusedValuesGiveStartValues<TPackage>(PackageDataSection(this->Prefix()));
    this->template ExpectRefusedValuesGiveStartValues<TFootprint>(FootprintDataSection(this->Prefix()));
}

REGISTER_TYPED_TEST_SUITE_P(RecordStoreContract, EveryStoredFieldRoundTrips, BatchModeReadsAndWritesNothing,
                            OutOfRangeStoredValuesComeBackAsStartValues);

}  // namespace tessaly::test

// The suite for the records of Generator, stored under Prefix; inside namespace tessaly::test.
#define TESSALY_RECORD_STORE_CONTRACT(Family, Generator, Prefix) \
    struct Family##Records {                                     \
        using TGenerator = Generator;                            \
        static constexpr const char* cPrefix = Prefix;           \
    };                                                           \
    INSTANTIATE_TYPED_TEST_SUITE_P(Family, RecordStoreContract, Family##Records)

// The suite for the records of a batch-only family, which store nothing; inside namespace
// tessaly::test.
#define TESSALY_BATCH_ONLY_RECORD_CONTRACT(Family, Generator, Prefix) \
    struct Family##Records {                                          \
        using TGenerator = Generator;                                 \
        static constexpr const char* cPrefix = Prefix;                \
        static constexpr bool cStoresNothing = true;                  \
    };                                                                \
    INSTANTIATE_TYPED_TEST_SUITE_P(Family, RecordStoreContract, Family##Records)
