/*
 * Builds the SOIC/SOP package page: overall width, height and standoff, body width and length, pin
 * count, lead width and length, a pitch edit for SOP, and two pictures. Every edit is bound to a
 * field of the package record. After each read, the height, pin count and pitch are also copied
 * into the footprint record.
 */
#include "families/soic/pages/Frame_SOIC_Package.h"

#include "ui/XPEdits2.h"
#include "ui/XPGroups.h"

namespace tessaly {

// The page is 469 high instead of TSOICPage's default of 426.
TSOICPackagePage::TSOICPackagePage(TFootprintGenerator_SOIC& AGenerator, bool WithPitch)
    : TSOICPage(AGenerator, true, 469) {
    // The first page: the values are calculated once before any page is shown.
    FGen.CalculateEverything();
    const bool SOP = WithPitch;
    AddSection("Overall Dimensions", 16, 8, 420);
    // Created in tab order.
    AddLabel("Width Range (H)", 16, 32);
    ecHmin = AddEdit("ecHmin", "Minimum", "9.97mm", 16, 50, true, 70);
    ecHmax = AddEdit("ecHmax", "Maximum", "10.63mm", 216, 50, true, 70);
    ecAmax = AddEdit("ecAmax", "Maximum Height (A)", "2.65mm", 16, 80, true, 200);
    ecA1Min = AddEdit("ecA1Min", SOP ? "Minimum standoff height (A1)" : "Minimum Standoff Height (A1)",
                      "0.1mm", 16, 106, true, 200);
    AddLabel(SOP ? "Body width range (E)" : "Body Width Range (E)", 16, 136);
    ecEmin = AddEdit("ecEmin", "Minimum", "7.5mm", 16, 154, true, 70);
    ecEmax = AddEdit("ecEmax", "Maximum", "7.5mm", 216, 154, true, 70);
    AddLabel(SOP ? "Body length range (D)" : "Body Length Range (D)", 16, 184);
    ecDmin = AddEdit("ecDmin", "Minimum", "10.5mm", 16, 202, true, 70);
    ecDmax = AddEdit("ecDmax", "Maximum", "10.5mm", 216, 202, true, 70);
    AddSection("Pin Information", 16, 236, 420);
    edN = AddEdit("edN", "Number of pins", "16", 16, 260, true, 200);
    AddLabel("Lead Width Range (B)", 16, 290);
    ecBmin = AddEdit("ecBmin", "Minimum", "0.31mm", 16, 308, true, 70);
    ecBmax = AddEdit("ecBmax", "Maximum", "0.51mm", 216, 308, true, 70);
    AddLabel("Lead Length Range (L) ", 16, 338);
    ecLmin = AddEdit("ecLmin", "Minimum", "0.4mm", 16, 356, true, 70);
    ecLmax = AddEdit("ecLmax", "Maximum", "1.27mm", 216, 356, true, 70);
    // Without pitch the edit is never created, so ecPitch stays null, which the pitch binding
    // below checks.
    if (SOP)
        ecPitch = AddEdit("ecPitch", "Pitch (e) ", "1.27mm", 16, 390, true, 200);
    else
        AddLabel("All SOIC packages have a pitch (e) of 1.27mm", 16, 392);
    XPGroupBox12 = AddPicture("SOIC_PACKAGETOP_PNG", 450, 24, 300, 180);
    AddPicture("SOIC_PACKAGEBOTTOM_PNG", 450, 214, 300, 180);

    BindLength(ecHmin, Pkg().Hmin);
    BindLength(ecHmax, Pkg().Hmax);
    BindLength(ecBmin, Pkg().Bmin);
    BindLength(ecBmax, Pkg().Bmax);
    BindLength(ecLmin, Pkg().Lmin);
    BindLength(ecLmax, Pkg().Lmax);
    BindLength(ecEmin, Pkg().Emin);
    BindLength(ecEmax, Pkg().Emax);
    BindLength(ecDmin, Pkg().Dmin);
    BindLength(ecDmax, Pkg().Dmax);
    // After every read, Amax also becomes the footprint record's maximum height and N is copied to
    // Fp().Nref, so the footprint side works from the typed values.
    BindLength(ecAmax, Pkg().Amax).AfterRead([this] { Fp().SetMaxHeight(Pkg().Amax); });
    BindLength(ecA1Min, Pkg().A1min);
    BindInteger(edN, Pkg().Nref).AfterRead([this] { Fp().Nref = Pkg().Nref; });
    // Only SOP binds the pitch, which is then copied into Fp().Pref.
    if (ecPitch != nullptr) BindLength(ecPitch, Pkg().Pitch).AfterRead([this] { Fp().Pref = Pkg().Pitch; });
}

}  // namespace tessaly
