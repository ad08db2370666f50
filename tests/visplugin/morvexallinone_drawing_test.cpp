// The delivered plug-in's pictures, called through its descriptor as the host calls it: every
// write stays inside the picture at any size, the two effects draw what they should, and a
// click switches between them.
#include "visplugin/morvexallinone_private.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <vector>

extern "C" TVisInfo* QueryModule(void);

namespace {

constexpr uint32_t kBackground = 0xFF181818u;
constexpr uint32_t kBar = 0xFFAFAFAFu;
constexpr uint32_t kCentreLine = 0xFF9FB642u;
constexpr uint32_t kGuard = 0xDEADBEEFu;
constexpr size_t kGuardPixels = 64;

// A picture with guard pixels before and after it, so a write outside shows even where the
// sanitizer would not see it (inside the one allocation).
struct Picture {
    Picture(int32_t width, int32_t height)
        : width(width),
          height(height),
          pixels(kGuardPixels * 2 + size_t(std::max(width, 0)) * size_t(std::max(height, 0)), kGuard)
    {
    }
    uint32_t* Video() { return pixels.data() + kGuardPixels; }
    uint32_t At(int32_t x, int32_t y) const { return pixels[kGuardPixels + size_t(y) * size_t(width) + size_t(x)]; }
    bool GuardsIntact() const
    {
        for (size_t i = 0; i < kGuardPixels; ++i)
            if (pixels[i] != kGuard || pixels[pixels.size() - 1 - i] != kGuard)
                return false;
        return true;
    }
    int32_t width;
    int32_t height;
    std::vector<uint32_t> pixels;
};

// Both channels of a sine: a full-scale waveform of two periods and a spectrum peak.
TVisData SineData()
{
    TVisData data{};
    for (int i = 0; i < 512; ++i) {
        const double s = std::sin(2.0 * M_PI * 2.0 * i / 512.0);
        data.Waveform[0][i] = int8_t(std::lrint(127.0 * s));
        data.Waveform[1][i] = int8_t(std::lrint(-127.0 * s));
    }
    for (int i = 0; i < 256; ++i) {
        const int v = std::max(0, 200 - std::abs(i - 20) * 20);
        data.Spectrum[0][i] = uint8_t(v);
        data.Spectrum[1][i] = uint8_t(v / 2);
    }
    return data;
}

class MorvexAllInOneDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        info = QueryModule();
        ASSERT_NE(info, nullptr);
        // A settings file that does not exist starts the spectrum bars.
        ASSERT_TRUE(info->OpenSettings(dir.filePath("missing.ini").toUtf8().constData()));
        info->Initialize();
    }

    void Render(Picture& picture, TVisData& data)
    {
        EXPECT_TRUE(info->Render(picture.Video(), picture.width, picture.height, picture.width, &data));
    }

    QTemporaryDir dir;
    TVisInfo* info = nullptr;
};

TEST_F(MorvexAllInOneDrawing, DescriptorIsTheDeliveredOne)
{
    EXPECT_EQ(info->Version, 1u);
    EXPECT_STREQ(info->PluginName, "Velmora Audio Player All in One Plugin v4.0");
    EXPECT_EQ(info->RequiredData, 7);
    for (const void* procedure :
         {(void*)info->Initialize, (void*)info->Render, (void*)info->SaveSettings, (void*)info->OpenSettings,
          (void*)info->Deinit, (void*)info->Clicked, (void*)info->ReceiveQueryInterface})
        EXPECT_NE(procedure, nullptr);
    EXPECT_TRUE(info->Deinit());
    EXPECT_TRUE(info->ReceiveQueryInterface(nullptr));
}

TEST_F(MorvexAllInOneDrawing, BothEffectsStayInsideThePictureAtAnySize)
{
    const struct {
        int32_t width, height;
    } sizes[] = {{1, 1}, {7, 3}, {300, 200}, {2000, 1200}, {1, 1200}, {2000, 1}, {3, 4}};
    TVisData data = SineData();
    for (int effect = 0; effect < 2; ++effect) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << "effect " << effect << " " << size.width << "x" << size.height);
            Picture picture(size.width, size.height);
            Render(picture, data);
            EXPECT_TRUE(picture.GuardsIntact());
            // Every pixel was painted with one of the plug-in's colours.
            for (int32_t y = 0; y < size.height; ++y)
                for (int32_t x = 0; x < size.width; ++x) {
                    const uint32_t p = picture.At(x, y);
                    ASSERT_TRUE(p == kBackground || p == kBar || p == kCentreLine) << x << "," << y;
                }
            EXPECT_EQ(picture.At(size.width - 1, size.height / 2), kCentreLine);
        }
        info->Clicked(0, 0, 1);
    }
}

TEST_F(MorvexAllInOneDrawing, EmptyOrUnusablePicturesAreLeftAlone)
{
    TVisData data = SineData();
    for (int effect = 0; effect < 2; ++effect) {
        for (auto [width, height] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {10, -5}}) {
            Picture picture(width, height);
            EXPECT_TRUE(info->Render(picture.Video(), width, height, width, &data));
            EXPECT_TRUE(picture.GuardsIntact());
        }
        // A pitch shorter than a row would make rows overlap past the end.
        Picture picture(8, 8);
        EXPECT_TRUE(info->Render(picture.Video(), 8, 8, 4, &data));
        EXPECT_EQ(picture.At(0, 0), kGuard);
        EXPECT_TRUE(info->Render(nullptr, 8, 8, 8, &data));
        EXPECT_TRUE(info->Render(picture.Video(), 8, 8, 8, nullptr));
        info->Clicked(0, 0, 1);
    }
}

// Height of the bar drawn in column x from row `from` towards `step` (-1 up, +1 down).
int BarLength(const Picture& picture, int32_t x, int32_t from, int step)
{
    int length = 0;
    for (int32_t y = from; y >= 0 && y < picture.height && picture.At(x, y) == kBar; y += step)
        ++length;
    return length;
}

TEST_F(MorvexAllInOneDrawing, SpectrumBarsShowEachBandInBothHalves)
{
    TVisData data{};
    for (int i = 0; i < 256; ++i) {
        data.Spectrum[0][i] = uint8_t(i);
        data.Spectrum[1][i] = uint8_t(255 - i);
    }
    Picture picture(256, 256);
    Render(picture, data);
    // 256 wide: column x shows band x. Half = 128, so a magnitude v is a bar of v + 1 rows in
    // the upper half (rows 127 - v .. 127, cut at row 0), and from row 255 - v down in the lower.
    for (int32_t x : {0, 1, 64, 127, 128, 200, 255}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(BarLength(picture, x, 127, -1), std::min(x, 127) + 1);
        // The lower bar stops at the centre line (row 128), drawn over it.
        EXPECT_EQ(BarLength(picture, x, 255, -1), std::min(255 - x + 1, 127));
    }
    EXPECT_EQ(picture.At(0, 0), kBackground);
    // 1024 wide: column x shows band x / 4 rounded (halves to even), also past the first 256
    // columns, where the picture is written in blocks of columns.
    Picture wider(1024, 256);
    Render(wider, data);
    for (auto [x, band] : {std::pair{255, 64}, {256, 64}, {258, 64}, {259, 65}, {500, 125}, {767, 192}, {770, 192}}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(BarLength(wider, x, 127, -1), std::min(band, 127) + 1);
        EXPECT_EQ(BarLength(wider, x, 255, -1), std::min(255 - band + 1, 127));
    }
    // 2000 wide: the last column's position rounds past the data and shows the last band.
    Picture wide(2000, 256);
    Render(wide, data);
    EXPECT_EQ(BarLength(wide, 1999, 127, -1), 128);
    EXPECT_EQ(BarLength(wide, 1999, 255, -1), 1);
    EXPECT_TRUE(wide.GuardsIntact());
}

// Row of the oscilloscope's dot of one channel in column x (the first row with the dot colour
// from `from` to `to`), or -1.
int DotRow(const Picture& picture, int32_t x, int32_t from, int32_t to)
{
    for (int32_t y = from; y <= to; ++y)
        if (picture.At(x, y) == kBar)
            return y;
    return -1;
}

TEST_F(MorvexAllInOneDrawing, OscilloscopeDrawsOneDotPerChannelAndColumn)
{
    info->Clicked(0, 0, 1);
    TVisData data{};
    for (int i = 0; i < 512; ++i) {
        data.Waveform[0][i] = int8_t(i % 256 - 128);
        data.Waveform[1][i] = int8_t(127 - i % 256);
    }
    Picture picture(256, 256);
    Render(picture, data);
    // 256 wide: column x shows sample 2x. Quarter 64: channel 0 around row 63, channel 1 around 191.
    for (int32_t x : {0, 10, 64, 100, 127}) {
        SCOPED_TRACE(x);
        const int s0 = data.Waveform[0][2 * x], s1 = data.Waveform[1][2 * x];
        EXPECT_EQ(DotRow(picture, x, 0, 127), std::clamp(63 - s0 * 64 / 128, 0, 127));
        // Channel 1 never rises above row 128, where the centre line, drawn last, hides it.
        const int expected1 = 191 - s1 * 64 / 128;
        EXPECT_EQ(DotRow(picture, x, 129, 255), expected1 == 128 ? -1 : expected1);
    }
    // Four pixels high: for samples from -127 to 127 channel 0 lies on row 0, channel 1 on
    // row 2 under the centre line.
    for (int i = 0; i < 512; ++i)
        data.Waveform[0][i] = data.Waveform[1][i] = int8_t(i % 255 - 127);
    Picture flat(16, 4);
    Render(flat, data);
    for (int32_t x = 0; x < 16; ++x) {
        EXPECT_EQ(flat.At(x, 0), kBar);
        EXPECT_EQ(flat.At(x, 1), kBackground);
        EXPECT_EQ(flat.At(x, 2), kCentreLine);
        EXPECT_EQ(flat.At(x, 3), kBackground);
    }
}

TEST_F(MorvexAllInOneDrawing, SineLooksDifferentInTheTwoEffects)
{
    TVisData data = SineData();
    Picture spectrum(300, 200), scope(300, 200);
    Render(spectrum, data);
    info->Clicked(10, 10, 1);
    Render(scope, data);
    size_t differing = 0;
    for (size_t i = 0; i < spectrum.pixels.size(); ++i)
        differing += spectrum.pixels[i] != scope.pixels[i];
    // The spectrum peak is a block of bars; the oscilloscope two waves of single dots.
    EXPECT_GT(differing, 300u * 200u / 50u);
    std::set<int> scopeRows;
    for (int32_t x = 0; x < 300; ++x)
        scopeRows.insert(DotRow(scope, x, 0, 98));
    EXPECT_GT(scopeRows.size(), 40u); // the wave moves through many rows
}

TEST_F(MorvexAllInOneDrawing, ClicksCycleThroughTheTwoEffects)
{
    TVisData data = SineData();
    auto effectShown = [&] {
        Picture picture(64, 64);
        Render(picture, data);
        // Spectrum bars fill the lower half from its bottom row; the oscilloscope has one dot.
        return picture.At(20 * 64 / 256, 63) == kBar ? 0 : 1;
    };
    EXPECT_EQ(effectShown(), 0);
    EXPECT_TRUE(info->Clicked(5, 6, 1));
    EXPECT_EQ(effectShown(), 1);
    info->Clicked(0, 0, 1);
    EXPECT_EQ(effectShown(), 0);
}

} // namespace
