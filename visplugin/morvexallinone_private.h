/* Inner parts of the delivered visualisation plug-in, shared by its source files and its
   tests. Nothing here is exported from the library. */
#ifndef MORVEXALLINONE_PRIVATE_H
#define MORVEXALLINONE_PRIVATE_H

#include "plugins/include/vxvis_plugin.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The effects: 0 spectrum bars, 1 oscilloscope; any other value draws nothing. */
enum { EffectSpectrumBars = 0, EffectOscilloscope = 1 };

/* Pixels of the colour values (0xBBGGRR) the effects use. */
uint32_t ColourToPixel(uint32_t Colour);

void DrawSpectrumBars(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, const TVisData *Data);
void DrawOscilloscope(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, const TVisData *Data);

/* The effect stored in the ini file FileName (section "morvexallinone", key
   "lastusedeffect"); Default when the file, the section or a readable value is missing. */
int32_t ReadLastUsedEffect(const char *FileName, int32_t Default);
/* Stores Effect there, keeping every other line of the file; 0 on failure. */
int WriteLastUsedEffect(const char *FileName, int32_t Effect);

#ifdef __cplusplus
}
#endif

#endif
