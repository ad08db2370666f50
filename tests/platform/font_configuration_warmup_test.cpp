// The font configuration read ahead: once the warm-up is over the font library has its
// configuration and knows the system's fonts, and the toolkit, starting beside a warm-up that
// is still reading, finds the same fonts.
#include "platform/font_configuration_warmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(FontConfigurationWarmUp, LeavesTheConfigurationReadAndTheToolkitFindsItsFonts)
{
    {
        const FontConfigurationWarmUp warmUp;
        // The toolkit asks while the thread may still be reading.
        EXPECT_FALSE(QFontDatabase::families().isEmpty());
    }
    FcConfig* config = FcConfigGetCurrent();
    ASSERT_NE(config, nullptr);
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    EXPECT_GT(fonts->nfont, 0);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

} // namespace
} // namespace morvex
