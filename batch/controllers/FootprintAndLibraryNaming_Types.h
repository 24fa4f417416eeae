// The vocabulary of the batch pipeline: the package families, the naming methods that choose a
// footprint's name and its target library, the footprint codes the batch dialog names its choices
// by, and the tables of folder names and controller keys indexed by the family.
//
// The value names of TNamingMethod and TFootprintMode are read as command parameter texts, so
// they are part of the command's interface; the lookups below give them as text and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// The ordinal indexes every table below. eGeneratorType_SOF has no controller, so its rows are
// never read.
enum TGeneratorType : int32_t {
    eGeneratorType_SOIC = 0,
    eGeneratorType_SOICJ = 1,
    eGeneratorType_SOP = 2,
    eGeneratorType_QFP = 3,
    eGeneratorType_CQFP = 4,
    eGeneratorType_BQFP = 5,
    eGeneratorType_QFN = 6,
    eGeneratorType_DFN = 7,
    eGeneratorType_Chip2PinSM = 8,
    eGeneratorType_LeadlessCC = 9,
    eGeneratorType_LGA = 10,
    eGeneratorType_BGA = 11,
    eGeneratorType_SOT223 = 12,
    eGeneratorType_SOT23 = 13,
    eGeneratorType_SOT143_343 = 14,
    eGeneratorType_PLCC = 15,
    eGeneratorType_DPAK = 16,
    eGeneratorType_MoldedComponents = 17,
    eGeneratorType_MELFComponents = 18,
    eGeneratorType_SOT89 = 19,
    eGeneratorType_CFP = 20,
    eGeneratorTYpe_PrecisionWireWound = 21,  // spelled so by the families that answer it
    eGeneratorType_QFN2ROW = 22,
    eGeneratorType_DIP = 23,
    eGeneratorType_SIP = 24,
    eGeneratorType_ZIP = 25,
    eGeneratorType_FM = 26,
    eGeneratorType_SON = 27,
    eGeneratorType_CAN = 28,
    eGeneratorType_CANFM = 29,
    eGeneratorType_PCY = 30,
    eGeneratorType_SOF = 31,
    eGeneratorType_PQFN = 32,
    eGeneratorType_PSON = 33,
    eGeneratorType_ChipArray = 34,
    eGeneratorType_SOTFL = 35,
    eGeneratorType_CAPAE = 36,
    eGeneratorType_SODFL = 37,
};
inline constexpr std::size_t cGeneratorTypeCount = 38;

// Which list column names the footprint (an empty value there means the calculated IPC name) and
// which library file it goes into. Methods 0 to 2 add to the host's current library; 3 to 10
// write their own library files into the output folder.
enum TNamingMethod : int32_t {
    eNamingMethod_CurrentPcbLib_FootprintName = 0,
    eNamingMethod_CurrentPcbLib_QuenrowCode = 1,
    eNamingMethod_CurrentPcbLib_MfrCode = 2,
    eNamingMethod_InputFile_FootprintName = 3,
    eNamingMethod_Footprint_FootprintName = 4,
    eNamingMethod_LibNameAndOptionalIPC_QuenrowCode = 5,
    eNamingMethod_LibNameAndIPC_QuenrowCode = 6,
    eNamingMethod_LibName_QuenrowCode = 7,
    eNamingMethod_PkgTypeAndFootprint_QuenrowCode = 8,
    eNamingMethod_Mfr_MfrCode = 9,
    eNamingMethod_MfrAndFootprint_MfrCode = 10,
};
inline constexpr std::size_t cNamingMethodCount = 11;

// The footprint code that the batch dialog names its three library choices by.
enum TFootprintMode : int32_t {
    eEndUserCode = 0,
    eManufPkgCode = 1,
    eQuenrowCode = 2,
};
inline constexpr std::size_t cFootprintModeCount = 3;

// ---- Tables indexed by TGeneratorType ----

// Naming methods 5 and 6 put a library of the "IPC Code" manufacturer into the folder
// "IPC-7350 Series/" + Prefix + Folder and name its file Prefix + the "PCBLibrary" value.
// Every Prefix ends with one blank, every Folder with one "/".
struct TIPCSeriesFolder {
    std::string_view Prefix;
    std::string_view Folder;
};

inline constexpr std::array<TIPCSeriesFolder, cGeneratorTypeCount> IPCSeriesFolders{{
    {"IPC-7353 ", "Gullwing Leads - 2 Sides/"},
    {"IPC-7354 ", "J Leads - 2 Sides/"},
    {"IPC-7353 ", "Gullwing Leads - 2 Sides/"},
    {"IPC-7355 ", "Gullwing Leads - 4 Sides/"},
    {"IPC-7355 ", "Gullwing Leads - 4 Sides/"},
    {"IPC-7355 ", "Gullwing Leads - 4 Sides/"},
    {"IPC-7359 ", "QFN SON LCC/"},
    {"IPC-7359 ", "DFN SON LCC/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7359 ", "QFN SON LCC/"},
    {"IPC-7358 ", "LGA/"},
    {"IPC-7358 ", "BGA CGA/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7356 ", "J Leads - 4 Sides/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7353 ", "Gullwing Leads - 2 Sides/"},
    {"IPC-7352 ", "Discrete/"},
    {"IPC-7359 ", "QFN SON LCC/"},
    {"DIP ", "DIP/"},
    {"SIP ", "SIP/"},
    {"ZIP ", "ZIP/"},
    {"FM ", "FM/"},
    {"SON ", "SON/"},
    {"CAN ", "CAN/"},
    {"CAN-FM ", "CAN-FM/"},
    {"PCY ", "PCY/"},
    {"SOF ", "SOF/"},
    {"PQFN ", "PQFN/"},
    {"PSON ", "PSON/"},
    {"Chip Array ", "Chip Array/"},
    {"SOTFL ", "SOTFL/"},
    {"CAPAE ", "CAPAE/"},
    {"SODFL ", "SODFL/"},
}};

// The folder that naming method 8 puts between the output folder and the footprint's file.
inline constexpr std::array<std::string_view, cGeneratorTypeCount> PackageTypeFolders{{
    "SOIC - Gullwing Leads/",
    "SOP - J Leads/",
    "SOP - Gullwing Leads/",
    "PQFP/",
    "CQFP/",
    "BQFP/",
    "QFN/",
    "DFN/",
    "Chip Components/",
    "LCC/",
    "LGA/",
    "BGA/",
    "SOT 223/",
    "SOT 23/",
    "SOT 143 & SOT 343/",
    "PLCC/",
    "DPAK/",
    "Molded Components/",
    "MELF Components/",
    "SOT89/",
    "CFP/",
    "Wire Wound/",
    "QFN2ROW/",
    "DIP/",
    "SIP/",
    "ZIP/",
    "FM/",
    "SON/",
    "CAN/",
    "CAN-FM/",
    "PCY/",
    "SOF/",
    "PQFN/",
    "PSON/",
    "Chip Array/",
    "SOTFL/",
    "CAPAE/",
    "SODFL/",
}};

// The family's short name: the key its controller is registered under. The batch keeps it with
// every grouped package and gives it back to the controller factory when the footprint is made.
inline constexpr std::array<std::string_view, cGeneratorTypeCount> GeneratorPrefixes{{
    "SOIC",       "SOJ",
    "SOP",        "QFP",
    "CQFP",       "BQFP",
    "QFN",        "DFN",
    "Chip2PinSM", "LCC",
    "LGA",        "BGA",
    "SOT223",     "SOT23",
    "SOT143_343", "PLCC",
    "DPAK",       "Molded",
    "MELF",       "SOT89",
    "CFP",        "PrecisionWireWound",
    "QFN-2ROW",   "DIP",
    "SIP",        "ZIP",
    "FM",         "SON",
    "CAN",        "CAN-FM",
    "PCY",        "SOF",
    "PQFN",       "PSON",
    "Chip Array", "SOTFL",
    "CAPAE",      "SODFL",
}};

// ---- Tables of the naming methods and footprint modes ----

// The list column that gives the footprint name under each naming method.
inline constexpr std::array<std::string_view, cNamingMethodCount> NamingMethodNameColumns{{
    "FootprintName",
    "QuenrowCode",
    "ManufPkgCode",
    "FootprintName",
    "FootprintName",
    "QuenrowCode",
    "QuenrowCode",
    "QuenrowCode",
    "QuenrowCode",
    "ManufPkgCode",
    "ManufPkgCode",
}};

// The naming methods each mode offers for the dialog's three choices: the current library, the
// first choice and the second choice. Methods 6 and 7 are offered by none: only the command's
// "NamingMethod" parameter reaches them.
inline constexpr std::array<std::array<TNamingMethod, 3>, cFootprintModeCount> FootprintModeNamingMethods{{
    {eNamingMethod_CurrentPcbLib_FootprintName, eNamingMethod_InputFile_FootprintName,
     eNamingMethod_Footprint_FootprintName},
    {eNamingMethod_CurrentPcbLib_MfrCode, eNamingMethod_Mfr_MfrCode, eNamingMethod_MfrAndFootprint_MfrCode},
    {eNamingMethod_CurrentPcbLib_QuenrowCode, eNamingMethod_LibNameAndOptionalIPC_QuenrowCode,
     eNamingMethod_PkgTypeAndFootprint_QuenrowCode},
}};

// True for the methods that add to the host's current library and never delete a file.
constexpr bool IsCurrentPcbLibMethod(TNamingMethod Method) {
    return Method == eNamingMethod_CurrentPcbLib_FootprintName ||
           Method == eNamingMethod_CurrentPcbLib_QuenrowCode || Method == eNamingMethod_CurrentPcbLib_MfrCode;
}

// ---- Value names as text ----

// The full value name: "eNamingMethod_InputFile_FootprintName". Empty for a value out of range.
std::string_view NamingMethodToText(TNamingMethod Method);
// The method whose full value name equals Text in any letter case; nothing for any other text
// (blanks included: the caller trims).
std::optional<TNamingMethod> TextToNamingMethod(std::string_view Text);

// The value name without its leading "e": "EndUserCode". Empty for a value out of range.
std::string_view FootprintModeToText(TFootprintMode Mode);
// The mode whose name without the leading "e" equals Text in any letter case; nothing otherwise.
std::optional<TFootprintMode> TextToFootprintMode(std::string_view Text);

}  // namespace tessaly
