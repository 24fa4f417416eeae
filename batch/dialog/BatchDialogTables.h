// The batch dialog's fixed tables: the package list templates it offers (files in the "Templates"
// folder beside the plug-in library) and the package families it offers help on.
#pragma once

#include <array>
#include <string_view>

namespace tessaly {

struct TPackageListTemplate {
    std::string_view FileName;
    std::string_view Caption;
};

inline constexpr std::array<TPackageListTemplate, 34> PackageListTemplates{{
    {"BGA (Ball Grid Array).xls", "BGA"},
    {"BQFP (Bumpered Quad Flat Pack).xls", "BQFP"},
    {"CAPAE (Electrolytic Aluminum Capacitor).xls", "CAPAE"},
    {"CFP (Dual Flat Pack).xls", "CFP"},
    {"Chip Array (Chip Array).xls", "Chip Array"},
    {"Chip Components.xls", "CHIP"},
    {"CQFP (Ceramic Quad Flat Pack).xls", "CQFP"},
    {"DFN (Dual Flat No-Lead).xls", "DFN"},
    {"DIP (Thru-hole Dual-In-Line).xls", "DIP"},
    {"DPAK (Transistor outline).xls", "DPAK"},
    {"FM (Flange Mount).xls", "FM"},
    {"LCC (Leadless Chip Carrier).xls", "LCC"},
    {"LGA (Land Grid Array).xls", "LGA"},
    {"MELF.xls", "MELF DIODE/RESISTOR"},
    {"Molded Components (Capacitor Inductor Diode).xls", "MOLDED CAP/IND/DIODE"},
    {"PLCC (Leaded Chip Carrier).xls", "PLCC"},
    {"PQFN (Quad Flat No-Lead Pullback).xls", "PQFN"},
    {"PQFP (Plastic Quad Flat Pack).xls", "PQFP"},
    {"PSON (Small Outline No-lead Pullback).xls", "PSON"},
    {"QFN (Quad Flat No-Leads).xls", "QFN"},
    {"QFN-2Rows (Quad Flat No-leads, 2 Rows, Square).xls", "QFN-2ROW"},
    {"SIP (Single Inline Package).xls", "SIP"},
    {"SODFL (Small Outline Diode Flat-Lead).xls", "SODFL"},
    {"SOIC (Small Outline Integrated Package).xls", "SOIC"},
    {"SOJ (Small outline Package) - J Leads.xls", "SOJ"},
    {"SON (Small Outline No-Lead).xls", "SON"},
    {"SOP (Small outline Package) - Gullwing Leads.xls", "SOP"},
    {"SOT23 (Small Outline Transistor).xls", "SOT23"},
    {"SOT89 (Small Outline Transistor).xls", "SOT89"},
    {"SOT143_343 (Small Outline Transistor).xls", "SOT143/343"},
    {"SOT223 (Small Outline Transistor).xls", "SOT223"},
    {"SOTFL (Small Outline Transistor Flat-Lead).xls", "SOTFL"},
    {"Precision Wire Wound_Inductor.xls", "WIRE WOUND"},
    {"ZIP (Zig-zag Inline Package).xls", "ZIP"},
}};

inline constexpr std::array<std::string_view, 28> HelpTopics{{
    "BGA",  "BQFP", "CAPAE",  "CFP",   "DFN",   "Chip Array", "CHIP",   "CQFP",  "DPAK",     "LCC",
    "LGA",  "MELF", "MOLDED", "PLCC",  "PQFN",  "PQFP",       "PSON",   "QFN",   "QFN-2ROW", "SODFL",
    "SOIC", "SOJ",  "SOP",    "SOT23", "SOT89", "SOT143/343", "SOT223", "SOTFL",
}};

// The folder beside the plug-in library that holds the templates, and the reference page in it
// that the help opens, with the topic as its anchor.
inline constexpr std::string_view cTemplatesFolder = "Templates/";
inline constexpr std::string_view cBatchReferencePage = "Batch Reference.html";

}  // namespace tessaly
