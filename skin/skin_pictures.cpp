// The bitmap files of a skin and the sizes of the built-in ones.
#include "skin/skin_pictures.h"

namespace morvex {

// Builds one table entry from a bare enumerator name. #name turns the name into its string
// literal, so the entry's text always equals the enumerator: Deck_Numbers gives "Deck_Numbers".
// The width, height and mask flag follow as given. The macro ends without a comma, so each use in
// the table supplies its own.
#define MORVEX_PICTURE(name, w, h, mask)     \
    SkinPictureInfo                          \
    {                                        \
        SkinPicture::name, #name, w, h, mask \
    }

// The 34 entries give each picture's built-in size. The three bar masks are the only entries
// flagged true, and each has size 0 x 0. The pictures of one state set share a size: 300 x 130 for
// the deck and equalizer, 484 x 44 for the full screen. That is why a control can be cut at one
// rectangle from any of them.
const std::array<SkinPictureInfo, SkinPictureCount> SkinPictures = {{
    MORVEX_PICTURE(Deck_BackgroundImageNOTActive, 300, 130, false),
    MORVEX_PICTURE(Deck_BackgroundImagePressed1, 300, 130, false),
    MORVEX_PICTURE(Deck_BackgroundImagePressed2, 300, 130, false),
    MORVEX_PICTURE(Deck_BackgroundImageActive, 300, 130, false),
    MORVEX_PICTURE(Deck_BackgroundImageMask, 300, 130, false),
    MORVEX_PICTURE(Deck_VolumeBar, 244, 61, false),
    MORVEX_PICTURE(Deck_BalanceBar, 61, 244, false),
    MORVEX_PICTURE(Deck_PitchBar, 61, 244, false),
    MORVEX_PICTURE(Deck_PositionBar, 164, 280, false),
    MORVEX_PICTURE(Deck_VolumeBarMask, 0, 0, true),
    MORVEX_PICTURE(Deck_PitchBarMask, 0, 0, true),
    MORVEX_PICTURE(Deck_PositionBarMask, 0, 0, true),
    MORVEX_PICTURE(Deck_PlayerState, 42, 9, false),
    MORVEX_PICTURE(Deck_FontSmall, 264, 65, false),
    MORVEX_PICTURE(Deck_Numbers, 128, 13, false),
    MORVEX_PICTURE(Equalizer_BackgroundImageNOTActive, 300, 130, false),
    MORVEX_PICTURE(Equalizer_BackgroundImagePressed1, 300, 130, false),
    MORVEX_PICTURE(Equalizer_BackgroundImagePressed2, 300, 130, false),
    MORVEX_PICTURE(Equalizer_BackgroundImageActive, 300, 130, false),
    MORVEX_PICTURE(Equalizer_BackgroundImageMask, 300, 130, false),
    MORVEX_PICTURE(Equalizer_BandBar, 244, 61, false),
    MORVEX_PICTURE(Equalizer_VolLevelVisuals, 416, 65, false),
    MORVEX_PICTURE(Equalizer_FFTVisuals, 326, 39, false),
    MORVEX_PICTURE(Playlist_BackgroundImage, 302, 185, false),
    MORVEX_PICTURE(Playlist_BackgroundImageMask, 300, 130, false),
    MORVEX_PICTURE(Playlist_ListBoxImage, 100, 16, false),
    MORVEX_PICTURE(VisualsScreen_BackgroundImage, 302, 122, false),
    MORVEX_PICTURE(VisualsScreen_BackgroundImageMask, 300, 130, false),
    MORVEX_PICTURE(DB_BackgroundImage, 302, 185, false),
    MORVEX_PICTURE(DB_BackgroundImageMask, 300, 130, false),
    MORVEX_PICTURE(FullScreen_BackgroundImageNOTActive, 484, 44, false),
    MORVEX_PICTURE(FullScreen_BackgroundImageActive, 484, 44, false),
    MORVEX_PICTURE(FullScreen_BackgroundImageMask, 484, 44, false),
    MORVEX_PICTURE(FullScreen_PositionBar, 482, 35, false),
}};

#undef MORVEX_PICTURE

} // namespace morvex
