#include <gtest/gtest.h>

#include <set>
#include <string>

#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "core/base/NumberText.h"

namespace tessaly {
namespace {

// Catches a family inserted or dropped in the middle of the enumeration: every table is indexed
// by these ordinals, and families answer them by name.
static_assert(eGeneratorType_SOIC == 0 && eGeneratorType_SOT223 == 12 && eGeneratorType_SOT143_343 == 14);
static_assert(eGeneratorTYpe_PrecisionWireWound == 21 && eGeneratorType_SOF == 31);
static_assert(eGeneratorType_SOTFL == 35 && eGeneratorType_SODFL == 37 && cGeneratorTypeCount == 38);
static_assert(eNamingMethod_InputFile_FootprintName == 3 && eNamingMethod_MfrAndFootprint_MfrCode == 10);
static_assert(eEndUserCode == 0 && eManufPkgCode == 1 && eQuenrowCode == 2);

// Catches a row shifted against its type, by the rows that the naming methods' examples use.
TEST(NamingTablesTest, RowsBelongToTheirTypes) {
    const struct {
        TGeneratorType Type;
        const char* Prefix;
        const char* Folder;
        const char* TypeFolder;
        const char* GeneratorPrefix;
    } Rows[] = {
        {eGeneratorType_SOIC, "IPC-7353 ", "Gullwing Leads - 2 Sides/", "SOIC - Gullwing Leads/", "SOIC"},
        {eGeneratorType_SOICJ, "IPC-7354 ", "J Leads - 2 Sides/", "SOP - J Leads/", "SOJ"},
        {eGeneratorType_DFN, "IPC-7359 ", "DFN SON LCC/", "DFN/", "DFN"},
        {eGeneratorType_LGA, "IPC-7358 ", "LGA/", "LGA/", "LGA"},
        {eGeneratorType_BGA, "IPC-7358 ", "BGA CGA/", "BGA/", "BGA"},
        {eGeneratorType_SOT143_343, "IPC-7352 ", "Discrete/", "SOT 143 & SOT 343/", "SOT143_343"},
        {eGeneratorTYpe_PrecisionWireWound, "IPC-7352 ", "Discrete/", "Wire Wound/", "PrecisionWireWound"},
        {eGeneratorType_QFN2ROW, "IPC-7359 ", "QFN SON LCC/", "QFN2ROW/", "QFN-2ROW"},
        {eGeneratorType_CANFM, "CAN-FM ", "CAN-FM/", "CAN-FM/", "CAN-FM"},
        {eGeneratorType_PQFN, "PQFN ", "PQFN/", "PQFN/", "PQFN"},
        {eGeneratorType_ChipArray, "Chip Array ", "Chip Array/", "Chip Array/", "Chip Array"},
        {eGeneratorType_SODFL, "SODFL ", "SODFL/", "SODFL/", "SODFL"},
    };
    for (const auto& Row : Rows) {
        EXPECT_EQ(IPCSeriesFolders[Row.Type].Prefix, Row.Prefix) << Row.GeneratorPrefix;
        EXPECT_EQ(IPCSeriesFolders[Row.Type].Folder, Row.Folder) << Row.GeneratorPrefix;
        EXPECT_EQ(PackageTypeFolders[Row.Type], Row.TypeFolder) << Row.GeneratorPrefix;
        EXPECT_EQ(GeneratorPrefixes[Row.Type], Row.GeneratorPrefix);
    }
}

// Catches a prefix without its blank, a folder without its separator (or with the other one), a
// through-hole type whose prefix and folders differ from its short name, and two families under
// one controller key.
TEST(NamingTablesTest, EveryRowIsWellFormed) {
    std::set<std::string> Keys;
    for (size_t Type = 0; Type < cGeneratorTypeCount; ++Type) {
        const std::string_view Prefix = IPCSeriesFolders[Type].Prefix;
        const std::string_view Folder = IPCSeriesFolders[Type].Folder;
        const std::string_view TypeFolder = PackageTypeFolders[Type];
        ASSERT_GE(Prefix.size(), 2u) << Type;
        EXPECT_EQ(Prefix.back(), ' ') << Type;
        EXPECT_NE(Prefix[Prefix.size() - 2], ' ') << Type;
        for (std::string_view F : {Folder, TypeFolder}) {
            ASSERT_GE(F.size(), 2u) << Type;
            EXPECT_EQ(F.back(), '/') << Type;
            EXPECT_NE(F[F.size() - 2], '/') << Type;
            EXPECT_EQ(F.find('\\'), std::string_view::npos) << Type;
        }
        EXPECT_TRUE(Keys.insert(UpperCase(GeneratorPrefixes[Type])).second) << GeneratorPrefixes[Type];
        if (Type >= eGeneratorType_DIP && Type <= eGeneratorType_SOF) {
            const std::string Short(GeneratorPrefixes[Type]);
            EXPECT_EQ(Prefix, Short + " ");
            EXPECT_EQ(Folder, Short + "/");
            EXPECT_EQ(TypeFolder, Short + "/");
        }
    }
}

// Catches a mode offering the wrong methods, or a method reading the wrong name column.
TEST(NamingTablesTest, ModesOfferTheirMethodsAndMethodsTheirColumns) {
    using Methods = std::array<TNamingMethod, 3>;
    EXPECT_EQ(FootprintModeNamingMethods[eEndUserCode],
              (Methods{eNamingMethod_CurrentPcbLib_FootprintName, eNamingMethod_InputFile_FootprintName,
                       eNamingMethod_Footprint_FootprintName}));
    EXPECT_EQ(FootprintModeNamingMethods[eManufPkgCode],
              (Methods{eNamingMethod_CurrentPcbLib_MfrCode, eNamingMethod_Mfr_MfrCode,
                       eNamingMethod_MfrAndFootprint_MfrCode}));
    EXPECT_EQ(
        FootprintModeNamingMethods[eQuenrowCode],
        (Methods{eNamingMethod_CurrentPcbLib_QuenrowCode, eNamingMethod_LibNameAndOptionalIPC_QuenrowCode,
                 eNamingMethod_PkgTypeAndFootprint_QuenrowCode}));

    const char* Columns[] = {"FootprintName", "QuenrowCode",  "ManufPkgCode", "FootprintName",
                             "FootprintName", "QuenrowCode",  "QuenrowCode",  "QuenrowCode",
                             "QuenrowCode",   "ManufPkgCode", "ManufPkgCode"};
    for (size_t Method = 0; Method < cNamingMethodCount; ++Method) {
        EXPECT_EQ(NamingMethodNameColumns[Method], Columns[Method]) << Method;
        EXPECT_EQ(IsCurrentPcbLibMethod(static_cast<TNamingMethod>(Method)), Method <= 2) << Method;
    }
}

// Catches a misspelt value name (the command takes these texts), a case-sensitive match, or a
// text that is merely close being accepted instead of left to the command's default.
TEST(NamingTextTest, ValueNamesReadInAnyCaseAndNothingElse) {
    for (size_t Index = 0; Index < cNamingMethodCount; ++Index) {
        const auto Method = static_cast<TNamingMethod>(Index);
        const std::string Text(NamingMethodToText(Method));
        EXPECT_EQ(TextToNamingMethod(Text), Method) << Text;
        EXPECT_EQ(TextToNamingMethod(UpperCase(Text)), Method) << Text;
    }
    EXPECT_EQ(NamingMethodToText(eNamingMethod_LibNameAndOptionalIPC_QuenrowCode),
              "eNamingMethod_LibNameAndOptionalIPC_QuenrowCode");
    EXPECT_EQ(TextToNamingMethod("enamingmethod_mfrandfootprint_mfrcode"),
              eNamingMethod_MfrAndFootprint_MfrCode);
    for (const char* Bad :
         {"", "3", "NamingMethod_Mfr_MfrCode", " eNamingMethod_Mfr_MfrCode", "eNamingMethod"})
        EXPECT_EQ(TextToNamingMethod(Bad), std::nullopt) << Bad;
    EXPECT_EQ(NamingMethodToText(static_cast<TNamingMethod>(11)), "");

    EXPECT_EQ(TextToFootprintMode("EndUserCode"), eEndUserCode);
    EXPECT_EQ(TextToFootprintMode("manufpkgcode"), eManufPkgCode);
    EXPECT_EQ(TextToFootprintMode("QUENROWCODE"), eQuenrowCode);
    EXPECT_EQ(FootprintModeToText(eManufPkgCode), "ManufPkgCode");
    for (const char* Bad : {"", "eEndUserCode", "EndUser", "0"})
        EXPECT_EQ(TextToFootprintMode(Bad), std::nullopt) << Bad;
    EXPECT_EQ(FootprintModeToText(static_cast<TFootprintMode>(-1)), "");
}

}  // namespace
}  // namespace tessaly
