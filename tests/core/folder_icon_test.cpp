// The folder buttons of dialogs made at start-up get their picture when first shown.
#include "core/folder_icon.h"

#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace morvex;

TEST(FolderIcon, ComesWithTheFirstShowAndStays)
{
    QWidget dialog;
    auto* button = new QToolButton(&dialog);
    GiveFolderIconWhenShown(*button);
    dialog.ensurePolished();
    EXPECT_TRUE(button->icon().isNull());
    dialog.show();
    EXPECT_FALSE(button->icon().isNull());
    dialog.hide();
    button->setIcon(QIcon());
    dialog.show(); // given once: a picture changed later is not replaced
    EXPECT_TRUE(button->icon().isNull());
}
