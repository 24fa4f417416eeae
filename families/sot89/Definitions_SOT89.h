// The two records of the SOT89 family: small transistor outlines with a column of three leads on
// one side of the body, the middle one wider and joined to a tab that ends at the far end of the
// lead span H; a five-lead variant has two more leads on the far side of the body. The package as
// its data sheet gives it, and the land pattern computed from it: lead pads, the pin-2 pad and the
// tab land, a copper region that narrows at both ends.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TSOT89PackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // The layout's lead count is not stored; "PinCount" is the printed one.
    static const TStoredFieldTable<TSOT89PackageDefinition>& StoredFields();

    int32_t PinCount = 3;              // leads of the layout: 3 or 5
    long double Hmin = 0, Hmax = 0;    // lead span, lead tips to the far end of the tab (H)
    long double H1min = 0, H1max = 0;  // tab length, from the far end (H1)
    long double Lmin = 0, Lmax = 0;    // lead length (L)
    long double Bmin = 0, Bmax = 0;    // width of the outer leads (B)
    long double B1min = 0, B1max = 0;  // width of the centre lead (B1)
    long double Dmin = 0, Dmax = 0;    // body length, along y (D)
    long double D1min = 0, D1max = 0;  // tab width, along y (D1)
    long double Emin = 0, Emax = 0;    // body width, along x (E)
    long double Amax = 0;              // overall height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t Nref = 0;                  // lead count the name and description print
    long double Pitch = 0;             // lead pitch (e)
    long double CH = 0, CL = 0;        // tolerances of the lead span and the lead length
    long double CB = 0, CB1 = 0;       // tolerances of the outer and centre lead widths
    long double CD1 = 0;               // tolerance of the tab width
    long double JS1min = 0;            // side fillet goal of the outer leads
    long double JS2min = 0;            // of the centre lead
    long double JS3min = 0;            // of the tab
    bool ReversePins = false;          // leads 1 and 3 change places
};

class TSOT89FootprintDefinition : public TFootprintDefinition {
public:
    TSOT89FootprintDefinition();

    // "PinCount" first: written, and not read back (a load starts with three leads).
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data" after "PinCount", in write order. Z2, the step angle, the
    // body offset, the Given flags, the density letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TSOT89FootprintDefinition>& StoredFields();
    // The package-list columns of the footprint record: the stored ones and "Z2", "Alpha", "BO".
    static const TStoredFieldTable<TSOT89FootprintDefinition>& BatchColumns();

    int32_t Nref = 3;            // leads drawn: 3 or 5
    long double Zmax = 0;        // outer land span, outer end of the lead pads to the tab land's far end
    long double Z2max = 0;       // five leads: between the outer ends of the two lead columns
    long double X1max = 0;       // width of the outer lead pads
    long double X2max = 0;       // width of the pin-2 pad and of the tab land's narrow ends
    long double X3max = 0;       // full width of the tab land
    long double Y1ref = 0;       // length of the outer lead pads
    long double Y2ref = 0;       // from the lead pads' outer end to where the tab land is X3 wide
    long double Y3ref = 0;       // ... to where it starts to narrow again
    long double Y_X2 = 0;        // length of the pin-2 pad, from the lead pads' outer end
    long double Y_X3 = 0;        // length of the tab part, from the pin-2 pad's end to the far end
    long double C1ref = 0;       // from the lead pads' centre to the pin-2 pad's
    long double C2ref = 0;       // from the lead pads' centre to the tab part's
    int32_t Alpha = 45;          // the step from the pin-2 pad to the tab land: 45 or 90 degrees
    long double BodyOffset = 0;  // from the lead pads' outer end to the body
    long double Pref = 0;        // pad pitch (copy of the package pitch)
    std::string DensityLevel;    // density letter of the last fillet-goal lookup
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool Z2maxGiven = false;
    bool X1maxGiven = false;
    bool X2maxGiven = false;
    bool X3maxGiven = false;
    bool Y1refGiven = false;
    bool Y2refGiven = false;
    bool Y3refGiven = false;
    bool AlphaGiven = false;
    bool BodyOffsetGiven = false;
};

}  // namespace tessaly
