#include <QApplication>

#include <gtest/gtest.h>

#include "SanitizerOptions.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The programs a test starts run under the same options as the test itself.
    PassSanitizerOptionsOn();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
