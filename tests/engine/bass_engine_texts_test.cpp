// Read-out texts, error texts, report texts and CD path helpers of the BASS engine.
#include "engine/bass_engine_cd_paths.h"
#include "engine/bass_engine_error.h"
#include "engine/bass_engine_readouts.h"
#include "engine/bass_engine_report_texts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace morvex {
namespace {

// Each case converts a slider value to its quantity, then formats it. Results that land exactly on
// a half round to the even neighbour, so tempo 45 gives -9.5, which shows as -10 and not -9.
TEST(BassEngineReadOuts, MatchTheFormulasWithHalvesToEven)
{
    struct Case {
        const char* slider;
        int value;
        QString expected;
    };
    // The expected texts trace the mappings. Balance is (value-50)*2, so 37 gives -26. Pitch is
    // (value-50)*0.48 semitones, so 53 gives 1.44. Tempo is (value-50)*1.9 percent, so 51 gives
    // 1.9. Below 50 the rate runs linearly from half the base to the base, so 49 on 44100 gives
    // 44100*0.99 = 43659. Above 50 it runs up to twice the base.
    const Case cases[] = {
        {"volume", 78, "78%"},        {"volume", 0, "0%"},
        {"volume", 100, "100%"},      {"balance", 0, "-100%"},
        {"balance", 50, "0%"},        {"balance", 100, "100%"},
        {"balance", 37, "-26%"},      {"pitch", 100, "24 semitones"},
        {"pitch", 51, "0 semitones"}, {"pitch", 0, "-24 semitones"},
        {"pitch", 53, "1 semitones"}, // 1.44
        {"pitch", 55, "2 semitones"}, // 2.4
        {"tempo", 0, "-95%"},         {"tempo", 100, "95%"},
        {"tempo", 51, "2%"},   // 1.9
        {"tempo", 45, "-10%"}, // -9.5 -> -10 (even)
        {"rate", 100, "88200Hz"},     {"rate", 49, "43659Hz"},
        {"rate", 50, "44100Hz"},      {"rate", 0, "22050Hz"},
    };
    // The slider name picks the converter pair. Any name other than the four listed falls through
    // to the sample-rate pair, on a base of 44100 Hz.
    for (const auto& c : cases) {
        QString text;
        const QString slider = QString::fromLatin1(c.slider);
        if (slider == "volume")
            text = VolumeReadOut(VolumeToFactor(c.value));
        else if (slider == "balance")
            text = BalanceReadOut(BalanceToPan(c.value));
        else if (slider == "pitch")
            text = PitchReadOut(PitchToSemitones(c.value));
        else if (slider == "tempo")
            text = TempoReadOut(TempoToPercent(c.value));
        else
            text = SampleRateReadOut(SampleRateToHz(c.value, 44100));
        // The slider name and value are streamed after the check, so a failing row names its case.
        EXPECT_EQ(text, c.expected) << c.slider << " " << c.value;
    }
    // A rate that lands on a half: 11025 Hz at 51 gives 11245.5 -> 11246 (even), at 53 11686.5 -> 11686.
    EXPECT_EQ(SampleRateReadOut(SampleRateToHz(51, 11025)), "11246Hz");
    // Above 50 each step adds 2% of the base, so 53 gives 11025*1.06 = 11686.5. It rounds to the
    // even 11686 rather than up.
    EXPECT_EQ(SampleRateReadOut(SampleRateToHz(53, 11025)), "11686Hz");
}

// EngineErrorText looks the code up in a table. The codes in the loop and -1 have no entry and
// give an empty text. For such codes FormatEngineErrorText leaves out the message line and keeps
// only the caption and the code.
TEST(BassEngineErrorTexts, TableAndFormat)
{
    EXPECT_EQ(EngineErrorText(0), "all is OK");
    EXPECT_EQ(EngineErrorText(2), "can't open the file");
    EXPECT_EQ(EngineErrorText(38), "the channel is a \"decoding channel\"");
    EXPECT_EQ(EngineErrorText(46), "the device is busy");
    for (int unused : {10, 11, 15, 16, 26, 28, 30, 35, 36})
        EXPECT_TRUE(EngineErrorText(unused).isEmpty()) << unused;
    // Caption, message line and code line are joined by CR LF pairs, and the text ends without a
    // line break.
    EXPECT_EQ(FormatEngineErrorText("Can't create stream", 2),
              "Can't create stream\r\n(Error Message: can't open the file)\r\n(Error code: 2)");
    // Codes outside the table show the code alone, -1 included.
    EXPECT_EQ(FormatEngineErrorText("Can't play stream", 47), "Can't play stream\r\n(Error code: 47)");
    EXPECT_EQ(FormatEngineErrorText("Can't play stream", -1), "Can't play stream\r\n(Error code: -1)");
    EXPECT_TRUE(EngineErrorText(-1).isEmpty());
}

// The report separates its lines with a lone CR and never uses LF. Each flag line picks one of two
// sentences, depending on whether its bit is set.
TEST(BassEngineReports, DeviceReportLineByLine)
{
    DeviceReportFacts facts;
    facts.DeviceName = "Null output";
    // The two flag sets share no bit, so each checked flag line of the second report shows the
    // wording opposite to the first.
    facts.Flags = 0x10 | 0x20 | 0x200 | 0x800;
    facts.HardwareMemory = 1;
    facts.FreeHardwareMemory = 2;
    facts.FreeSampleSlots = 3;
    facts.Free3DSampleSlots = 4;
    facts.MinRate = 8000;
    facts.MaxRate = 192000;
    facts.DirectSoundVersion = 9;
    facts.Latency = 23;
    facts.MinBuffer = 40;
    const QStringList expected = {
        "Sound Device used by Velmora Audio Player : Null output",
        "",
        "Device Capabilities",
        "------------------------------",
        "The device supports all sampling rates between minimum and maximum sampling rate.",
        "The device's drivers do NOT have DirectSound support, so it is being emulated.",
        "Updated drivers should be installed.",
        "The device's drivers have not been certified by Microsoft.",
        "Mono samples are not supported by hardware mixing, but only by software mixing.",
        "Stereo samples are supported by hardware mixing.",
        "8 bit samples are not supported by hardware mixing, but only by software mixing.",
        "16 bit samples are supported by hardware mixing.",
        "",
        "Device Hardware Info",
        "-----------------------------------",
        "Sound Device total hardware memory = 1",
        "Sound Device free hardware memory = 2",
        "Free sample slots in hardware = 3",
        "Free 3D sample slots in hardware = 4",
        "Minimum sampling rate supported by the hardware = 8000",
        "Maximum sampling rate supported by the hardware = 192000",
        "DirectX version = 9",
        "Device Latency = 23ms",
        "Minimum Recommended Buffer Length = 40ms",
    };
    const QString text = BuildDeviceReportText(facts);
    EXPECT_FALSE(text.contains('\n'));
    // Splitting on CR gives the empty separator lines as empty entries, which is why the expected
    // list contains "" lines.
    EXPECT_EQ(text.split('\r'), expected);

    // The other branch of each flag line.
    facts.Flags = 0x40 | 0x100 | 0x400;
    // Flag lines sit at fixed indices, four to eleven. Only the lines whose wording changes with
    // the second set are checked.
    const QStringList lines = BuildDeviceReportText(facts).split('\r');
    EXPECT_EQ(lines[4], "The device doesn't support all sampling rates between minimum and maximum sampling rate.");
    EXPECT_EQ(lines[5], "The device's drivers have DirectSound support.");
    EXPECT_EQ(lines[6], "The device's drivers have been certified by Microsoft.");
    EXPECT_EQ(lines[7], "Mono samples are supported by hardware mixing.");
    EXPECT_EQ(lines[9], "8 bit samples are supported by hardware mixing.");
}

// The drive index passed in is zero-based and the heading shows it plus one, so 1 reads "CD/DVD
// Drive 2".
TEST(BassEngineReports, CDDriveReport)
{
    CDDriveReportFacts facts;
    facts.Vendor = "ACME";
    facts.Product = "Disc 9000";
    facts.Revision = "1.0";
    facts.ReadWriteFlags = 0x1 | 0x4 | 0x1000000 | 0x2000000 | 0x10000;
    // 7056 KB/s is forty times 176.4 KB/s, and the expected speed line reads 40x.
    facts.MaxSpeed = 7056;
    facts.CacheSize = 2048;
    facts.CanReadCDText = true;
    const QStringList lines = BuildCDDriveReportText(1, facts).split('\r');
    // The parts are one heading, three identity lines, fifteen capability lines and three value
    // lines. The final CR adds one more, empty, entry.
    ASSERT_EQ(lines.size(), 1 + 3 + 15 + 3 + 1);
    EXPECT_EQ(lines[0], "CD/DVD Drive 2");
    EXPECT_EQ(lines[1], "Vendor: ACME");
    EXPECT_EQ(lines[2], "Product: Disc 9000");
    EXPECT_EQ(lines[3], "Revision: 1.0");
    EXPECT_EQ(lines[4], "The drive can read CD-R media.");
    EXPECT_EQ(lines[5], "The drive CANNOT read CD-RW media.");
    EXPECT_EQ(lines[6], "The drive can read CD-R/RW media where the addressing type is \"method 2\".");
    EXPECT_EQ(lines[13], "The drive can read CD audio.");
    EXPECT_EQ(lines[14], "The drive supports \"stream is accurate\".");
    EXPECT_EQ(lines[17], "The drive CANNOT read UPC numbers.");
    EXPECT_EQ(lines[18], "The drive is capable of analog playback.");
    EXPECT_EQ(lines[19], "Maximum Read Speed: 7056 (KB/s), (40x speed)");
    EXPECT_EQ(lines[20], "CD Drive Cache Size: 2048 KB");
    EXPECT_EQ(lines[21], "Can the CD Drive read CD-TEXT: True");
    EXPECT_EQ(lines[22], ""); // the text ends in CR
}

// The number in a TrackNN.CDA name is one-based and the index returned is zero-based. A
// non-numeric, zero or negative number gives -1. The largest int still converts without overflow,
// to 2147483646.
TEST(BassEngineCDPaths, TrackNumbersFoldersAndDiscIds)
{
    EXPECT_EQ(CDTrackIndexFromPath("/dev/sr0/Track05.CDA"), 4);
    EXPECT_EQ(CDTrackIndexFromPath("/dev/sr0/Track12.cda"), 11);
    EXPECT_EQ(CDTrackIndexFromPath("/dev/sr0/TrackXY.CDA"), -1);
    EXPECT_EQ(CDTrackIndexFromPath("/dev/sr0/Track00.CDA"), -1);
    EXPECT_EQ(CDTrackIndexFromPath("/dev/sr0/Track-2147483648.CDA"), -1);
    EXPECT_EQ(CDTrackIndexFromPath("/dev/sr0/Track2147483647.CDA"), 2147483646);
    // The folder keeps its trailing slash. The drive path drops the track file name and the slash,
    // even when the "drive" is a cue file path.
    EXPECT_EQ(CDTrackFolder("/dev/sr0/Track00.CDA"), "/dev/sr0/");
    EXPECT_EQ(CDDrivePathOf("/tmp/disc.cue/Track01.CDA"), "/tmp/disc.cue");
    // The track number is the index plus one, written with at least two digits.
    EXPECT_EQ(CDTrackPath("/dev/sr0/", 0), "/dev/sr0/Track01.CDA");
    EXPECT_EQ(CDTrackPath("/dev/sr0/", 8), "/dev/sr0/Track09.CDA");
    EXPECT_EQ(CDTrackPath("/dev/sr0/", 9), "/dev/sr0/Track10.CDA");
    // The disc id is the first word of a query reply that has more fields. A reply of one word, or
    // an empty one, gives an empty id.
    EXPECT_EQ(CDDiscIDFromQuery("7a0b2c09 9 150 2000 3000 420"), "7a0b2c09");
    EXPECT_EQ(CDDiscIDFromQuery("7a0b2c09"), "");
    EXPECT_EQ(CDDiscIDFromQuery(""), "");
    // 176400 bytes is one second of 16-bit stereo at 44100 Hz. Partial seconds are cut off, so 2.5
    // s counts as 2.
    EXPECT_EQ(CDSecondsFromBytes(176400 * 3), 3);
    EXPECT_EQ(CDSecondsFromBytes(176400 * 5 / 2), 2); // 2.5 -> 2
}

} // namespace
} // namespace morvex
