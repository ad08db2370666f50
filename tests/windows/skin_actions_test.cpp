// RegisterSkinActions binds a procedure to every control from 1 to 172 but the full-screen
// bar's title bar, and the do-nothing procedure exactly to the pictures, glyphs, knobs, text
// windows, fonts, drawing elements, panels and the buttons that do nothing.
#include "skin/skin_control_table.h"
#include "windows/click_procedures.h"
#include "windows/skin_actions.h"

#include <gtest/gtest.h>
#include <set>

using namespace morvex;

TEST(SkinActions, BindsExactlyTheControlsThatActAndTheEmptyOnes)
{
    for (StringIdentStructure& control : SkinControlTable)
        control.OnClick = nullptr;
    RegisterSkinActions();

    std::set<int> empty = {1, 2, 46, 47, 163, 37, 38, 39, 40, 129, 142, 162, 44, 45, 99, 155, 170, 172,
                           // buttons whose click does nothing
                           98, 128, 154, 160};
    const auto addRange = [&](int from, int to, int step = 1) {
        for (int id = from; id <= to; id += step)
            empty.insert(id);
    };
    addRange(87, 96);
    addRange(130, 139);
    addRange(143, 152);
    addRange(19, 28);
    addRange(30, 34, 2);
    addRange(53, 77, 2);
    addRange(82, 86);
    addRange(108, 112);

    for (int id = 0; id < SkinControlCount; ++id) {
        SCOPED_TRACE(id);
        const MORVEXSkin_ControlClickProcedureType& onClick = SkinControlTable[size_t(id)].OnClick;
        const bool bound = id >= 1 && id <= 172 && id != FullScreenForm_FSTitleBarImage;
        ASSERT_EQ(static_cast<bool>(onClick), bound);
        if (!bound)
            continue;
        const ClickProcedure* procedure = onClick.target<ClickProcedure>();
        ASSERT_NE(procedure, nullptr);
        EXPECT_EQ(*procedure == &EmptyControlClick, empty.count(id) == 1);
    }
}
