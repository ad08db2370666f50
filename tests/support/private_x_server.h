// Tests that need a real X server: the suite runs without a display, so a test of the offscreen
// run starts a private Xvfb and runs chosen cases of its own program again on it.
#pragma once

#include <QString>
#include <gtest/gtest.h>

namespace morvex::test {

// Runs the cases of this test program that Filter names (a --gtest_filter value) on a private
// Xvfb of Width x Height, on the first display number from FirstDisplay that nobody uses.
// Succeeds when Passed of them passed and none was skipped.
::testing::AssertionResult RunCasesOnPrivateXServer(const QString& Filter, int Passed, int FirstDisplay,
                                                    const QString& Screen = QStringLiteral("640x480x24"));

} // namespace morvex::test
