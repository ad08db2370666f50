/*
 * Visualisation plug-in interface of the morvex4 audio player.
 *
 * A visualisation plug-in draws the picture of the player's visuals screen. It is a shared
 * library with the extension ".svp" inside the "visplugins" folder beside the player (or a
 * sub-folder of it) that exports one function:
 *
 *     TVisInfo *QueryModule(void);
 *
 * The returned descriptor and the name it points to belong to the plug-in and must stay valid
 * while the library is loaded; the player only reads them.
 *
 * Life of a plug-in while the visuals screen is shown:
 *     QueryModule, OpenSettings(ini), Initialize,
 *     Render ... (on the player's render thread, about every 15 ms)
 *     Clicked ... (on the player's main thread, between or during frames),
 *     SaveSettings(ini), unload.
 * The ini file is shared by all plug-ins: keep to a section of your own. A plug-in without
 * Initialize is never rendered. Deinit and ReceiveQueryInterface are not called by the player.
 * Render and Clicked run on different threads: state they share must be safe for that.
 * No C++ exception may leave a procedure.
 *
 * Native x86-64 form: fields keep the order below, pointers and procedures are native size,
 * texts are zero-terminated byte strings, procedures use the C calling convention, any field
 * may be 0 (null). This header is self-contained: plug-in authors need nothing else of the
 * player.
 */
#ifndef VXVIS_PLUGIN_H
#define VXVIS_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A truth value returned in one byte: 0 is false, anything else true. */
typedef uint8_t TVisBool;

/* Bits of TVisInfo.RequiredData. */
enum {
    VIS_REQUIRES_WAVEFORM = 1, /* the player fills TVisData.Waveform before each Render */
    VIS_REQUIRES_SPECTRUM = 2, /* the player fills TVisData.Spectrum before each Render */
    VIS_REQUIRES_CLEAR = 4     /* the player sets every pixel to 0 before each Render */
};

/*
 * Analysis data handed to Render, owned by the player. Without the matching RequiredData bit
 * an array keeps whatever it held.
 *   Milliseconds  running time stamp; advances by the length of 512 samples per frame and
 *                 is 0 while nothing with a sampling rate is open
 *   Waveform      [channel][sample]: 0 left, 1 right; 512 samples each, -127..127
 *   Spectrum      [channel][band]: 0 left, 1 right; 256 magnitudes each from the lowest
 *                 frequency up, 0..255 (127 is a full-scale sine)
 */
typedef struct TVisData {
    uint32_t Milliseconds;
    int8_t Waveform[2][512];
    uint8_t Spectrum[2][256];
} TVisData;

/*
 * The picture: Width x Height 32-bit pixels, rows from the top, pixel (x, y) at
 * Video[y * Pitch + x] (Pitch in pixels; the player passes Pitch == Width). A pixel is
 * 0xAARRGGBB; give alpha 0xFF. Width or Height may be as small as 1; never write outside.
 * Return true when the picture changed (the player then shows it), false to skip it.
 */
typedef TVisBool (*TVisRenderProc)(uint32_t *Video, int32_t Width, int32_t Height, int32_t Pitch, TVisData *Data);
typedef void (*TVisInitializeProc)(void);
/* FileName: full path of the ini file shared by all plug-ins. The result is not examined. */
typedef TVisBool (*TVisSettingsProc)(const char *FileName);
typedef TVisBool (*TVisDeinitProc)(void);
/* A left click on the picture at (X, Y) in picture coordinates; Buttons is 1. Called only when
   Version is not 0. */
typedef TVisBool (*TVisClickedProc)(int32_t X, int32_t Y, int32_t Buttons);
typedef TVisBool (*TVisReceiveQueryInterfaceProc)(void *Intf);

typedef struct TVisInfo {
    uint32_t Version;       /* interface version; 0 means no clicks are forwarded */
    const char *PluginName; /* display name */
    int32_t RequiredData;   /* VIS_REQUIRES_ bits */
    TVisInitializeProc Initialize;
    TVisRenderProc Render;
    TVisSettingsProc SaveSettings;
    TVisSettingsProc OpenSettings;
    TVisDeinitProc Deinit;
    TVisClickedProc Clicked;
    TVisReceiveQueryInterfaceProc ReceiveQueryInterface;
} TVisInfo;

typedef TVisInfo *PVisInfo;
typedef TVisData *PVisData;

/* The exported entry point. */
typedef TVisInfo *(*TVisQueryModuleProc)(void);
#define VIS_ENTRY_POINT_NAME "QueryModule"

/* Parts of a colour value 0xAABBGGRR (red in the lowest byte; not the pixel layout above).
   A pixel of such a colour is 0xFF000000 | Red << 16 | Green << 8 | Blue. */
static inline uint8_t ColorAlpha(uint32_t Color)
{
    return (uint8_t)(Color >> 24);
}
static inline uint8_t ColorBlue(uint32_t Color)
{
    return (uint8_t)(Color >> 16);
}
static inline uint8_t ColorGreen(uint32_t Color)
{
    return (uint8_t)(Color >> 8);
}
static inline uint8_t ColorRed(uint32_t Color)
{
    return (uint8_t)Color;
}

#ifdef __cplusplus
}
#endif

#endif /* VXVIS_PLUGIN_H */
