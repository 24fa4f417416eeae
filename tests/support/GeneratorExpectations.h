// What the family tests expect of every generator alike: the page entries of a generator made with
// or without pages, and input that the chain refuses.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/MessageManager.h"

namespace tessaly::test {

// The second sentence of the last pages' instructions, after the first.
inline const std::string cReviewSentence = " \n\rYou can review and modify them here.";

// A generator made with pages but no page factory: one entry per page with its caption and
// instructions in page order, none with a frame, and an empty caption past either end.
inline void ExpectPageTexts(TFootprintGenerator& Wizard,
                            const std::vector<std::pair<std::string, std::string>>& Expected) {
    ASSERT_EQ(Wizard.GetFrameCount(), static_cast<int32_t>(Expected.size()));
    for (int32_t I = 0; I < Wizard.GetFrameCount(); ++I) {
        SCOPED_TRACE(::testing::Message() << "page " << I);
        EXPECT_EQ(Wizard.GetFrameInformation(I).Caption, Expected[static_cast<size_t>(I)].first);
        EXPECT_EQ(Wizard.GetFrameInformation(I).Instructions, Expected[static_cast<size_t>(I)].second);
        EXPECT_EQ(Wizard.GetFrameInformation(I).Frame, nullptr);
    }
    EXPECT_EQ(Wizard.GetFrameInformation(Wizard.GetFrameCount()).Caption, "");
    EXPECT_EQ(Wizard.GetFrameInformation(-1).Caption, "");
}

// A generator made without pages: Count empty entries, the first, the last and one past either
// end without frame or texts, and no page whose controls could be read or written.
inline void ExpectEmptyPageEntries(TFootprintGenerator& Generator, int32_t Count) {
    EXPECT_EQ(Generator.GetFrameCount(), Count);
    for (int32_t Index : {0, Count - 1, Count, -1}) {
        const TFrameInfo Info = Generator.GetFrameInformation(Index);
        EXPECT_EQ(Info.Frame, nullptr);
        EXPECT_EQ(Info.Caption, "");
        EXPECT_EQ(Info.Instructions, "");
    }
    EXPECT_FALSE(Generator.GetState_FrameControls(nullptr));
    EXPECT_FALSE(Generator.SetState_FrameControls(nullptr));
}

// A record spoilt so, and the error the chain ends with.
template <class TGenerator>
struct TSpoiltRecord {
    void (*Spoil)(TGenerator&);
    const char* Message;
};

// Each case on a batch generator of its own (options prefix Prefix): the calculation refused, the
// case's message the last one, with code 0.
template <class TGenerator>
void ExpectEachRefused(const std::string& Prefix, const std::vector<TSpoiltRecord<TGenerator>>& Cases) {
    for (const TSpoiltRecord<TGenerator>& Case : Cases) {
        TMessageManager CaseMessages;
        TGenerator Spoilt(Prefix, {}, nullptr, false, eStoreMode_Batch);
        Spoilt.SetMessageManager(&CaseMessages);
        Case.Spoil(Spoilt);
        Spoilt.CalculateEverything();
        EXPECT_TRUE(Spoilt.CalculationRefused()) << Case.Message;
        EXPECT_EQ(CaseMessages.GetLastMessage(), Case.Message);
        EXPECT_EQ(CaseMessages.GetMessageItem(CaseMessages.MessageItemCount() - 1)->MessageID(), 0);
    }
}

}  // namespace tessaly::test
