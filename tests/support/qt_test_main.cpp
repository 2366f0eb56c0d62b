// Test programs with widgets create one QApplication here. Test discovery runs the
// binary without the test's environment, and a QApplication without a display aborts,
// so the offscreen platform is the default unless the caller chose one.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
