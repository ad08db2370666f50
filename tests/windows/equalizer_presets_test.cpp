// The equalizer presets and their file: the first start writes the empty user slots, a damaged
// file is kept, reported and rewritten, saving from a built-in preset copies it into a free user slot,
// clearing empties only user slots, and user presets survive a round trip through the file.
#include "windows/equalizer_presets.h"

#include "core/atomic_file.h"
#include "core/length_prefixed_strings.h"
#include "core/regular_file_reading.h"
#include "engine/equalizer_settings.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

namespace morvex {
namespace {

// Reads the file as UTF-8 and splits it on line feeds. Since every line ends with a break, the
// split leaves one empty trailing element, which is checked and dropped; a failed read still
// returns an empty list after recording the failure.
QStringList FileLines(const QString& path)
{
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    EXPECT_EQ(lines.last(), QString()); // every line ends with a break
    lines.removeLast();
    return lines;
}

// Writes the lines joined by line feeds with a final break, so FileLines reads back exactly the
// same list.
void WriteLines(const QString& path, const QStringList& lines)
{
    ASSERT_TRUE(WriteFileAtomically(path, (lines.join(u'\n') + u'\n').toUtf8()));
}

// Takes the list by value and replaces one line, so callers can build several damaged variants
// from one good list.
QStringList With(QStringList lines, int index, const QString& text)
{
    lines[index] = text;
    return lines;
}

// Builds the engine's twelve-slot layout: slot 0 is the pre-amp, slot 1 is the unused slot, and
// slots 2 to 11 are the bands. For example, Values(60, {1..10}) gives {60, 0, 1, 2, ..., 10}.
AudioAPIEqualizerSliderValues Values(int32_t preAmp, std::array<int32_t, 10> bands, int32_t unused = 0)
{
    AudioAPIEqualizerSliderValues values{};
    values[0] = preAmp;
    values[1] = unused;
    std::copy(bands.begin(), bands.end(), values.begin() + 2);
    return values;
}

// Members initialize in declaration order, so EQPresetsFileName runs only after the folder and the
// recorder exist.
struct EqualizerPresets : ::testing::Test {
    test::TempProgramFolder folder;
    test::UiRecorder ui;
    QString file = EQPresetsFileName();
    EQPresetsStructure presets;
};

TEST_F(EqualizerPresets, FirstStartWritesTheNineteenEmptyUserSlotsSilently)
{
    // The presets file sits in the temporary program folder, because the fixture computes it after
    // the folder member exists; the first load finds no file and creates it without asking the
    // user.
    EXPECT_TRUE(file.endsWith(QStringLiteral("/morvex4.eqp")));
    LoadEQPresets(presets, file);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(presets.PresetCount, 30);

    const QStringList lines = FileLines(file);
    // Only the 19 user slots are stored, at 14 lines each (a name, eleven values and two flags):
    // 19 × 14 = 266.
    ASSERT_EQ(lines.size(), 266);
    const QStringList emptySlot = {
        "User Preset <Empty>", "50", "50", "50", "50", "50", "50", "50", "50", "50", "50", "50", "False", "True"};
    for (int slot = 0; slot < 19; ++slot)
        EXPECT_EQ(lines.mid(slot * 14, 14), emptySlot) << slot;

    // The built-ins: names padded to twelve characters, values as listed.
    EXPECT_EQ(presets.Presets[0].PresetName, "Flat        (Predefined)");
    EXPECT_EQ(presets.Presets[10].PresetName, "Full Treble (Predefined)");
    EXPECT_EQ(presets.Presets[6].BandValues, (std::array<int32_t, 10>{75, 75, 67, 30, 23, 33, 67, 78, 78, 87}));
    EXPECT_EQ(presets.Presets[10].BandValues, (std::array<int32_t, 10>{12, 12, 12, 12, 33, 63, 87, 100, 100, 100}));
    // Indices 0 to 10 are the eleven built-ins; with the 19 user slots they make the PresetCount
    // of 30.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(presets.Presets[size_t(i)].PreAmpValue, 50);
        EXPECT_TRUE(presets.Presets[size_t(i)].PresetInUse);
        EXPECT_FALSE(presets.Presets[size_t(i)].UserPreset);
    }
}

TEST_F(EqualizerPresets, DamagedFileIsKeptGivesTwoMessagesAndIsRewritten)
{
    SetDefaultEQPresets(presets);
    const QStringList good = WriteEQPresetsToList(presets);
    struct Case {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"265 lines", good.mid(0, 265)},
        {"a bad number", With(good, 14 + 3, QStringLiteral("loud"))},
        {"a bad flag", With(good, 266 - 1, QStringLiteral("Maybe"))},
        {"a name longer than any", With(good, 14, QString(kMaxStoredTextBytes + 1, u'n'))},
    };
    const QString kept = file + ".damaged";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        QFile::remove(kept);
        WriteLines(file, c.lines);
        // The damaged bytes are captured before loading so they can be compared with the kept
        // copy.
        const QByteArray damaged = test::ReadAll(file);
        // The stale name shows that a failed load resets the user slots to their defaults rather
        // than leaving old data behind.
        presets.Presets[11].PresetName = QStringLiteral("stale");
        LoadEQPresets(presets, file);
        EXPECT_EQ(ui->MessageTexts(), (QStringList{"Invalid " + file, "Press any key to Recreate: \n" + file
                                                                          + "\nThe damaged file was kept as " + kept}));
        // After the two messages, the file is rewritten with the default slots, identical to the
        // good list.
        EXPECT_EQ(FileLines(file), good);
        EXPECT_TRUE(test::ReadAll(kept) == damaged);
        EXPECT_EQ(presets.Presets[11].PresetName, "User Preset <Empty>");
    }

    // A pipe in the file's place holds no presets, and nothing to keep; it is not waited on.
    ui->messages.clear();
    ASSERT_TRUE(QFile::remove(file));
    // A named pipe replaces the file; if the load opened it and waited for a writer, the test
    // would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    LoadEQPresets(presets, file);
    EXPECT_EQ(ui->MessageTexts(),
              (QStringList{"Invalid " + file,
                           "Press any key to Recreate: \n" + file + "\nThe damaged file could not be kept: " + file}));
    EXPECT_EQ(FileLines(file), good);
}

TEST_F(EqualizerPresets, FlagsInAnyCaseOrAsNumbersAndLinesAfterTheSlotsAreAccepted)
{
    SetDefaultEQPresets(presets);
    QStringList lines = WriteEQPresetsToList(presets);
    lines[12] = QStringLiteral("tRUE");
    lines[13] = QStringLiteral("0");
    lines << QStringLiteral("anything after the slots");
    WriteLines(file, lines);
    LoadEQPresets(presets, file);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(presets.Presets[11].PresetInUse);
    EXPECT_FALSE(presets.Presets[11].UserPreset);
}

TEST_F(EqualizerPresets, SavingFromABuiltInCopiesIntoTheFirstFreeUserSlot)
{
    SetDefaultEQPresets(presets);
    const auto current = Values(60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QString name = QStringLiteral("typed");
    // The name is in and out: saving from built-in 3 (Dance) replaces the typed name with "Copy of
    // " plus the built-in's name, and the slot written is returned.
    EXPECT_EQ(SaveCurrentEQAsPreset(presets, 3, name, current), 11);
    EXPECT_EQ(name, "Copy of Dance       (Predefined)");
    EXPECT_EQ(presets.Presets[11].PresetName, name);
    EXPECT_TRUE(presets.Presets[11].PresetInUse);
    EXPECT_EQ(presets.Presets[11].PreAmpValue, 60);
    EXPECT_EQ(presets.Presets[11].BandValues, (std::array<int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(presets.Presets[3].BandValues[0], 82); // the built-in is untouched

    // Slot 11 is now in use, so the next copy lands in 12; with no selection (-1), nothing is
    // stored and -1 is returned.
    EXPECT_EQ(SaveCurrentEQAsPreset(presets, 0, name, current), 12);
    EXPECT_EQ(SaveCurrentEQAsPreset(presets, -1, name, current), -1); // nothing selected
}

TEST_F(EqualizerPresets, WithEveryUserSlotUsedABuiltInStoresNothingButAUserSlotIsOverwritten)
{
    SetDefaultEQPresets(presets);
    // Saving with a user slot selected writes that slot, which fills every user slot from 11
    // through 29.
    for (int i = 11; i < 30; ++i) {
        QString name = QStringLiteral("Mine %1").arg(i);
        ASSERT_EQ(SaveCurrentEQAsPreset(presets, i, name, Values(40, {})), i);
    }
    const EQPresetsStructure before = presets;
    QString name;
    // With no free slot, the copy name is still produced, but the return is -1 and the serialized
    // presets match the earlier copy exactly.
    EXPECT_EQ(SaveCurrentEQAsPreset(presets, 5, name, Values(70, {})), -1);
    EXPECT_EQ(name, "Copy of Reggae      (Predefined)");
    EXPECT_EQ(WriteEQPresetsToList(presets), WriteEQPresetsToList(before));

    name = QStringLiteral("Again");
    // A selected user slot is overwritten in place, whether or not free slots remain.
    EXPECT_EQ(SaveCurrentEQAsPreset(presets, 20, name, Values(70, {})), 20);
    EXPECT_EQ(presets.Presets[20].PresetName, "Again");
    EXPECT_EQ(presets.Presets[20].PreAmpValue, 70);
}

TEST_F(EqualizerPresets, ClearEmptiesOnlyUserSlots)
{
    SetDefaultEQPresets(presets);
    QString name = QStringLiteral("Mine");
    SaveCurrentEQAsPreset(presets, 15, name, Values(10, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20}));
    // Built-ins (index 10) and no selection (-1) both return false and change nothing.
    EXPECT_FALSE(ClearEQPreset(presets, 10));
    EXPECT_EQ(presets.Presets[10].PresetName, "Full Treble (Predefined)");
    EXPECT_FALSE(ClearEQPreset(presets, -1));
    EXPECT_TRUE(ClearEQPreset(presets, 15));
    // A cleared slot becomes the empty user preset: flat values of 50, not in use, but still
    // marked as a user preset.
    const EQPresetsRecord& cleared = presets.Presets[15];
    EXPECT_EQ(cleared.PresetName, "User Preset <Empty>");
    EXPECT_EQ(cleared.PreAmpValue, 50);
    EXPECT_EQ(cleared.BandValues, (std::array<int32_t, 10>{50, 50, 50, 50, 50, 50, 50, 50, 50, 50}));
    EXPECT_FALSE(cleared.PresetInUse);
    EXPECT_TRUE(cleared.UserPreset);
}

TEST_F(EqualizerPresets, UserPresetsSurviveARoundTripAndNamesLoseLineBreaks)
{
    LoadEQPresets(presets, file);
    QString name = QStringLiteral("Late\r\nnight");
    ASSERT_EQ(SaveCurrentEQAsPreset(presets, 11, name, Values(55, {0, 10, 20, 30, 40, 50, 60, 70, 80, 100})), 11);
    name = QStringLiteral("Car");
    ASSERT_EQ(SaveCurrentEQAsPreset(presets, 29, name, Values(45, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9})), 29);
    // The CR LF is removed from the name rather than replaced, giving "Latenight", so the file
    // keeps its 266 lines.
    EXPECT_EQ(presets.Presets[11].PresetName, "Latenight");
    ASSERT_TRUE(SaveEQPresets(presets, file));
    EXPECT_EQ(FileLines(file).size(), 266);

    EQPresetsStructure reloaded;
    LoadEQPresets(reloaded, file);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(WriteEQPresetsToList(reloaded), WriteEQPresetsToList(presets));
    EXPECT_EQ(reloaded.Presets[29].PresetName, "Car");
    EXPECT_TRUE(reloaded.Presets[29].PresetInUse);

    // Saving into a folder that does not exist reports failure instead of creating the path.
    EXPECT_FALSE(SaveEQPresets(presets, folder.File("missing/folder/x.eqp")));
}

TEST_F(EqualizerPresets, NamesThatAreNotUtf8KeepTheirBytesThroughALoadAndASave)
{
    LoadEQPresets(presets, file); // the first start writes the file
    QByteArray bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    const QByteArray empty = "User Preset <Empty>\n";
    ASSERT_EQ(bytes.indexOf(empty), 0);
    // The first line of the file is the first user slot's name; it is replaced with bytes that are
    // not valid UTF-8, and the line break is kept.
    bytes.replace(0, empty.size(), "Caf\xe9 \xc3(\n"); // Latin-1, and a sequence cut short
    ASSERT_TRUE(WriteFileAtomically(file, bytes));

    EQPresetsStructure reloaded;
    LoadEQPresets(reloaded, file);
    EXPECT_TRUE(ui->messages.empty());
    ASSERT_TRUE(SaveEQPresets(reloaded, file));
    QByteArray saved;
    ASSERT_TRUE(ReadWholeFile(file, saved));
    // A byte-for-byte match shows the name's bytes passed through the load and the save unchanged.
    EXPECT_EQ(saved, bytes);
}

// A name holds no line break: a carriage return the file's lines leave in one (a CR LF file
// with a name ending in CR, line ends converted twice, a CR inside) never reaches the name, so
// a load, a save and a load give the same presets.
TEST_F(EqualizerPresets, CarriageReturnsNeverReachANameSoAReloadGivesTheSamePresets)
{
    SetDefaultEQPresets(presets);
    QStringList lines = WriteEQPresetsToList(presets);
    struct Case {
        const char* what;
        QString name;
        const char* lineEnd;
    } cases[] = {
        {"CR LF lines, a name ending in CR", QStringLiteral("Mine\r"), "\r\n"},
        {"line ends converted twice", QStringLiteral("Mine"), "\r\r\n"},
        {"a CR inside the name", QStringLiteral("Mi\rne"), "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines[0] = c.name;
        const QLatin1String lineEnd(c.lineEnd);
        // Each case writes the same list with its own line terminator.
        ASSERT_TRUE(WriteFileAtomically(file, (lines.join(lineEnd) + lineEnd).toUtf8()));
        EQPresetsStructure loaded, reloaded;
        LoadEQPresets(loaded, file);
        EXPECT_TRUE(ui->messages.empty()) << ui->MessageTexts().join('|').toStdString();
        EXPECT_EQ(loaded.Presets[11].PresetName, "Mine");
        ASSERT_TRUE(SaveEQPresets(loaded, file));
        LoadEQPresets(reloaded, file);
        EXPECT_EQ(WriteEQPresetsToList(reloaded), WriteEQPresetsToList(loaded));
    }
}

TEST_F(EqualizerPresets, PresetValuesUseTheEnginesLayoutSoSliderKMovesBandK)
{
    SetDefaultEQPresets(presets);
    // Slot 1 holds 77 so the test can show that applying a preset leaves the unused slot alone.
    AudioAPIEqualizerSliderValues values = Values(0, {}, 77);
    EQPresetToSliderValues(presets.Presets[1], values); // Classical: 50 ... 25 25 12
    EXPECT_EQ(values, Values(50, {50, 50, 50, 50, 50, 50, 50, 25, 25, 12}, 77));
    // Matching ignores slot 1: this query carries 77 there and the flat query below carries 0, yet
    // both match, and Flat at index 0 wins as the first match.
    EXPECT_EQ(FirstMatchingEQPreset(presets, values), 1);
    EXPECT_EQ(FirstMatchingEQPreset(presets, Values(50, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50})), 0);
    EXPECT_EQ(FirstMatchingEQPreset(presets, Values(51, {})), -1);

    for (int k = 0; k < 10; ++k) {
        // One slider at 100 with the others at the empty preset's 50 maps to 1.0 on band k and 0.0
        // elsewhere, while the pre-amp at 50 maps to 0.0.
        EQPresetsRecord one = EmptyUserEQPreset();
        one.BandValues[size_t(k)] = 100;
        EQPresetToSliderValues(one, values);
        const MORVEX_AUDIOVIDEO_API_EqualizerInfoRecord info = EqualizerInfoFromSliders(values);
        for (int band = 0; band < 10; ++band)
            EXPECT_EQ(info.Bands[size_t(band)], band == k ? 1.0 : 0.0) << "slider " << k << ", band " << band;
        EXPECT_EQ(info.PreAmp, 0.0);
    }
}

} // namespace
} // namespace morvex
