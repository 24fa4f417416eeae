#include <gtest/gtest.h>

#include "core/MessageManager.h"

namespace tessaly {
namespace {

struct KindCase {
    void (TMessageManager::*Add)(std::string_view, int32_t);
    TMessageType Type;
    const char* Stored;
    int Errors, Warnings, Fatals;
};

class MessageKindTest : public ::testing::TestWithParam<KindCase> {};

// Catches a wrong prefix, a wrong kind, or the wrong counter (or any counter for comments).
TEST_P(MessageKindTest, PrefixKindAndCounter) {
    const KindCase& C = GetParam();
    TMessageManager Manager;
    (Manager.*C.Add)("Pads are trimmed", 14);
    ASSERT_EQ(Manager.MessageItemCount(), 1);
    const TMessageItem* Item = Manager.GetMessageItem(0);
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->MessageType(), C.Type);
    EXPECT_EQ(Item->MessageStr(), C.Stored);
    EXPECT_EQ(Item->MessageID(), 14);
    EXPECT_EQ(Manager.GetLastMessage(), C.Stored);
    EXPECT_EQ(Manager.ErrorCount(), C.Errors);
    EXPECT_EQ(Manager.WarningCount(), C.Warnings);
    EXPECT_EQ(Manager.FatalErrorCount(), C.Fatals);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageKindTest,
    ::testing::Values(KindCase{&TMessageManager::AddWarning, eWarning, "Warning: Pads are trimmed", 0, 1, 0},
                      KindCase{&TMessageManager::AddError, eError, "Error: Pads are trimmed", 1, 0, 0},
                      KindCase{&TMessageManager::AddFatalError, eFatalError, "Fatal Error: Pads are trimmed",
                               0, 0, 1},
                      KindCase{&TMessageManager::AddComment, eComment, "Pads are trimmed", 0, 0, 0}));

// Catches the kinds' numbers drifting: the report maps them by value.
TEST(MessageManager, KindValues) {
    EXPECT_EQ(eComment, 0);
    EXPECT_EQ(eError, 1);
    EXPECT_EQ(eWarning, 2);
    EXPECT_EQ(eFatalError, 3);
}

// Catches an out-of-range insert clamped or appended instead of ignored, and Insert placing the
// item anywhere but AIndex.
TEST(MessageManager, InsertOnlyWithinZeroToCount) {
    TMessageManager Manager;
    Manager.AddComment("a", 0);
    Manager.AddComment("b", 0);
    Manager.InsertError("x", 0, 5);
    Manager.InsertWarning("x", 0, -1);
    EXPECT_EQ(Manager.MessageItemCount(), 2);
    EXPECT_EQ(Manager.ErrorCount(), 0);
    EXPECT_EQ(Manager.WarningCount(), 0);

    Manager.InsertError("x", 0, 2);  // the count itself appends
    EXPECT_EQ(Manager.GetLastMessage(), "Error: x");
    Manager.InsertFatalError("first", 7, 0);
    Manager.InsertComment("second", 3, 1);
    ASSERT_EQ(Manager.MessageItemCount(), 5);
    EXPECT_EQ(Manager.GetMessageItem(0)->MessageStr(), "Fatal Error: first");
    EXPECT_EQ(Manager.GetMessageItem(1)->MessageStr(), "second");
    EXPECT_EQ(Manager.GetMessageItem(2)->MessageStr(), "a");
    EXPECT_EQ(Manager.ErrorCount(), 1);
    EXPECT_EQ(Manager.FatalErrorCount(), 1);
}

// Catches a removal that takes an error, one before the position, or leaves the warning count as
// it was.
TEST(MessageManager, RemovingWarningsAndCommentsKeepsTheErrors) {
    TMessageManager Manager;
    Manager.AddWarning("before", 3);
    Manager.AddWarning("trimmed", 14);
    Manager.AddError("refused", 0);
    Manager.AddComment("noted", 14);
    Manager.AddFatalError("fatal", 11);
    Manager.AddWarning("drawn", 13);
    Manager.RemoveWarningsAndCommentsFrom(1);
    ASSERT_EQ(Manager.MessageItemCount(), 3);
    EXPECT_EQ(Manager.GetMessageItem(0)->MessageStr(), "Warning: before");
    EXPECT_EQ(Manager.GetMessageItem(1)->MessageStr(), "Error: refused");
    EXPECT_EQ(Manager.GetMessageItem(2)->MessageStr(), "Fatal Error: fatal");
    EXPECT_EQ(Manager.WarningCount(), 1);
    EXPECT_EQ(Manager.ErrorCount(), 1);
    EXPECT_EQ(Manager.FatalErrorCount(), 1);
    Manager.RemoveWarningsAndCommentsFrom(3);  // past the last: nothing
    EXPECT_EQ(Manager.MessageItemCount(), 3);
}

// Catches out-of-range reads returning an item (or crashing) instead of null.
TEST(MessageManager, GetMessageItemOutsideIsNull) {
    TMessageManager Manager;
    EXPECT_EQ(Manager.GetMessageItem(0), nullptr);
    EXPECT_EQ(Manager.GetLastMessage(), "");
    Manager.AddWarning("w", 1);
    EXPECT_EQ(Manager.GetMessageItem(-1), nullptr);
    EXPECT_EQ(Manager.GetMessageItem(1), nullptr);
}

// Catches Clear leaving counters behind, and duplicates being merged at this level.
TEST(MessageManager, ClearResetsItemsAndCounters) {
    TMessageManager Manager;
    Manager.Clear();
    EXPECT_EQ(Manager.MessageItemCount(), 0);
    Manager.AddError("same", 0);
    Manager.AddError("same", 0);
    Manager.AddWarning("w", 3);
    Manager.AddFatalError("f", 4);
    EXPECT_EQ(Manager.MessageItemCount(), 4);
    EXPECT_EQ(Manager.ErrorCount(), 2);
    Manager.Clear();
    EXPECT_EQ(Manager.MessageItemCount(), 0);
    EXPECT_EQ(Manager.ErrorCount(), 0);
    EXPECT_EQ(Manager.WarningCount(), 0);
    EXPECT_EQ(Manager.FatalErrorCount(), 0);
    EXPECT_EQ(Manager.GetLastMessage(), "");
}

}  // namespace
}  // namespace tessaly
