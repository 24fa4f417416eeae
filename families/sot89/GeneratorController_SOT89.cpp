#include "families/sot89/GeneratorController_SOT89.h"

#include <string_view>
#include <vector>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// A tab length the row does not give (mm).
constexpr long double cDefaultH1min = 2.6L;
constexpr long double cDefaultH1max = 2.85L;

// The solder fillet goals a row may give, each with the land columns that make it unnecessary.
struct TGoalColumn {
    std::string_view Column;
    std::vector<std::string_view> Lands;
};

// The land values a row can give after the spans: any column of a group present reads them all
// (each required) after setting the group's Given flags. F and P are the package's tolerances.
struct TLandGroup {
    std::vector<std::string_view> Columns;
    std::vector<bool TFootprintDefinition::*> Given;
    bool Tolerances = false;
};

}  // namespace

void TGeneratorController_SOT89::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOT89>("SOT89", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOT89::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_SOT89& Generator = FamilyGenerator<TFootprintGenerator_SOT89>();
    TSOT89PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT89FootprintDefinition& Fp = *Generator.FootprintDef();

    Row.Integer("PinCount", Pkg.PinCount);
    const bool FiveLeads = Pkg.PinCount == 5;
    // Every package column present is read; Required says when a missing one is an error.
    const auto Read = [&](std::initializer_list<std::string_view> Columns, bool Required) {
        for (std::string_view Column : Columns) Row.Read(Pkg, Column, Required);
    };
    Read({"Hmin", "Hmax"}, !Row.Exists("Z"));
    // A tab length the row does not give is the usual one.
    if (Row.Exists("H1min"))
        Row.Read(Pkg, "H1min");
    else
        Pkg.H1min = cDefaultH1min;
    if (Row.Exists("H1max"))
        Row.Read(Pkg, "H1max");
    else
        Pkg.H1max = cDefaultH1max;
    const bool SecondSpanGiven = !FiveLeads || Row.Exists("Z2");
    Read({"Lmin", "Lmax"}, !(Row.Exists("Y1") && SecondSpanGiven));
    Read({"Bmin", "Bmax"}, !Row.Exists("X1"));
    Read({"B1min", "B1max"}, !Row.Exists("X2"));
    Read({"Dmin", "Dmax"}, !Row.AllExist({"R2", "V2", "B"}));
    Read({"D1min", "D1max"}, !Row.Exists("X3"));
    Read({"Emin", "Emax"}, !(Row.AllExist({"R1", "A"}) && SecondSpanGiven));
    Read({"Amax", "Pitch", "DensityLevel"}, true);
    Pkg.ReversePins = false;
    std::string PinOrder;
    if (Row.Text("PinOrder", PinOrder)) Pkg.ReversePins = SameText(PinOrder, "R");

    // The pattern is drawn with the row's lead count, and named and described with it.
    Fp.Nref = Pkg.PinCount;
    Pkg.Nref = Pkg.PinCount;
    if (!FiveLeads && Pkg.PinCount != 3) Row.Refuse("Field \"PinCount\" must contain either 3 or 5.");
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
    SwitchOnCalculation(Fp);

    // The toe goal is unnecessary only with every span and length it enters.
    std::vector<std::string_view> ToeLands = {"Z", "Y1", "Y2"};
    if (FiveLeads) ToeLands.push_back("Z2");
    const std::vector<TGoalColumn> Goals = {
        {"JTmin", ToeLands}, {"JHmin", {"Y1"}}, {"JS1min", {"X1"}}, {"JS2min", {"X2"}}, {"JS3min", {"X3"}}};
    const auto Replaced = [&](const TGoalColumn& Goal) {
        for (std::string_view Land : Goal.Lands)
            if (!Row.Exists(Land)) return false;
        return true;
    };
    bool AnyGoal = false;
    bool Complete = true;
    for (const TGoalColumn& Goal : Goals) {
        AnyGoal = AnyGoal || Row.Exists(Goal.Column);
        Complete = Complete && (Row.Exists(Goal.Column) || Replaced(Goal));
    }
    if (AnyGoal && !Complete) {
        WarnMissingFilletGoals(Row);
    } else if (AnyGoal) {
        bool Valid = true;
        for (const TGoalColumn& Goal : Goals) Valid = Row.TryRead(Pkg, Goal.Column, !Replaced(Goal)) && Valid;
        if (Valid)
            Fp.CalculateFootprintValuesFromFillets = false;
        else
            WarnInvalidFilletGoals(Row);
    }

    // The spans and lengths of the land, with the step's angle.
    const TStoredFieldTable<TSOT89FootprintDefinition>& Columns = TSOT89FootprintDefinition::BatchColumns();
    if (Row.AnyExists({"Z", "Y1", "Y2", "Y3"}) || (FiveLeads && Row.Exists("Z2"))) {
        Fp.ZmaxGiven = Fp.Y1refGiven = Fp.Y2refGiven = Fp.Y3refGiven = true;
        for (std::string_view Column : {"Z", "Y1", "Y2", "Y3"}) Row.ReadFrom(Columns, Fp, Column);
        if (FiveLeads) {
            Fp.Z2maxGiven = true;
            Row.ReadFrom(Columns, Fp, "Z2");
        }
        if (Row.Exists("Alpha")) {
            Fp.AlphaGiven = true;
            if (Row.ReadFrom(Columns, Fp, "Alpha") && Fp.Alpha != 45 && Fp.Alpha != 90)
                Row.Refuse("Field \"Alpha\" must be 45 or 90.");
        }
    }
    using R = TSOT89FootprintDefinition;
    using B = TFootprintDefinition;
    for (const auto& [Column, Given] : {std::pair<std::string_view, bool R::*>{"X1", &R::X1maxGiven},
                                        {"X2", &R::X2maxGiven},
                                        {"X3", &R::X3maxGiven}}) {
        if (!Row.Exists(Column)) continue;
        Fp.*Given = true;
        Row.ReadFrom(Columns, Fp, Column);
    }
    const std::vector<TLandGroup> Groups = {
        {{"CYExcess"}, {&B::CYExcessGiven}},
        {{"F", "P"}, {}, true},
        {{"V1", "V2"}, {&B::CourtyardGiven}},
        {{"R1", "R2"}, {&B::SilkscreenGiven}},
    };
    for (const TLandGroup& Group : Groups) {
        bool Present = false;
        for (std::string_view Column : Group.Columns) Present = Present || Row.Exists(Column);
        if (!Present) continue;
        for (bool B::*Given : Group.Given) Fp.*Given = true;
        if (Group.Tolerances) Fp.CalculateDefaultTolerances = false;
        for (std::string_view Column : Group.Columns) {
            if (Group.Tolerances)
                Row.Read(Pkg, Column);
            else
                Row.ReadFrom(Columns, Fp, Column);
        }
    }
    if (Row.Exists("BO")) {
        Fp.BodyOffsetGiven = true;
        Row.ReadFrom(Columns, Fp, "BO");
    }
    if (Row.AnyExists({"A", "B"})) {
        Fp.AssemblyGiven = true;
        Row.ReadFrom(Columns, Fp, "A");
        Row.ReadFrom(Columns, Fp, "B");
    }
    return Row.Passed();
}

}  // namespace tessaly
