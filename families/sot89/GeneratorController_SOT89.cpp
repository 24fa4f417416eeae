#include "families/sot89/GeneratorController_SOT89.h"

#include <span>
#include <string_view>
#include <vector>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// A tab length the row does not give (mm).
constexpr long double cDefaultH1min = 2.6L;
constexpr long double cDefaultH1max = 2.85L;

// The solder fillet goals a row may give, each with the land columns that make it unnecessary:
// the toe goal only with every span and length it enters.
const TFilletGoalColumn cThreeLeadGoals[] = {{"JTmin", {"Z", "Y1", "Y2"}},
                                             {"JHmin", {"Y1"}},
                                             {"JS1min", {"X1"}},
                                             {"JS2min", {"X2"}},
                                             {"JS3min", {"X3"}}};
const TFilletGoalColumn cFiveLeadGoals[] = {{"JTmin", {"Z", "Y1", "Y2", "Z2"}},
                                            {"JHmin", {"Y1"}},
                                            {"JS1min", {"X1"}},
                                            {"JS2min", {"X2"}},
                                            {"JS3min", {"X3"}}};

// The spans and lengths of the land; Alpha goes with them.
const std::vector<TLandOverride<TSOT89FootprintDefinition>>& SpanOverrides(bool FiveLeads) {
    using R = TSOT89FootprintDefinition;
    static const std::vector<TLandOverride<R>> cThreeLeads = {
        {{"Z", "Y1", "Y2", "Y3"}, {&R::ZmaxGiven, &R::Y1refGiven, &R::Y2refGiven, &R::Y3refGiven}}};
    static const std::vector<TLandOverride<R>> cFiveLeads = {
        {{"Z", "Y1", "Y2", "Y3", "Z2"},
         {&R::ZmaxGiven, &R::Y1refGiven, &R::Y2refGiven, &R::Y3refGiven, &R::Z2maxGiven}}};
    return FiveLeads ? cFiveLeads : cThreeLeads;
}

// The land values a row can give after the spans, in their order.
const std::vector<TLandOverride<TSOT89FootprintDefinition>>& LandOverrides() {
    using R = TSOT89FootprintDefinition;
    using B = TFootprintDefinition;
    static const std::vector<TLandOverride<R>> Groups = {
        {{"X1"}, {&R::X1maxGiven}},
        {{"X2"}, {&R::X2maxGiven}},
        {{"X3"}, {&R::X3maxGiven}},
        {{"CYExcess"}, {&B::CYExcessGiven}},
        {{"F", "P"}, {}, true},
        {{"V1", "V2"}, {&B::CourtyardGiven}},
        {{"R1", "R2"}, {&B::SilkscreenGiven}},
        {{"BO"}, {&R::BodyOffsetGiven}},
        {{"A", "B"}, {&B::AssemblyGiven}},
    };
    return Groups;
}

}  // namespace

std::vector<TColumnMeaning> TGeneratorController_SOT89::ColumnMeanings() const {
    const auto* Alpha = TSOT89FootprintDefinition::BatchColumns().FindColumn("Alpha");
    return {
        {"PinCount", "Number of leads: 3, or 5 with the second column on the far side of the body"},
        {"PinOrder",
         "R (either letter case): leads 1 and 3 change places; anything else, an empty cell too: the normal "
         "order",
         "text"},
        {"Z2", "Five leads: span between the outer ends of the two lead columns (Z2); with Z, Y1, Y2 and Y3",
         "mm"},
        {"Alpha", Alpha->Meaning(), Alpha->Unit()}};
}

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
    Pkg.Nref = Pkg.PinCount;
    if (!FiveLeads && Pkg.PinCount != 3) Row.Refuse("Field \"PinCount\" must contain either 3 or 5.");
    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    // Goals that land values replace are read all the same when the row has them.
    ReadFilletGoals(Row, Pkg, Fp,
                    FiveLeads ? std::span<const TFilletGoalColumn>(cFiveLeadGoals)
                              : std::span<const TFilletGoalColumn>(cThreeLeadGoals),
                    eOptionalWhenReplaced);

    const TStoredFieldTable<TSOT89FootprintDefinition>& Columns = TSOT89FootprintDefinition::BatchColumns();
    const bool SpansGiven = ReadLandOverrides(Row, Pkg, Fp, SpanOverrides(FiveLeads), Columns);
    // The step's angle goes with the spans, and only with them; any other angle in the family's
    // own words, not as a count out of its field's range.
    if (SpansGiven && Row.Exists("Alpha")) {
        Fp.AlphaGiven = true;
        int32_t Alpha = 0;
        if (APackage.GetState_ValueAsInteger(nullptr, "Alpha", Alpha, true) && Alpha != 45 && Alpha != 90)
            Row.Refuse("Field \"Alpha\" must be 45 or 90.");
        else
            Row.ReadFrom(Columns, Fp, "Alpha");
    }
    ReadLandOverrides(Row, Pkg, Fp, LandOverrides(), Columns);
    return Row.Passed();
}

}  // namespace tessaly
