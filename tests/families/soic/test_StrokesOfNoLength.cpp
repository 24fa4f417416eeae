// Rows whose own values would draw lines of no length: a silkscreen outline given a size of 0, a
// DPAK bracket left no room for its arms, Chip Array blocks that meet. Whatever the family, nothing
// of no length is written on any layer, and where that leaves a silkscreen outline short the
// warning says why, naming the row's own columns, or that there was no room for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "families/chiparray/GeneratorController_ChipArray.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "families/kits/dualrow/RowCaseTest.h"
#include "families/soic/GeneratorController_SOIC.h"

namespace tessaly {
namespace {

using test::Changed;
using test::TRowColumns;
using test::Written;

// An 8-lead narrow SOIC, its pads trimmed to the body.
TRowColumns SO8() {
    return {{"DensityLevel", "N"}, {"PinCount", "8"}, {"Pitch", "1.27"}, {"Hmin", "5.80"},
            {"Hmax", "6.20"},      {"Lmin", "0.40"},  {"Lmax", "1.27"},  {"Bmin", "0.31"},
            {"Bmax", "0.51"},      {"Emin", "3.80"},  {"Emax", "4.00"},  {"Dmin", "4.80"},
            {"Dmax", "5.00"},      {"Amax", "1.75"},  {"A1min", "0.10"}, {"AbsentPins", ""}};
}

// A TO-252: leads 1 and 3 and the tab 4.
TRowColumns TO252() {
    return {{"DensityLevel", "N"}, {"PinCount", "4"}, {"TabNumber", "4"}, {"TrimmedPins", "2"},
            {"Pitch", "2.29"},     {"Hmin", "9.40"},  {"Hmax", "10.41"},  {"Bmin", "0.64"},
            {"Bmax", "0.89"},      {"Lmin", "1.40"},  {"Lmax", "1.78"},   {"Dmin", "5.97"},
            {"Dmax", "6.22"},      {"Emin", "6.35"},  {"Emax", "6.73"},   {"L2min", "5.21"},
            {"L2max", "5.71"},     {"B2min", "4.95"}, {"B2max", "5.46"},  {"L3min", "0.89"},
            {"L3max", "1.27"},     {"Amax", "2.39"},  {"A1min", "0"}};
}

// A 0603 x 4 chip array of the shape given, at pitch 0.8.
TRowColumns Array0603(const char* Shape, const char* B1min, const char* B1max) {
    return {{"PackageType", Shape}, {"DensityLevel", "N"}, {"Dmin", "3.05"},  {"Dmax", "3.35"},
            {"Emin", "1.40"},       {"Emax", "1.80"},      {"Bmin", "0.25"},  {"Bmax", "0.55"},
            {"B1min", B1min},       {"B1max", B1max},      {"Lmin", "0.30"},  {"Lmax", "0.50"},
            {"Amin", "0"},          {"Amax", "1.00"},      {"PinCount", "8"}, {"Pitch", "0.8"}};
}

constexpr const char* cTrimmed = "Warning: Pads are trimmed to prevent from extending under body";

class StrokesOfNoLengthTest : public test::TRowCaseTest {};

// Catches a track from a point to itself or an arc of radius 0 written on any layer, a silkscreen
// outline whose sizes of 0 leave it short without a word, "no room" said where the row's own sizes
// are at fault, and those sizes not named.
TEST_F(StrokesOfNoLengthTest, NothingOfNoLengthIsWrittenAndTheOutlineSaysWhy) {
    using TWrite = std::function<test::TRowOutcome(const TRowColumns&)>;
    const TWrite SOIC = [this](const TRowColumns& Row) { return Write<TGeneratorController_SOIC>(Row); };
    const TWrite DPAK = [this](const TRowColumns& Row) { return Write<TGeneratorController_DPAK>(Row); };
    const TWrite ChipArray = [this](const TRowColumns& Row) {
        return Write<TGeneratorController_ChipArray>(Row);
    };
    const struct {
        const char* Name;
        TWrite Family;
        TRowColumns Row;
        int Pads;
        std::string Warning;  // a part of its one warning; "": none
    } Cases[] = {
        {"SOIC outline of no size", SOIC, Changed(SO8(), {{"R1", "0"}, {"R2", "0"}}), 8,
         "was drawn, but its silkscreen outline has no length: fields \"R1\" and \"R2\" are 0"},
        {"SOIC outline of no width", SOIC, Changed(SO8(), {{"R1", "0"}, {"R2", "5"}}), 8,
         "was drawn, but its silkscreen outline leaves out lines of no length: field \"R1\" is 0"},
        {"SOIC outline of no length", SOIC, Changed(SO8(), {{"R1", "4"}, {"R2", "0"}}), 8,
         "was drawn, but its silkscreen outline leaves out lines of no length: field \"R2\" is 0"},
        {"DPAK bracket without arms", DPAK, Changed(TO252(), {{"R1", "6.7"}, {"R2", "0"}}), 3,
         "was drawn, but its silkscreen outline leaves out lines of no length: field \"R2\" is 0"},
        // The bracket keeps its clearance from the tab pad, which leaves its arms no room.
        {"DPAK body edge on the tab", DPAK, Changed(TO252(), {{"L3min", "0"}}), 3,
         "was drawn, but there was no room for its silkscreen outline (columns"},
        // The blocks of the assembly outline meet; their lands overlap, which is warned of alone.
        {"Chip Array blocks that meet", ChipArray,
         Changed(Array0603("Concave", "0", "0"), {{"Dmin", "3.00"}, {"Dmax", "3.40"}, {"Bmax", "1.0"}}), 8,
         "overlap by 0.050 mm"},
        {"Chip Array wide ends that meet", ChipArray, Array0603("ConvexS", "0.46", "1.0"), 8, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const test::TRowOutcome Outcome = Case.Family(Case.Row);
        test::ExpectRow(Outcome, Written(Case.Pads, Case.Warning), {cTrimmed});
        for (const test::TTrackSeen& Track : Outcome.Drawing.Tracks)
            EXPECT_FALSE(Track.X1 == Track.X2 && Track.Y1 == Track.Y2)
                << "a track of no length at " << Track.X1 << ", " << Track.Y1 << " on layer "
                << Track.Layer.ID;
        for (const test::TArcSeen& Arc : Outcome.Drawing.Arcs)
            EXPECT_GT(Arc.Radius, 0) << "an arc of no length at " << Arc.X << ", " << Arc.Y;
    }
}

}  // namespace
}  // namespace tessaly
