// The batch dialog's fixed tables: the package list templates it offers (files in the "Templates"
// folder beside the plug-in library) and the package families it offers help on.
#pragma once

#include <array>
#include <string_view>

namespace tessaly {

struct TPackageListTemplate {
    std::string_view FileName;
    std::string_view Caption;
    std::string_view PackageType;  // the first cell of its list
};

inline constexpr std::array<TPackageListTemplate, 34> PackageListTemplates{{
    {"BGA (Ball Grid Array).xls", "BGA", "BGA"},
    {"BQFP (Bumpered Quad Flat Pack).xls", "BQFP", "BQFP"},
    {"CAPAE (Electrolytic Aluminum Capacitor).xls", "CAPAE", "CAPAE"},
    {"CFP (Dual Flat Pack).xls", "CFP", "CFP"},
    {"Chip Array (Chip Array).xls", "Chip Array", "CHIP ARRAY"},
    {"Chip Components.xls", "CHIP", "CHIP2PINSM"},
    {"CQFP (Ceramic Quad Flat Pack).xls", "CQFP", "CQFP"},
    {"DFN (Dual Flat No-Lead).xls", "DFN", "DFN"},
    {"DIP (Thru-hole Dual-In-Line).xls", "DIP", "DIP"},
    {"DPAK (Transistor outline).xls", "DPAK", "DPAK"},
    {"FM (Flange Mount).xls", "FM", "FM"},
    {"LCC (Leadless Chip Carrier).xls", "LCC", "LCC"},
    {"LGA (Land Grid Array).xls", "LGA", "LGA"},
    {"MELF.xls", "MELF DIODE/RESISTOR", "MELF"},
    {"Molded Components (Capacitor Inductor Diode).xls", "MOLDED CAP/IND/DIODE", "MOLDED"},
    {"PLCC (Leaded Chip Carrier).xls", "PLCC", "PLCC"},
    {"PQFN (Quad Flat No-Lead Pullback).xls", "PQFN", "PQFN"},
    {"PQFP (Plastic Quad Flat Pack).xls", "PQFP", "QFP"},
    {"PSON (Small Outline No-lead Pullback).xls", "PSON", "PSON"},
    {"QFN (Quad Flat No-Leads).xls", "QFN", "QFN"},
    {"QFN-2Rows (Quad Flat No-leads, 2 Rows, Square).xls", "QFN-2ROW", "QFN-2ROW"},
    {"SIP (Single Inline Package).xls", "SIP", "SIP"},
    {"SODFL (Small Outline Diode Flat-Lead).xls", "SODFL", "SODFL"},
    {"SOIC (Small Outline Integrated Package).xls", "SOIC", "SOIC"},
    {"SOJ (Small outline Package) - J Leads.xls", "SOJ", "SOJ"},
    {"SON (Small Outline No-Lead).xls", "SON", "SON"},
    {"SOP (Small outline Package) - Gullwing Leads.xls", "SOP", "SOP"},
    {"SOT23 (Small Outline Transistor).xls", "SOT23", "SOT23"},
    {"SOT89 (Small Outline Transistor).xls", "SOT89", "SOT89"},
    {"SOT143_343 (Small Outline Transistor).xls", "SOT143/343", "SOT143_343"},
    {"SOT223 (Small Outline Transistor).xls", "SOT223", "SOT223"},
    {"SOTFL (Small Outline Transistor Flat-Lead).xls", "SOTFL", "SOTFL"},
    {"Precision Wire Wound_Inductor.xls", "WIRE WOUND", "PRECISIONWIREWOUND"},
    {"ZIP (Zig-zag Inline Package).xls", "ZIP", "ZIP"},
}};

inline constexpr std::array<std::string_view, 28> HelpTopics{{
    "BGA",  "BQFP", "CAPAE",  "CFP",   "DFN",   "Chip Array", "CHIP",   "CQFP",  "DPAK",     "LCC",
    "LGA",  "MELF", "MOLDED", "PLCC",  "PQFN",  "PQFP",       "PSON",   "QFN",   "QFN-2ROW", "SODFL",
    "SOIC", "SOJ",  "SOP",    "SOT23", "SOT89", "SOT143/343", "SOT223", "SOTFL",
}};

// The folder beside the plug-in library that holds the templates, and the reference page in it
// that the help opens, with the topic as its anchor (the build writes it: the package list
// reference as HTML).
inline constexpr std::string_view cTemplatesFolder = "Templates/";
inline constexpr std::string_view cBatchReferencePage = "Batch Reference.html";

}  // namespace tessaly
