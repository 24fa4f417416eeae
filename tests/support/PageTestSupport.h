// What the family page tests share: a generator made as the batch makes it (no form, batch start
// values), one of its pages, and a page shown in a window (typing and focus need one) and loaded.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <memory>

#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "support/Waits.h"
#include "ui/XPEdits2.h"

namespace tessaly {

template <class TGen>
std::unique_ptr<TGen> MakeBatchGenerator(const char* Prefix) {
    return std::make_unique<TGen>(Prefix, host::HostRef<host::IExternalForm>{}, nullptr, true,
                                  eStoreMode_Batch);
}

template <class TPage>
TPage& PageOf(TFootprintGenerator& Gen, int32_t Index) {
    auto* P = dynamic_cast<TPage*>(Gen.GetFrameInformation(Index).Frame);
    EXPECT_NE(P, nullptr) << "page " << Index;
    return *P;
}

template <class TPage>
TPage& ShowPage(TFootprintGenerator& Gen, int32_t Index) {
    TPage& P = PageOf<TPage>(Gen, Index);
    P.show();
    P.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&P, test::cGuard));
    EXPECT_TRUE(Gen.SetState_FrameControls(&P));
    return P;
}

// The text typed over the edit's, then Key: Enter (which validates the page) or Tab (which leaves
// the field).
inline void TypeOver(TXPEdit* Edit, const char* Text, Qt::Key Key = Qt::Key_Return) {
    Edit->setFocus();
    Edit->SelectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
    QTest::keyClick(Edit, Key);
}

}  // namespace tessaly
