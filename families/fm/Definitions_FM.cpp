#include "families/fm/Definitions_FM.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TFMPackageDefinition>& TFMPackageDefinition::StoredFields() {
    using R = TFMPackageDefinition;
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        {"PinCount", &R::PinCount, 0}, {"Pitch", &R::Pitch, 0.0L},         {"Pitch1", &R::Pitch1, 0.0L},
        {"Emin", &R::Emin, 0.0L},      {"Emax", &R::Emax, 0.0L},           {"Dmin", &R::Dmin, 0.0L},
        {"Dmax", &R::Dmax, 0.0L},      {"D1min", &R::D1min, 0.0L},         {"D1max", &R::D1max, 0.0L},
        {"L1min", &R::L1min, 0.0L},    {"L1max", &R::L1max, 0.0L},         {"L2min", &R::L2min, 0.0L},
        {"L2max", &R::L2max, 0.0L},    {"Pmin", &R::Pmin, 0.0L},           {"Pmax", &R::Pmax, 0.0L},
        {"Qmin", &R::Qmin, 0.0L},      {"Qmax", &R::Qmax, 0.0L},           {"Bmin", &R::Bmin, 0.0L},
        {"Bmax", &R::Bmax, 0.0L},      {"B1min", &R::B1min, 0.0L},         {"B1max", &R::B1max, 0.0L},
        {"B2min", &R::B2min, 0.0L},    {"B2max", &R::B2max, 0.0L},         {"Hmin", &R::Hmin, 0.0L},
        {"Hmax", &R::Hmax, 0.0L},      {"H1min", &R::H1min, 0.0L},         {"H1max", &R::H1max, 0.0L},
        {"H2min", &R::H2min, 0.0L},    {"H2max", &R::H2max, 0.0L},         {"N2min", &R::N2min, 0.0L},
        {"N2max", &R::N2max, 0.0L},    {"Y2min", &R::Y2min, 0.0L},         {"Y2max", &R::Y2max, 0.0L},
        {"H3min", &R::H3min, 0.0L},    {"H3max", &R::H3max, 0.0L},         {"H4min", &R::H4min, 0.0L},
        {"H4max", &R::H4max, 0.0L},    {"N4min", &R::N4min, 0.0L},         {"N4max", &R::N4max, 0.0L},
        {"Y4min", &R::Y4min, 0.0L},    {"Y4max", &R::Y4max, 0.0L},         {"Nmin", &R::Nmin, 0.0L},
        {"Nmax", &R::Nmax, 0.0L},      {"Omin", &R::Omin, 0.0L},           {"Omax", &R::Omax, 0.0L},
        {"O1min", &R::O1min, 0.0L},    {"O1max", &R::O1max, 0.0L},         {"O2min", &R::O2min, 0.0L},
        {"O2max", &R::O2max, 0.0L},    {"cmin", &R::cmin, 0.0L},           {"cmax", &R::cmax, 0.0L},
        {"Q1min", &R::Q1min, 0.0L},    {"Q1max", &R::Q1max, 0.0L},         {"Q2min", &R::Q2min, 0.0L},
        {"Q2max", &R::Q2max, 0.0L},    {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TFMFootprintDefinition>& TFMFootprintDefinition::StoredFields() {
    using R = TFMFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>(
        {
            {"Y", &R::Yref, 0.0L},
            {"L2", &R::L2ref, 0.0L},
            {"DrillSizeP", &R::DrillSizeP, 0.0L},
            {"P", &R::Pref, 0.0L},
            {"Q", &R::Qref, 0.0L},
            {"C1", &R::C1ref, 0.0L},
            {"C2", &R::C2ref, 0.0L},
            {"C", &R::Cref, 0.0L},
            {"X", &R::Xref, 0.0L},
        },
        {
            {"H1", &R::H1ref, 0.0L},
            {"B2", &R::B2ref, 0.0L},
        }));
    return Table;
}

}  // namespace tessaly
