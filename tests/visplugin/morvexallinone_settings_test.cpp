// The delivered plug-in's one setting in the ini file all plug-ins share: read with its limits,
// written without disturbing the other plug-ins' sections.
#include "visplugin/morvexallinone_private.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

extern "C" TVisInfo* QueryModule(void);

namespace {

class MorvexAllInOneSettings : public testing::Test {
protected:
    // Writes the ini file; gives its path for the plug-in.
    QByteArray Ini(const QByteArray& text)
    {
        morvex::test::WriteAll(path, text);
        return path.toUtf8();
    }
    QByteArray Contents() { return morvex::test::ReadAll(path); }
    // The effect the plug-in draws after opening the settings: 0, 1, or -1 for none.
    int EffectAfterOpening(const QByteArray& iniText)
    {
        TVisInfo* info = QueryModule();
        EXPECT_TRUE(info->OpenSettings(Ini(iniText).constData()));
        TVisData data{};
        uint32_t pixels[4 * 4] = {};
        info->Render(pixels, 4, 4, 4, &data);
        if (pixels[0] == 0)
            return -1;
        // 4 high and silent: the spectrum leaves row 3 as a bar of 0 (one pixel), the
        // oscilloscope puts no dot on row 3.
        return pixels[12] == 0xFFAFAFAFu ? 0 : 1;
    }

    QTemporaryDir dir;
    QString path = dir.filePath("vis.ini");
};

TEST_F(MorvexAllInOneSettings, StoredEffectIsReadWithItsLimits)
{
    const struct {
        QByteArray ini;
        int effect;
    } cases[] = {
        {"[morvexallinone]\nlastusedeffect=1\n", 1},
        {"[MorvexAllInOne]\r\n  LastUsedEffect = 1 \r\n", 1}, // no letter case, blanks, CRLF
        {"[morvexallinone]\nlastusedeffect=5\n", 0},          // above 1 opens the spectrum
        {"[morvexallinone]\nlastusedeffect=-1\n", -1},        // below 0 draws nothing
        {"[morvexallinone]\nlastusedeffect=one\n", 0},
        {"[morvexallinone]\nlastusedeffect=$1\n", 1},
        {"[other]\nlastusedeffect=1\n[morvexallinone]\n", 0}, // another plug-in's key
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini.constData());
        EXPECT_EQ(EffectAfterOpening(c.ini), c.effect);
    }
    // A file that does not exist opens the spectrum too.
    EXPECT_EQ(ReadLastUsedEffect(dir.filePath("none.ini").toUtf8().constData(), 0), 0);
}

TEST_F(MorvexAllInOneSettings, ClickFromBelowZeroMovesOneStepUp)
{
    EXPECT_EQ(EffectAfterOpening("[morvexallinone]\nlastusedeffect=-1\n"), -1);
    QueryModule()->Clicked(0, 0, 1);
    TVisData data{};
    uint32_t pixels[16] = {};
    QueryModule()->Render(pixels, 4, 4, 4, &data);
    EXPECT_EQ(pixels[12], 0xFFAFAFAFu); // the spectrum
}

TEST_F(MorvexAllInOneSettings, SavingChangesOnlyItsOwnLine)
{
    const struct {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"", "[morvexallinone]\nlastusedeffect=1\n"},
        {"[other]\nkey=value\n", "[other]\nkey=value\n\n[morvexallinone]\nlastusedeffect=1\n"},
        {"[other]\nkey=value", "[other]\nkey=value\n\n[morvexallinone]\nlastusedeffect=1\n"},
        {"[morvexallinone]\nlastusedeffect=0\n[other]\nkey=value\n",
         "[morvexallinone]\nlastusedeffect=1\n[other]\nkey=value\n"},
        {"[MORVEXALLINONE]\r\nextra=7\r\n\r\n[other]\r\nk=v\r\n",
         "[MORVEXALLINONE]\r\nextra=7\r\nlastusedeffect=1\r\n\r\n[other]\r\nk=v\r\n"},
        {"; comment\n[morvexallinone]\n", "; comment\n[morvexallinone]\nlastusedeffect=1\n"},
    };
    TVisInfo* info = QueryModule();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.constData());
        info->OpenSettings(Ini("[morvexallinone]\nlastusedeffect=1\n").constData());
        Ini(c.before);
        EXPECT_TRUE(info->SaveSettings(path.toUtf8().constData()));
        EXPECT_EQ(Contents(), c.after);
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"vis.ini"}));
}

TEST_F(MorvexAllInOneSettings, SaveThenOpenRoundTripsAndFailuresAreReported)
{
    TVisInfo* info = QueryModule();
    info->OpenSettings(Ini("").constData());
    info->Clicked(0, 0, 1);
    EXPECT_TRUE(info->SaveSettings(path.toUtf8().constData()));
    info->Clicked(0, 0, 1);
    EXPECT_EQ(EffectAfterOpening(Contents()), 1);

    // A folder that does not exist cannot take the file: the failure is passed to the host.
    EXPECT_FALSE(info->SaveSettings(dir.filePath("no/such/folder/vis.ini").toUtf8().constData()));
    EXPECT_FALSE(info->SaveSettings(nullptr));
    EXPECT_TRUE(info->OpenSettings(nullptr));
}

} // namespace
