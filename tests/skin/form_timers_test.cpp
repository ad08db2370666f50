// The window timers switch together, also those registered late or removing themselves.
#include "skin/form_timers.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvex {
namespace {

TEST(FormTimers, SwitchTogetherIncludingLateAndRemovedOnes)
{
    DisableFormTimers();
    std::vector<bool> first, late;
    const int firstHandle = RegisterFormTimer([&](bool on) { first.push_back(on); });
    EnableFormTimers();
    EXPECT_TRUE(FormTimersEnabled());
    // Registered while on: switched on at once.
    const int lateHandle = RegisterFormTimer([&](bool on) { late.push_back(on); });
    UnregisterFormTimer(firstHandle);
    DisableFormTimers();
    EXPECT_FALSE(FormTimersEnabled());
    EXPECT_EQ(first, (std::vector<bool>{true}));
    EXPECT_EQ(late, (std::vector<bool>{true, false}));
    UnregisterFormTimer(lateHandle);
}

TEST(FormTimers, SwitchMayRemoveItselfWhileSwitching)
{
    DisableFormTimers();
    int handle = 0;
    int calls = 0;
    handle = RegisterFormTimer([&](bool) {
        ++calls;
        UnregisterFormTimer(handle);
    });
    EnableFormTimers();
    DisableFormTimers();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace morvex
