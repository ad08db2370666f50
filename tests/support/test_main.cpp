// Entry of every test program: the program's own application object on the offscreen platform
// (tests create widgets and timers), then GoogleTest.
#include "core/application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    morvex::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
