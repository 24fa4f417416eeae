#include <gtest/gtest.h>

#include <string>

#include "families/can/CANRows.h"
#include "families/can/GeneratorController_CAN.h"
#include "families/canfm/CANFMRows.h"
#include "families/canfm/GeneratorController_CANFM.h"
#include "families/dip/DIPRows.h"
#include "families/dip/GeneratorController_DIP.h"
#include "families/fm/FMRows.h"
#include "families/fm/GeneratorController_FM.h"
#include "families/pcy/GeneratorController_PCY.h"
#include "families/pcy/PCYRows.h"
#include "families/sip/GeneratorController_SIP.h"
#include "families/sip/SIPRows.h"
#include "families/zip/GeneratorController_ZIP.h"
#include "families/zip/ZIPRows.h"

namespace tessaly {
namespace {

using test::TRowCase;

class LeadHoleTest;

// A row of a through-hole family, made by that family's controller.
struct TLeadHoleCase {
    TRowCase Case;
    void (*Expect)(LeadHoleTest& Test, const TRowCase& Case);
};

class LeadHoleTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TLeadHoleCase> {
public:
    template <class TController>
    static void Expect(LeadHoleTest& Test, const TRowCase& Case) {
        Test.ExpectRowCase<TController>(Case);
    }
};

std::string LeadHoleCaseName(const ::testing::TestParamInfo<TLeadHoleCase>& Info) {
    return Info.param.Case.Label;
}

// Catches lands that cannot be made written without a word: a drill as wide as its land's narrow
// side (a pad trimmed to the pitch, a given pad), and holes of different leads, or of a lead and a
// mounting hole, that touch or overlap, in every through-hole family; each refusal names the row's
// columns that placed and sized them.
TEST_P(LeadHoleTest, LandsThatCannotBeMadeAreRefusedNamingTheirColumns) {
    GetParam().Expect(*this, GetParam().Case);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, LeadHoleTest, ::testing::Values(
    // Pitch 1.0 trims the pads along the row to 0.7, round a drill of 1.0 from the lead.
    TLeadHoleCase{{.Label = "FMPitchTrimsThePadNarrowerThanTheDrill", .Base = test::TO220VerticalRow,
                   .Changes = {{"Pitch", "1.0"}}, .Made = false,
                   .Says = {"Invalid geometry: the pads, trimmed to 0.7 along the row by the pitch, are no wider than "
                            "their drill 1 (Pitch 1.0, Bmax 0.90, cmin 0.45, cmax 0.60)"}},
                  LeadHoleTest::Expect<TGeneratorController_FM>},
    // A pad trimmed to 0.9 - 0.3 = 0.6 round a drill of 0.6 leaves no copper beside the hole.
    TLeadHoleCase{{.Label = "SIPDrillAsWideAsTheTrimmedPad", .Base = test::SIP9Row,
                   .Changes = {{"Pitch", "0.9"}}, .Made = false,
                   .Says = {"the pads, trimmed to 0.6 along the row by the pitch, are no wider than their drill 0.6"}},
                  LeadHoleTest::Expect<TGeneratorController_SIP>},
    TLeadHoleCase{{.Label = "SIPPadJustWiderThanTheDrill", .Base = test::SIP9Row,
                   .Changes = {{"Pitch", "0.95"}}, .Pads = 9}, LeadHoleTest::Expect<TGeneratorController_SIP>},
    // The lead's 1.0 makes a drill of 1.3 between pads narrowed to 1.0 by the pitch of 1.27.
    TLeadHoleCase{{.Label = "PCYLeadTooThickForThePitch", .Base = test::TO92Row,
                   .Changes = {{"Bmax", "1.0"}}, .Made = false,
                   .Says = {"Invalid geometry: the pads, trimmed to 1 along the row by the pitch, are no wider than "
                            "their drill 1.3 (Pitch 1.27, Bmin 0.40, Bmax 1.0, cmin 0.35, cmax 0.48)"}},
                  LeadHoleTest::Expect<TGeneratorController_PCY>},
    // An oblong pad's narrow side, not its long one, holds the drill of 0.9.
    TLeadHoleCase{{.Label = "DIPGivenPadNarrowerThanTheDrill", .Base = test::PDIP8Row,
                   .Changes = {{"X", "0.8"}, {"Y", "2.0"}}, .Made = false,
                   .Says = {"Invalid quantity 0.8 in field X: the drill must be smaller than the pad, and the drill "
                            "0.9 comes from Bmax 0.56"},
                   .Unsaid = {"field Y"}},
    LeadHoleTest::Expect<TGeneratorController_DIP>},
    TLeadHoleCase{{.Label = "DIPGivenDrillAsWideAsTheNarrowSide", .Base = test::PDIP8Row,
                   .Changes = {{"X", "1.0"}, {"Y", "2.0"}, {"DrillSize", "1.0"}}, .Made = false,
                   .Says = {"Invalid quantity 1.0 in field DrillSize: the drill must be smaller than the pad X 1.0"}},
                  LeadHoleTest::Expect<TGeneratorController_DIP>},
    // Pads of 0.8 across the row hold the drill; the drills of 0.9, 0.9 apart, meet edge to edge.
    TLeadHoleCase{{.Label = "DIPHolesEdgeToEdge", .Base = test::PDIP8Row,
                   .Changes = {{"Pitch", "0.9"}, {"X", "0.95"}, {"Y", "2.0"}}, .Made = false,
                   .Says = {"Invalid geometry: the holes of pins 1 and 2 meet: drilled 0.9 across, their centres lie "
                            "0.9 apart (Pitch 0.9, Bmax 0.56)"},
                   .Unsaid = {"RowSpacing"}},
                  LeadHoleTest::Expect<TGeneratorController_DIP>},
    // A given drill of 0.9 at a pitch of 0.9: the holes touch, and the drill is named as given.
    TLeadHoleCase{{.Label = "DIPGivenDrillsTouch", .Base = test::PDIP8Row,
                   .Changes = {{"Pitch", "0.9"}, {"DrillSize", "0.9"}, {"X", "0.95"}, {"Y", "2.0"}}, .Made = false,
                   .Says = {"Invalid geometry: the holes of pins 1 and 2 meet: drilled 0.9 across, their centres lie "
                            "0.9 apart (Pitch 0.9, DrillSize 0.9)"}},
                  LeadHoleTest::Expect<TGeneratorController_DIP>},
    // Consecutive pins lie in different rows: 0.45 along, 0.3 across, 0.54 apart, drilled 0.6.
    TLeadHoleCase{{.Label = "ZIPStaggeredHolesOverlap", .Base = test::ZIP20Row,
                   .Changes = {{"Pitch", "0.45"}, {"RowSpacing", "0.3"}}, .Made = false,
                   .Says = {"the holes of pins 1 and 2 meet: drilled 0.6 across, their centres lie 0.5408 apart",
                            "Pitch 0.45", "RowSpacing 0.3", "Bmax 0.60"}},
                  LeadHoleTest::Expect<TGeneratorController_ZIP>},
    // Three leads 90 degrees apart on a circle 0.8 across lie 0.57 apart; a given drill is not
    // reduced to make room.
    TLeadHoleCase{{.Label = "CANLeadCircleTooSmall", .Base = test::TO39Row,
                   .Changes = {{"Cmin", "0.8"}, {"Cmax", "0.8"}, {"DrillSize", "0.7"}}, .Made = false,
                   .Says = {"Invalid geometry: the holes of pins 1 and 2 meet: drilled 0.7 across, their centres lie "
                            "0.5657 apart (Cmin 0.8, Cmax 0.8, Beta 90, DrillSize 0.7)"}},
                  LeadHoleTest::Expect<TGeneratorController_CAN>},
    // Five leads 90 degrees apart go round the circle once and more: lead 5 is drilled where lead 1
    // is, though no lead between them meets either. The drill of 0.9 goes down to 0.7 for a pad
    // clearance it cannot reach.
    TLeadHoleCase{{.Label = "CANLeadsWrapRoundTheCircle", .Base = test::TO39Row, .Changes = {{"PinCount", "5"}},
                   .Made = false,
                   .Says = {"Invalid geometry: the holes of pins 1 and 5 meet: drilled 0.7 across, their centres lie "
                            "0 apart (Cmin 4.83, Cmax 5.33, Beta 90, Bmax 0.53)"}},
                  LeadHoleTest::Expect<TGeneratorController_CAN>},
    // A thousand leads round a circle 300 across, 0.94 apart (drilled 0.7, as above), the last where
    // the first is: found among all the others.
    TLeadHoleCase{{.Label = "CANThousandLeadsCloseTheCircle", .Base = test::TO39Row,
                   .Changes = {{"PinCount", "1000"}, {"Beta", "0.36036036036"}, {"Cmin", "300"}, {"Cmax", "300"}},
                   .Made = false,
                   .Says = {"Invalid geometry: the holes of pins 1 and 1000 meet: drilled 0.7 across, their centres "
                            "lie 0 apart (Cmin 300, Cmax 300, Beta 0.36036036036, Bmax 0.53)"}},
                  LeadHoleTest::Expect<TGeneratorController_CAN>},
    TLeadHoleCase{{.Label = "CANFMLeadsCloserThanTheirDrills", .Base = test::TO3Row,
                   .Changes = {{"Pitch", "1.0"}}, .Made = false,
                   .Says = {"Invalid geometry: the holes of pins 1 and 2 meet: drilled 1.4 across, their centres lie "
                            "1 apart (Pitch 1.0, Bmax 1.09)"}},
                  LeadHoleTest::Expect<TGeneratorController_CANFM>},
    // Lying flat, lead 2 (drilled 1) lies 2.6 from the mounting hole (drilled 4.2): they touch.
    TLeadHoleCase{{.Label = "FMMountingHoleTouchesALead", .Base = test::TO220HorizontalRow,
                   .Changes = {{"Q1min", "2.6"}, {"Q1max", "2.6"}}, .Made = false,
                   .Says = {"Invalid geometry: the holes of pin 2 and mounting hole 4 meet: drilled 1 and 4.2 across, "
                            "their centres lie 2.6 apart (Pitch 2.54, Q1min 2.6, Q1max 2.6, Pitch1 5.08, Bmax 0.90, "
                            "cmin 0.45, cmax 0.60, Pmax 3.90)"}},
                  LeadHoleTest::Expect<TGeneratorController_FM>},
    TLeadHoleCase{{.Label = "FMMountingHoleOverlapsALead", .Base = test::TO220HorizontalRow,
                   .Changes = {{"Q1min", "2.5"}, {"Q1max", "2.5"}, {"X", "1.05"}, {"Y", "1.05"}}, .Made = false,
                   .Says = {"the holes of pin 2 and mounting hole 4 meet: drilled 1 and 4.2 across, their centres "
                            "lie 2.5 apart", "Q1min 2.5"},
                   .Unsaid = {"X 1.05"}},
                  LeadHoleTest::Expect<TGeneratorController_FM>},
    // 0.05 farther the holes stay apart: three leads and the mounting hole.
    TLeadHoleCase{{.Label = "FMMountingHoleClearOfTheLeads", .Base = test::TO220HorizontalRow,
                   .Changes = {{"Q1min", "2.65"}, {"Q1max", "2.65"}}, .Pads = 4, .Unsaid = {"holes of"}},
                  LeadHoleTest::Expect<TGeneratorController_FM>},
    // Two leads 2 apart stand 2 from the right mounting hole: lead 1 lies 2.24 from it, within the
    // drills' mean of (1.4 + 4.5) / 2.
    TLeadHoleCase{{.Label = "CANFMMountingHoleMeetsALead", .Base = test::TO3Row,
                   .Changes = {{"Pitch", "2.0"}, {"Smin", "2.0"}, {"Smax", "2.0"}}, .Made = false,
                   .Says = {"Invalid geometry: the holes of pin 1 and mounting hole 4 meet: drilled 1.4 and 4.5 "
                            "across, their centres lie 2.2361 apart (Pitch 2.0, Smin 2.0, Smax 2.0, Bmax 1.09, "
                            "Pmax 4.19)"}},
                  LeadHoleTest::Expect<TGeneratorController_CANFM>},
    // The flange's mounting holes, drilled 4.5, only 3 apart; its circles of one radius still join.
    TLeadHoleCase{{.Label = "CANFMMountingHolesMeet", .Base = test::TO3Row,
                   .Changes = {{"Qmin", "3.0"}, {"Qmax", "3.0"}, {"Rmax", "10"}, {"R3max", "10"}}, .Made = false,
                   .Says = {"Invalid geometry: the mounting holes 3 and 4 meet: drilled 4.5 across, their centres lie "
                            "3 apart (Qmin 3.0, Qmax 3.0, Pmax 4.19)"},
                   .Unsaid = {"holes of pin"}},
                  LeadHoleTest::Expect<TGeneratorController_CANFM>},
    // An absent lead leaves no hole to meet.
    TLeadHoleCase{{.Label = "CANFMAbsentLeadMeetsNothing", .Base = test::TO3Row,
                   .Changes = {{"Pitch", "1.0"}, {"AbsentPins", "2"}}, .Pads = 3},
                  LeadHoleTest::Expect<TGeneratorController_CANFM>}),
    LeadHoleCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
