// Where a window opens at its saved place: left alone while one screen shows enough of its title
// strip, else moved the least way onto the nearest screen; one monitor, two with negative
// coordinates, a desktop panel, windows larger than the screen and no screen at all.
#include "skin/window_on_screen.h"

#include <gtest/gtest.h>
#include <string>

namespace morvex {
namespace {

const QRect Laptop(0, 0, 1600, 1000);
const QRect LeftMonitor(-1920, 0, 1920, 1080);
const QRect UnderPanel(0, 30, 1600, 970); // a panel along the top edge

TEST(WindowOnScreen, KeepsAWindowWithinReachAndMovesOneOutOfReach)
{
    struct Case {
        const char* what;
        QRect window;
        int strip;
        std::vector<QRect> screens;
        QPoint expected;
    };
    const Case cases[] = {
        {"on the screen", {100, 170, 300, 130}, 15, {Laptop}, {100, 170}},
        {"monitor gone: far above and left", {-2000, -1500, 300, 130}, 15, {Laptop}, {0, 0}},
        {"50 pixels of the strip on the left edge", {-250, 300, 300, 130}, 15, {Laptop}, {-250, 300}},
        {"30 pixels of the strip on the left edge", {-270, 300, 300, 130}, 15, {Laptop}, {0, 300}},
        {"40 pixels of the strip on the right edge", {1560, 100, 300, 130}, 15, {Laptop}, {1560, 100}},
        {"20 pixels of the strip on the right edge", {1580, 100, 300, 130}, 15, {Laptop}, {1300, 100}},
        {"bottom off the screen, strip on it", {100, 950, 300, 130}, 15, {Laptop}, {100, 950}},
        {"below the screen", {100, 1200, 300, 130}, 15, {Laptop}, {100, 870}},
        {"8 rows of the strip under the top edge", {100, -7, 300, 130}, 15, {Laptop}, {100, -7}},
        {"5 rows of the strip under the top edge", {100, -10, 300, 130}, 15, {Laptop}, {100, 0}},
        {"the skin's 20-pixel strip shows 8 rows", {100, -12, 300, 130}, 20, {Laptop}, {100, -12}},
        {"no strip from the skin: 15 pixels", {100, -12, 300, 130}, 0, {Laptop}, {100, 0}},
        {"strip under a panel", {100, 10, 300, 130}, 15, {UnderPanel}, {100, 30}},
        {"on a monitor left of the primary", {-1000, 200, 300, 130}, 15, {Laptop, LeftMonitor}, {-1000, 200}},
        {"across both monitors", {-150, 1040, 300, 130}, 15, {Laptop, LeftMonitor}, {-150, 1040}},
        {"left monitor unplugged", {-1000, 200, 300, 130}, 15, {Laptop}, {0, 200}},
        // Under the shorter primary monitor: 20 pixels from it, 100 from the left one.
        {"in the gap below the shorter monitor", {100, 1020, 300, 130}, 15, {Laptop, LeftMonitor}, {100, 870}},
        {"nearer the left monitor", {-600, 1300, 300, 130}, 15, {Laptop, LeftMonitor}, {-600, 950}},
        {"larger than the screen", {-500, -500, 2000, 1200}, 15, {Laptop}, {0, 0}},
        {"no screen known", {-2000, -1500, 300, 130}, 15, {}, {-2000, -1500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlaceOnScreens(c.window, c.strip, c.screens), c.expected) << c.what;
}

} // namespace
} // namespace morvex
