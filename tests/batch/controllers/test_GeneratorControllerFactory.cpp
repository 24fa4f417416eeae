#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestFamily.h"
#include "batch/controllers/GeneratorControllerFactory.h"

namespace tessaly {
namespace {

using test::TGeneratorController_Other;
using test::TGeneratorController_Test;

class GeneratorControllerFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGeneratorControllerClasses();
        RegisterGeneratorControllerClass("Test", &MakeGeneratorController<TGeneratorController_Test>);
        RegisterGeneratorControllerClass("Chip Array", &MakeGeneratorController<TGeneratorController_Other>);
    }
    void TearDown() override { ClearGeneratorControllerClasses(); }

    TMessageManager Messages;
};

// Catches a case-sensitive look-up, a key that loses its inner blank, and a controller handed out
// before its generator was made (the two-step construction skipped).
TEST_F(GeneratorControllerFactoryTest, PackageTypesSelectTheirControllerInAnyCase) {
    for (const char* Type : {"test", "Test", "TEST", "tEsT"}) {
        auto Controller = CreateGeneratorController(&Messages, Type);
        ASSERT_NE(Controller, nullptr) << Type;
        EXPECT_NE(dynamic_cast<TGeneratorController_Test*>(Controller.get()), nullptr);
        EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOIC) << Type;
        ASSERT_NE(Controller->Generator(), nullptr) << Type;
        EXPECT_EQ(Controller->Generator()->StoreMode(), eStoreMode_Batch);
        EXPECT_TRUE(Controller->Generator()->SaveValues());
    }
    auto ChipArray = CreateGeneratorController(&Messages, "chip array");
    ASSERT_NE(ChipArray, nullptr);
    EXPECT_EQ(ChipArray->GetGeneratorType(), eGeneratorType_ChipArray);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches a trimmed name, a name reported as read instead of upper-cased, the known types left
// out, a wrong code or kind, and a crash without a message list.
TEST_F(GeneratorControllerFactoryTest, AnUnknownTypeIsAFatalErrorWithCode11) {
    const struct {
        const char* Type;
        const char* Message;
    } Cases[] = {
        {" test", "Fatal Error: Unsupported package type \" TEST\""},
        {"Test ", "Fatal Error: Unsupported package type \"TEST \""},
        {"ChipArray", "Fatal Error: Unsupported package type \"CHIPARRAY\""},
        {"", "Fatal Error: Unsupported package type \"\""},
    };
    // The known types follow, as registered and in alphabetical order.
    const std::string Known = "; the first cell names the family, one of \"Chip Array\", \"Test\"";
    for (const auto& Case : Cases) {
        Messages.Clear();
        EXPECT_EQ(CreateGeneratorController(&Messages, Case.Type), nullptr) << Case.Type;
        ASSERT_EQ(Messages.MessageItemCount(), 1) << Case.Type;
        const TMessageItem* Item = Messages.GetMessageItem(0);
        EXPECT_EQ(Item->MessageStr(), Case.Message + Known);
        EXPECT_EQ(Item->MessageType(), eFatalError);
        EXPECT_EQ(Item->MessageID(), 11);
        EXPECT_EQ(Messages.FatalErrorCount(), 1);
    }
    EXPECT_EQ(CreateGeneratorController(nullptr, "qfn"), nullptr);
}

// Catches a second registration (in another case) replacing the first, keys kept as given, and an
// unload that leaves rows behind.
TEST_F(GeneratorControllerFactoryTest, TheFirstRegistrationOfAKeyWins) {
    RegisterGeneratorControllerClass("TEST", &MakeGeneratorController<TGeneratorController_Other>);
    RegisterGeneratorControllerClass("chip ARRAY", &MakeGeneratorController<TGeneratorController_Test>);
    RegisterGeneratorControllerClass("Nothing", nullptr);
    ASSERT_EQ(GeneratorControllerClasses().size(), 2u);
    EXPECT_EQ(GeneratorControllerClasses()[0].PackageType, "TEST");
    EXPECT_EQ(GeneratorControllerClasses()[1].PackageType, "CHIP ARRAY");
    EXPECT_EQ(CreateGeneratorController(&Messages, "test")->GetGeneratorType(), eGeneratorType_SOIC);
    EXPECT_EQ(CreateGeneratorController(&Messages, "Chip Array")->GetGeneratorType(),
              eGeneratorType_ChipArray);

    ClearGeneratorControllerClasses();
    EXPECT_TRUE(GeneratorControllerClasses().empty());
    EXPECT_EQ(CreateGeneratorController(&Messages, "Test"), nullptr);
}

}  // namespace
}  // namespace tessaly
