// The pictures a skin consists of: one entry per bitmap file, with the size the built-in skin
// gives it. Plain data (no toolkit), shared by the skin loader, the painters, the built-in
// skin's artwork generator and the tests that check every control cuts inside its pictures.
#pragma once

#include <array>

namespace morvex {

enum class SkinPicture {
    Deck_BackgroundImageNOTActive,
    Deck_BackgroundImagePressed1,
    Deck_BackgroundImagePressed2,
    Deck_BackgroundImageActive,
    Deck_BackgroundImageMask,
    Deck_VolumeBar,
    Deck_BalanceBar,
    Deck_PitchBar,
    Deck_PositionBar,
    Deck_VolumeBarMask,
    Deck_PitchBarMask,
    Deck_PositionBarMask,
    Deck_PlayerState,
    Deck_FontSmall,
    Deck_Numbers,
    Equalizer_BackgroundImageNOTActive,
    Equalizer_BackgroundImagePressed1,
    Equalizer_BackgroundImagePressed2,
    Equalizer_BackgroundImageActive,
    Equalizer_BackgroundImageMask,
    Equalizer_BandBar,
    Equalizer_VolLevelVisuals,
    Equalizer_FFTVisuals,
    Playlist_BackgroundImage,
    Playlist_BackgroundImageMask,
    Playlist_ListBoxImage,
    VisualsScreen_BackgroundImage,
    VisualsScreen_BackgroundImageMask,
    DB_BackgroundImage,
    DB_BackgroundImageMask,
    FullScreen_BackgroundImageNOTActive,
    FullScreen_BackgroundImageActive,
    FullScreen_BackgroundImageMask,
    FullScreen_PositionBar,
};
constexpr int SkinPictureCount = 34;

struct SkinPictureInfo {
    SkinPicture picture;
    const char* baseName; // file name without ".bmp"; also the built-in resource name
    int builtInWidth;     // 0 x 0 for the slider masks, which have no built-in counterpart
    int builtInHeight;
    bool sliderMask; // loaded only when the skin asks for masked sliders
};

// In loading order, window by window; indexed by SkinPicture.
extern const std::array<SkinPictureInfo, SkinPictureCount> SkinPictures;

inline const SkinPictureInfo& SkinPictureOf(SkinPicture picture)
{
    return SkinPictures[static_cast<int>(picture)];
}

} // namespace morvex
