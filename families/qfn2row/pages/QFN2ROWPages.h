// The nine wizard pages of the QFN-2ROW family. The package page derives the four row counts from
// the total (or the total from the rows) and always shows the records again after it is checked;
// the footprint page shows the thermal land and its picture only when the package has a thermal pad.
#pragma once

#include "families/kits/nolead/pages/NoLeadPages.h"
#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"

namespace tessaly {

class TFrame_QFN2ROWPackage final : public TNoLeadPage {
public:
    explicit TFrame_QFN2ROWPackage(TFootprintGenerator_QFN2ROW& AGenerator);
    // The page is written again after the check, so that an entry that does not parse shows the
    // stored value once more.
    bool ValidatePage() override;
    // The chain, then the rows it derives from the total shown: also when the page is read on
    // leaving a field, which writes back only that field.
    void Calculate() override;

    TXPEdit *ecDmin, *ecDmax, *ecAmax, *ecA1Min, *ecNref, *ecNEref, *ecNDref, *ecNE2ref, *ecND2ref;
    TXPCheckBox* Checkbox_CalculateNrefs;
    TXPLabel* Label_Nm;

protected:
    void ControlsRead() override;
    void ControlsWritten() override;

private:
    // The total as typed; 0 when it is no whole number.
    int32_t GetEnteredPinCount() const;
    // While the rows are derived: the total brought to a count the rows divide (at least 32, a
    // multiple of 8), shown and stored in both records.
    void NormalizePinCount();
    void UpdatePinCountLabel();
    void EnableCounts();
    TFootprintGenerator_QFN2ROW& FGen;
};

class TFrame_QFN2ROWPackage2 final : public TNoLeadPage {
public:
    explicit TFrame_QFN2ROWPackage2(TFootprintGenerator_QFN2ROW& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitch, *ecPitch1, *ecD2min, *ecD2max;
    TXPCheckBox* checkbox_ThermalPad;
};

class TFrame_QFN2ROWHeelSpacing final : public TNoLeadHeelSpacingPage {
public:
    explicit TFrame_QFN2ROWHeelSpacing(TFootprintGenerator_QFN2ROW& AGenerator);
};

class TFrame_QFN2ROWFillets final : public TNoLeadFilletsPage {
public:
    explicit TFrame_QFN2ROWFillets(TFootprintGenerator_QFN2ROW& AGenerator)
        : TNoLeadFilletsPage(AGenerator) {}
};

class TFrame_QFN2ROWPackageCalc final : public TPackageCalcPage {
public:
    explicit TFrame_QFN2ROWPackageCalc(TFootprintGenerator_QFN2ROW& AGenerator);
};

class TFrame_QFN2ROWTolerances final : public TTolerancesPage {
public:
    explicit TFrame_QFN2ROWTolerances(TFootprintGenerator_QFN2ROW& AGenerator)
        : TTolerancesPage(AGenerator) {}
};

class TFrame_QFN2ROWFootprintCalc final : public TNoLeadFootprintCalcPage {
public:
    explicit TFrame_QFN2ROWFootprintCalc(TFootprintGenerator_QFN2ROW& AGenerator);

protected:
    QString Heading() const override;
    void ControlsWritten() override;

private:
    TFootprintGenerator_QFN2ROW& FGen;
};

class TFrame_QFN2ROWMechanicalCalc final : public TMechanicalCalcPage {
public:
    explicit TFrame_QFN2ROWMechanicalCalc(TFootprintGenerator_QFN2ROW& AGenerator)
        : TMechanicalCalcPage(AGenerator, {FixedPicture("QFN_MECHANICAL_PNG")}) {}
};

class TFrame_QFN2ROWCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_QFN2ROWCompDetails(TFootprintGenerator_QFN2ROW& AGenerator)
        : TCompDetailsPage(AGenerator) {}
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterQFN2ROWPages();

}  // namespace tessaly
