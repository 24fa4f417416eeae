// The nine wizard pages of the ChipArray family. The package record keeps the array's own fillet
// goals, density letter and courtyard excess, and a termination shape stands for a whole example
// package: choosing another shape on the first page loads it over every package value. The pages
// of the body, the terminations, the heel spacing and the footprint are the family's own; the
// others are the shared pages with the array's fields. The mechanical page comes before the
// silkscreen page.
#pragma once

#include <memory>

#include "families/chiparray/FootprintGenerator_ChipArray.h"
#include "families/kits/twoterminal/pages/TwoTerminalPages.h"

namespace tessaly {

// The body and the termination shape.
class TFrame_ChipArrayPackage final : public TFamilyPage {
public:
    explicit TFrame_ChipArrayPackage(TFootprintGenerator_ChipArray& AGenerator);

    // The chosen shape, when it is not the package's: its preset replaces every package value,
    // the goals and the courtyard excess, and the page shows them. Choosing the shape the package
    // has (reopening the list, or code writing the page) keeps what the user entered.
    void cbHullSideTypeChange();

    TXPEdit *ecDmin, *ecDmax, *ecEmin, *ecEmax, *ecAmax;
    TXPComboBox* cbHullSideType;

protected:
    // Writing the page calculates too.
    void ControlsWritten() override { FGen.CalculateEverything(); }

private:
    TFootprintGenerator_ChipArray& FGen;
};

// The terminations: their width (and the end terminations' of ConvexS), length, pitch and count.
class TFrame_ChipArrayPackage2 final : public TFamilyPage {
public:
    explicit TFrame_ChipArrayPackage2(TFootprintGenerator_ChipArray& AGenerator);

    TXPEdit *ecBmin, *ecBmax, *ecLmin, *ecLmax, *ecPitchE, *ecPinCount, *ecB1min, *ecB1max;
    TXPLabel* Label_B1;

protected:
    void ControlsWritten() override;

private:
    TFootprintGenerator_ChipArray& FGen;
    std::vector<QWidget*> FB1Row;  // the end terminations' row, shown for ConvexS only
};

// The largest heel spacing only.
class TFrame_ChipArrayHeelSpacing final : public TFamilyPage {
public:
    explicit TFrame_ChipArrayHeelSpacing(TFootprintGenerator_ChipArray& AGenerator);

    TXPCheckBox* checkbox_HeelSpacing;
    TXPEdit* ecSEmax;
};

// The package record's goals; the list stands for the letters M, N and L. The box switches no
// calculation: while it is ticked the goals are the chosen letter's, and ticking it reloads them.
class TFrame_ChipArrayFillets final : public TFilletsPage {
public:
    explicit TFrame_ChipArrayFillets(TFootprintGenerator_ChipArray& AGenerator);

protected:
    void UpdateFromDensityLevel() override;

private:
    TFootprintGenerator_ChipArray& FGen;
};

// The package record's courtyard excess, which changes with the density letter only.
class TFrame_ChipArrayTolerances final : public TTolerancesPage {
public:
    explicit TFrame_ChipArrayTolerances(TFootprintGenerator_ChipArray& AGenerator)
        : TTolerancesPage(AGenerator, AGenerator.PackageDef()->CYExcess) {}
};

// The lands (X1 for the wide end lands of ConvexS), the row distance C and the pad shape.
class TFrame_ChipArrayFootprintCalc final : public TFamilyPage {
public:
    explicit TFrame_ChipArrayFootprintCalc(TFootprintGenerator_ChipArray& AGenerator);

    // The land edits open while the box is clear; the switch follows it and the chain runs.
    void checkbox_FootprintClick();
    // The pad shape of the checked button; the preview follows.
    void rbRoundedPadClick();

    TXPLabel* Label_Heading;
    TXPCheckBox* checkbox_Footprint;
    TXPEdit *ecFootprint_X1, *ecFootprint_Y1, *ecFootprint_X2, *ecFootprint_C1;
    TXPLabel* Label_X2;
    TXPRadioButton *rbRoundedPad, *rbRectangularPad;

protected:
    void ControlsWritten() override;

private:
    TFootprintGenerator_ChipArray& FGen;
};

class TFrame_ChipArrayMechanicalCalc final : public TMechanicalCalcPage {
public:
    // The courtyard's sizes are kept to whole hundredths.
    explicit TFrame_ChipArrayMechanicalCalc(TFootprintGenerator_ChipArray& AGenerator);
};

// The line width is the footprint record's.
class TFrame_ChipArraySilkscreen final : public TSilkscreenPage {
public:
    explicit TFrame_ChipArraySilkscreen(TFootprintGenerator_ChipArray& AGenerator);
};

// Entering the page calculates first, so that it shows the name of the values as they stand.
class TFrame_ChipArrayCompDetails final : public TCompDetailsPage {
public:
    explicit TFrame_ChipArrayCompDetails(TFootprintGenerator_ChipArray& AGenerator)
        : TCompDetailsPage(AGenerator), FGen(AGenerator) {}
    bool SetState_Controls() override {
        FGen.CalculateEverything();
        return TCompDetailsPage::SetState_Controls();
    }

private:
    TFootprintGenerator_ChipArray& FGen;
};

// Installs the family's page factory (the wizard calls it once at start; again changes nothing).
void RegisterChipArrayPages();

}  // namespace tessaly
