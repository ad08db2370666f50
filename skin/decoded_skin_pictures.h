// The built-in skin's pictures as the build decoded them (tools/skin_generator writes the table):
// 32 bits per pixel in the toolkit's RGB32 layout, top row first, each row width * 4 bytes, every
// picture on a 64-byte boundary. The start uses them where they lie in the program's read-only
// data, so loading the built-in skin decodes nothing and takes no fresh memory for its pictures.
// Plain data, no toolkit types: the generated source includes only this.
#pragma once

namespace morvex {

struct DecodedSkinPicture {
    const char* name; // the resource name, "Deck_BackgroundImageActive"
    int width;
    int height;
    const char* pixels;
};

extern const DecodedSkinPicture DecodedDefaultSkinPictures[];
extern const int DecodedDefaultSkinPictureCount;

} // namespace morvex
