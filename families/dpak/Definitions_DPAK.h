// The two records of the DPAK family (transistor outlines with a tab: D-PAK, D2-PAK, D3-PAK and
// other TO outlines of that shape): the package as its data sheet gives it, and the land pattern
// computed from it. One column of gull-wing leads lies on one side of the body, a large tab on the
// other; the overall length H runs from the lead tips to the far end of the tab, along x. Two lead
// groups share that span: the leads (L, B, S1) and the tab (L2, B2, S2). Some leads may be
// trimmed; the tab is a pad of its own whose number the package gives.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TDPAKPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TDPAKPackageDefinition>& StoredFields();

    long double Hmin = 0, Hmax = 0;      // overall length, lead tips to the far end of the tab (H)
    long double S1min = 0, S1max = 0;    // heel spacing of the leads, H - 2 L
    long double S2min = 0, S2max = 0;    // heel spacing of the tab, H - 2 L2; negative for a long tab
    long double Bmin = 0, Bmax = 0;      // lead width (B)
    long double Dmin = 0, Dmax = 0;      // body length, along x (D)
    long double Emin = 0, Emax = 0;      // body width, along y (E)
    long double Lmin = 0, Lmax = 0;      // lead foot length (L)
    long double L2min = 0, L2max = 0;    // tab length along x (L2)
    long double B2min = 0, B2max = 0;    // tab width along y (B2)
    long double L3min = 0, L3max = 0;    // tab overhang beyond the body at the far end (L3)
    long double L4min = 0, L4max = 0;    // second tab length; L2 = L3 + L4 when L2 is not given (L4)
    long double Amax = 0;                // overall height (A)
    long double A1min = 0;               // standoff height (A1)
    int32_t Nref = 0;                    // leads, the tab not included
    std::string TrimmedPins;             // comma list of the leads that get no pad
    int32_t TabNumber = 0;               // the tab pad's number
    long double Pitch = 0;               // lead pitch (e)
    long double JH1min = 0, JH2min = 0;  // heel fillet goals of the leads and of the tab
    long double JS1min = 0, JS2min = 0;  // side fillet goals of the leads and of the tab
    long double CH = 0;                  // tolerance of the overall length
    long double CS1 = 0, CS2 = 0;        // tolerances of the heel spacings
    long double CB = 0, CB2 = 0;         // tolerances of the lead width and of the tab width
};

class TDPAKFootprintDefinition : public TFootprintDefinition {
public:
    TDPAKFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The single G and C of a package list,
    // AX, the Given flags, the density letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TDPAKFootprintDefinition>& StoredFields();
    // The package-list columns of the footprint record: the stored ones and "G", "C", "AX".
    static const TStoredFieldTable<TDPAKFootprintDefinition>& BatchColumns();

    int32_t Nref = 0;                // leads drawn (copy of the package's)
    long double Zmax = 0;            // outer land span, outer end of the lead pads to that of the tab pad
    long double G1min = 0;           // Z less twice the lead pad length
    long double G2min = 0;           // Z less twice the tab pad length; negative for a long tab pad
    long double Gmin = 0;            // the single inner span of a package list; kept, not drawn
    long double Y1max = 0;           // lead pad length, along x
    long double Y2max = 0;           // tab pad length, along x
    long double X1max = 0;           // lead pad width, along y
    long double X2max = 0;           // tab pad width, along y
    long double C1ref = 0;           // from the middle of Z back to the lead pads' centre
    long double C2ref = 0;           // from the middle of Z on to the tab pad's centre
    long double Cref = 0;            // a package list's centre distance from the lead pads to the tab pad
    long double AXref = 0;           // given: from the tab pad's inner edge back to the body
    long double Pref = 0;            // pad pitch (copy of the package pitch)
    std::string TrimmedPins;         // trimmed leads drawn (copy of the package's)
    int32_t TabNumber = 0;           // the tab pad's number (copy of the package's)
    long double AssemblyXValue = 0;  // x of the body's lead-side edge from the middle of Z
    long double SilkXValue = 0;      // x of the silkscreen bracket from the middle of Z
    std::string DensityLevel;        // density letter of the last fillet-goal lookup
    // Supplied from outside (a package list): the chain leaves the value alone. YmaxGiven covers
    // both pad lengths, GminGiven both inner spans, CrefGiven both centre distances.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool X1maxGiven = false;
    bool X2maxGiven = false;
    bool YmaxGiven = false;
    bool CrefGiven = false;
    bool AXrefGiven = false;
};

}  // namespace tessaly
