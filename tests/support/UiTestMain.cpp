// One QApplication for every test program of widgets (offscreen, 8-point font, "C" locale).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <clocale>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::setlocale(LC_ALL, "C");
        static int Argc = 1;
        static char Name[] = "test_ui";
        static char* Argv[] = {Name, nullptr};
        if (QApplication::instance() == nullptr) new QApplication(Argc, Argv);
        QFont Font = QApplication::font();
        Font.setPointSize(8);
        QApplication::setFont(Font);
    }
};

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
