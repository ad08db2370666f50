// Small shared helpers: rounding, clamped Pascal-style strings, dialog filters, program paths,
// calling a hook that may be unset.
#include "core/call_hook.h"
#include "core/dialog_filter.h"
#include "core/pascal_string.h"
#include "core/program_paths.h"
#include "core/rounding.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace morvex;

// Exact halves round to the even neighbour, symmetrically for negatives, e.g. 2.5 → 2, 3.5 → 4 and
// -2.5 → -2; other values round to the nearest integer.
TEST(Rounding, HalvesGoToEvenNeighbour)
{
    struct {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.51, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(PascalString, ClampsInsteadOfFailing)
{
    // Indices count from 1: Copy("abcdef", 2, 3) starts at 'b'. Index 0 acts as 1, a count past
    // the end is cut, and an index past the end or a negative count gives "".
    EXPECT_EQ(pascal::Copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(pascal::Copy("abcdef", 0, 2), "ab");
    EXPECT_EQ(pascal::Copy("abcdef", 5, 100), "ef");
    EXPECT_EQ(pascal::Copy("abcdef", 7, 1), "");
    EXPECT_EQ(pascal::Copy("abcdef", 2, -1), "");
    // Pos gives a 1-based position, or 0 when the needle is absent or empty.
    EXPECT_EQ(pascal::Pos("cd", "abcdef"), 3);
    EXPECT_EQ(pascal::Pos("x", "abcdef"), 0);
    EXPECT_EQ(pascal::Pos("", "abcdef"), 0);
    QString s = "abcdef";
    // Deleting 10 characters from position 5 removes only "ef"; position 0 removes nothing.
    pascal::Delete(s, 5, 10);
    EXPECT_EQ(s, "abcd");
    pascal::Delete(s, 0, 1);
    EXPECT_EQ(s, "abcd");
    // An index past the end appends; a negative one inserts at the front.
    pascal::Insert("XY", s, 99);
    EXPECT_EQ(s, "abcdXY");
    pascal::Insert("_", s, -3);
    EXPECT_EQ(s, "_abcdXY");
    // Spaces, tabs and line breaks go from both ends; inner spaces stay.
    EXPECT_EQ(pascal::Trim(" \t x y \n"), "x y");
}

// Leading spaces and a sign are accepted, but trailing spaces are not. "$" and "0x" mark
// hexadecimal. Values outside the 32-bit range, fractions and empty text give the default.
TEST(PascalString, StrToIntDef)
{
    struct {
        const char* in;
        int out;
    } cases[] = {{"12", 12},
                 {"  12", 12},
                 {"-12", -12},
                 {"+7", 7},
                 {"$ff", 255},
                 {"0x10", 16},
                 {"12 ", -1},
                 {"", -1},
                 {"abc", -1},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"2147483648", -1},
                 {"1.5", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(pascal::StrToIntDef(c.in, -1), c.out) << c.in;
}

TEST(DialogFilter, ConvertsToQtForm)
{
    // Each description is paired with its masks, and the semicolons between masks become spaces
    // inside the parentheses.
    EXPECT_EQ(DialogFilterToQt("Audio files|*.mp3;*.ogg|All files|*.*"),
              QStringList({"Audio files (*.mp3 *.ogg)", "All files (*.*)"}));
    EXPECT_TRUE(DialogFilterToQt("").isEmpty());
}

TEST(ProgramPaths, FollowTheProgramLocation)
{
    {
        test::TempProgramFolder folder("player");
        EXPECT_TRUE(ProgramFolder().endsWith(u'/'));
        EXPECT_EQ(ProgramFolder(), folder.Path());
        // ProgramFile appends the given suffix to the program's name inside the program folder.
        EXPECT_EQ(ProgramFile(".ini"), folder.Path() + "player.ini");
    }
    // Back on the executable: the test program itself.
    EXPECT_EQ(ProgramName(), "test_core");
}

TEST(CallHook, AnUnsetHookIsSkippedAndGivesTheEmptyOrTheNamedValue)
{
    std::function<void(int&)> bump;
    std::function<int(int)> twice;
    int count = 0;
    CallHook(bump, count);
    // An unset hook gives a value-initialised result, 0 here; CallHookOr gives the stated fallback
    // instead.
    EXPECT_EQ(CallHook(twice, 4), 0);
    EXPECT_EQ(CallHookOr(twice, -1, 4), -1);

    bump = [](int& n) { ++n; };
    twice = [](int n) { return 2 * n; };
    CallHook(bump, count);
    EXPECT_EQ(count, 1); // a reference reaches the hook as one
    EXPECT_EQ(CallHook(twice, 4), 8);
    EXPECT_EQ(CallHookOr(twice, -1, 4), 8);
}

TEST(CallHook, TheOtherCallRunsWithTheHooksArgumentsOnlyWhenTheHookIsUnset)
{
    std::function<int(int)> twice;
    std::vector<int> otherCalls;
    const auto negate = [&otherCalls](int n) {
        otherCalls.push_back(n);
        return -n;
    };
    // The other call receives the hook's own arguments, so negate sees 4 and returns -4.
    EXPECT_EQ(CallHookOrElse(twice, negate, 4), -4);
    twice = [](int n) { return 2 * n; };
    EXPECT_EQ(CallHookOrElse(twice, negate, 5), 10);
    EXPECT_EQ(otherCalls, std::vector<int>{4}); // not run while the hook is set
}
