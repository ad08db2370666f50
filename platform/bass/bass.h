// The audio layer's C interface: output devices, channels (file streams, modules, tempo
// streams, internet streams, CD tracks, recordings), DSP and effects, analysis data, tags,
// add-ons and encoders. The engine calls these functions by name with plain numbers; the
// numbers below are the ones it passes and tests for, so they must not change.
//
// Conventions of every function:
// - A handle is a 32-bit id checked against the layer's table. 0 means failure or "none";
//   a freed or unknown handle fails with BASS_ERROR_HANDLE (5) and never crashes.
// - Every call sets the calling thread's last error code: 0 after success, one of the
//   BASS_ERROR_* numbers after a failure (BASS_ErrorGetCode reads it).
// - Lengths and positions are bytes of the channel's own sample format: 16-bit integer
//   samples unless the channel was made with BASS_SAMPLE_FLOAT (32-bit float), interleaved.
// - Functions returning 64-bit or 32-bit counts give all bits set ((uint64_t)-1, (uint32_t)-1)
//   on failure.
// - Callbacks use the C calling convention and run on the layer's own threads.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t HSTREAM;  // a stream channel (file, user, tempo, internet, CD)
typedef uint32_t HMUSIC;   // a tracker module channel
typedef uint32_t HRECORD;  // a recording channel
typedef uint32_t HCHANNEL; // any of the above
typedef uint32_t HSYNC;    // a sync set on a channel
typedef uint32_t HDSP;     // a DSP callback set on a channel
typedef uint32_t HFX;      // an effect set on a channel
typedef uint32_t HPLUGIN;  // a loaded add-on
typedef uint32_t HENCODE;  // an encoder fed by a channel

// ---------------------------------------------------------------------------------------------
// Error codes (BASS_ErrorGetCode). The engine's error-text table is indexed by these numbers.
enum {
    BASS_OK = 0,
    BASS_ERROR_MEM = 1,      // memory error
    BASS_ERROR_FILEOPEN = 2, // can't open the file
    BASS_ERROR_DRIVER = 3,   // no free sound driver / device can't be opened
    BASS_ERROR_BUFLOST = 4,
    BASS_ERROR_HANDLE = 5,    // invalid (freed or unknown) handle
    BASS_ERROR_FORMAT = 6,    // unsupported sample format
    BASS_ERROR_POSITION = 7,  // invalid position
    BASS_ERROR_INIT = 8,      // BASS_Init has not been successfully called
    BASS_ERROR_START = 9,     // output not started
    BASS_ERROR_NOCD = 12,     // no CD in drive
    BASS_ERROR_CDTRACK = 13,  // invalid track number
    BASS_ERROR_ALREADY = 14,  // already initialized / paused / whatever
    BASS_ERROR_NOTAUDIO = 17, // not an audio track
    BASS_ERROR_NOCHAN = 18,   // can't get a free channel
    BASS_ERROR_ILLTYPE = 19,  // an illegal type was specified
    BASS_ERROR_ILLPARAM = 20, // an illegal parameter was specified
    BASS_ERROR_DEVICE = 23,   // illegal device number
    BASS_ERROR_NOPLAY = 24,   // not playing
    BASS_ERROR_FREQ = 25,     // illegal sample rate
    BASS_ERROR_NOTFILE = 27,  // the stream is not a file stream
    BASS_ERROR_EMPTY = 31,    // the module has no sequence data
    BASS_ERROR_NONET = 32,    // no internet connection could be opened
    BASS_ERROR_CREATE = 33,   // couldn't create the file
    BASS_ERROR_NOFX = 34,     // effects are not available
    BASS_ERROR_NOTAVAIL = 37, // requested data is not available
    BASS_ERROR_DECODE = 38,   // the channel is (or is not) a decoding channel
    BASS_ERROR_TIMEOUT = 40,  // connection timed out
    BASS_ERROR_FILEFORM = 41, // unsupported file format
    BASS_ERROR_SPEAKER = 42,
    BASS_ERROR_VERSION = 43, // invalid version (add-ons)
    BASS_ERROR_CODEC = 44,   // codec is not available/supported
    BASS_ERROR_ENDED = 45,   // the channel/file has ended
    BASS_ERROR_BUSY = 46,    // the device is busy
    BASS_ERROR_UNKNOWN = -1
};

// ---------------------------------------------------------------------------------------------
// Output

// BASS_Init devices: -1 the default output (SDL2), 0 the layer's null device ("no sound"),
// 1 the default output by number.
enum { BASS_DEVICE_DEFAULT = -1, BASS_DEVICE_NOSOUND = 0, BASS_DEVICE_FIRST = 1 };

// BASS_Init flags.
enum {
    BASS_DEVICE_LATENCY = 0x100 // measure the output latency (BASS_GetInfo)
};

// BASS_SetConfig options.
enum {
    BASS_CONFIG_BUFFER = 0,      // playback (decode-ahead) buffer length in ms
    BASS_CONFIG_FLOATDSP = 9,    // 1: DSP callbacks get 32-bit float samples on every channel
    BASS_CONFIG_NET_TIMEOUT = 11 // network connection time-out in ms
};

// BASS_GetInfo capability flags (the device report tests these bits).
enum {
    BASS_DSCAPS_CONTINUOUSRATE = 0x10,
    BASS_DSCAPS_EMULDRIVER = 0x20,
    BASS_DSCAPS_CERTIFIED = 0x40,
    BASS_DSCAPS_SECONDARYMONO = 0x100,
    BASS_DSCAPS_SECONDARYSTEREO = 0x200,
    BASS_DSCAPS_SECONDARY8BIT = 0x400,
    BASS_DSCAPS_SECONDARY16BIT = 0x800
};

typedef struct BASS_INFO {
    uint32_t flags;     // BASS_DSCAPS_* (0 on this platform)
    uint32_t hwsize;    // total hardware memory (0)
    uint32_t hwfree;    // free hardware memory (0)
    uint32_t freesam;   // free sample slots (0)
    uint32_t free3d;    // free 3D sample slots (0)
    uint32_t minrate;   // minimum sample rate (0 when unknown)
    uint32_t maxrate;   // maximum sample rate (0 when unknown)
    uint32_t eax;       // 0
    uint32_t minbuf;    // minimum recommended buffer length in ms
    uint32_t dsver;     // 0
    uint32_t latency;   // output latency in ms
    uint32_t initflags; // flags given to BASS_Init
    uint32_t speakers;  // output channels
    uint32_t freq;      // output sample rate
} BASS_INFO;

// BASS_GetDeviceInfo flags.
enum { BASS_DEVICE_ENABLED = 1, BASS_DEVICE_ISDEFAULT = 2, BASS_DEVICE_INIT = 4 };

typedef struct BASS_DEVICEINFO {
    const char* name;   // description (valid until BASS_Free or the next call)
    const char* driver; // driver name
    uint32_t flags;     // BASS_DEVICE_ENABLED / ISDEFAULT / INIT
} BASS_DEVICEINFO;

bool BASS_Init(int device, uint32_t freq, uint32_t flags, void* window, const void* reserved);
bool BASS_Free(void);
bool BASS_Start(void); // starts or resumes all output
bool BASS_Pause(void); // pauses all output; channels keep their state and position
bool BASS_Stop(void);  // stops all output (like pause; BASS_Start resumes)
bool BASS_SetConfig(uint32_t option, uint32_t value);
uint32_t BASS_GetVersion(void); // high word 0x0204
float BASS_GetCPU(void);        // the layer's threads' CPU time in percent of one core
bool BASS_GetInfo(BASS_INFO* info);
bool BASS_GetDeviceInfo(uint32_t device, BASS_DEVICEINFO* info);
int BASS_ErrorGetCode(void); // the calling thread's last error code

// ---------------------------------------------------------------------------------------------
// Channels

// Sample and stream flags.
enum {
    BASS_SAMPLE_8BITS = 1,
    BASS_SAMPLE_MONO = 2,
    BASS_SAMPLE_FLOAT = 0x100,     // 32-bit float samples
    BASS_STREAM_PRESCAN = 0x20000, // compute an exact length when the stream is created
    BASS_STREAM_STATUS = 0x800000, // internet streams: status texts to the download callback
    BASS_STREAM_DECODE = 0x200000, // decoding channel: not played, read with ChannelGetData
    BASS_UNICODE = 0x80000000      // accepted and ignored: names are always UTF-8
};

// Module flags (BASS_MusicLoad). Flags the module renderer cannot honour are accepted and inert.
enum {
    BASS_MUSIC_RAMP = 0x200,       // normal volume ramping
    BASS_MUSIC_RAMPS = 0x400,      // sensitive volume ramping
    BASS_MUSIC_SURROUND = 0x800,   // surround mode (inert)
    BASS_MUSIC_SURROUND2 = 0x1000, // surround mode 2 (inert)
    BASS_MUSIC_FT2MOD = 0x2000,    // play MOD as FastTracker 2 (inert)
    BASS_MUSIC_PT1MOD = 0x4000,    // play MOD as ProTracker 1 (inert)
    BASS_MUSIC_NONINTER = 0x10000, // no interpolation
    BASS_MUSIC_PRESCAN = 0x20000   // compute the length (always done)
};

// Channel types (BASS_CHANNELINFO.ctype).
enum {
    BASS_CTYPE_STREAM = 0x10000,
    BASS_CTYPE_STREAM_OGG = 0x10002,
    BASS_CTYPE_STREAM_MP1 = 0x10003,
    BASS_CTYPE_STREAM_MP2 = 0x10004,
    BASS_CTYPE_STREAM_MP3 = 0x10005,
    BASS_CTYPE_STREAM_CD = 0x10200,
    BASS_CTYPE_STREAM_TEMPO = 0x1f200,
    BASS_CTYPE_STREAM_WAV = 0x40000, // | the WAV format tag (1 PCM, 3 float)
    BASS_CTYPE_MUSIC_MOD = 0x20000,
    BASS_CTYPE_MUSIC_MTM = 0x20001,
    BASS_CTYPE_MUSIC_S3M = 0x20002,
    BASS_CTYPE_MUSIC_XM = 0x20003,
    BASS_CTYPE_MUSIC_IT = 0x20004,
    BASS_CTYPE_MUSIC_MO3 = 0x00100 // added to one of the module types
};

typedef struct BASS_CHANNELINFO {
    uint32_t freq;        // sample rate
    uint32_t chans;       // channel count
    uint32_t flags;       // BASS_SAMPLE_* / BASS_STREAM_* / BASS_MUSIC_* flags of the channel
    uint32_t ctype;       // BASS_CTYPE_*
    uint32_t origres;     // resolution of the source in bits (0 when unknown)
    HPLUGIN plugin;       // the add-on that plays it, 0 for the layer's own formats
    uint32_t sample;      // 0
    const char* filename; // the file name for file channels, else NULL (owned by the channel)
} BASS_CHANNELINFO;

// BASS_ChannelIsActive results.
enum { BASS_ACTIVE_STOPPED = 0, BASS_ACTIVE_PLAYING = 1, BASS_ACTIVE_STALLED = 2, BASS_ACTIVE_PAUSED = 3 };

// Position modes.
enum { BASS_POS_BYTE = 0 };

// User stream procedure: fill up to `length` bytes, return the count; add BASS_STREAMPROC_END
// to the count at the end of the stream.
typedef uint32_t(STREAMPROC)(HSTREAM handle, void* buffer, uint32_t length, void* user);
enum { BASS_STREAMPROC_END = 0x80000000u };

// Internet streams: download callback. A status text arrives with length 0; downloaded data
// with its length; the end of the download as buffer NULL.
typedef void(DOWNLOADPROC)(const void* buffer, uint32_t length, void* user);

// `mem` false: `file` is a zero-terminated UTF-8 path, `offset` and `length` select part of it
// (length 0 = to the end). `mem` true: `file` points to `length` bytes in memory that stay
// valid while the channel lives.
HSTREAM BASS_StreamCreateFile(bool mem, const void* file, uint64_t offset, uint64_t length, uint32_t flags);
HSTREAM BASS_StreamCreateURL(const char* url, uint32_t offset, uint32_t flags, DOWNLOADPROC* proc, void* user);
// A stream fed by `proc`; with no procedure the stream has no data and ends at once (the engine
// uses it to test whether float streams are supported).
HSTREAM BASS_StreamCreate(uint32_t freq, uint32_t chans, uint32_t flags, STREAMPROC* proc, void* user);
bool BASS_StreamFree(HSTREAM handle);
// freq 0: the output's rate.
HMUSIC BASS_MusicLoad(bool mem, const void* file, uint64_t offset, uint32_t length, uint32_t flags, uint32_t freq);
bool BASS_MusicFree(HMUSIC handle);

bool BASS_ChannelPlay(HCHANNEL handle, bool restart);
bool BASS_ChannelStop(HCHANNEL handle);
bool BASS_ChannelPause(HCHANNEL handle);
uint32_t BASS_ChannelIsActive(HCHANNEL handle);
bool BASS_ChannelGetInfo(HCHANNEL handle, BASS_CHANNELINFO* info);
uint64_t BASS_ChannelGetLength(HCHANNEL handle, uint32_t mode);
uint64_t BASS_ChannelGetPosition(HCHANNEL handle, uint32_t mode);
bool BASS_ChannelSetPosition(HCHANNEL handle, uint64_t pos, uint32_t mode);
double BASS_ChannelBytes2Seconds(HCHANNEL handle, uint64_t pos);
uint64_t BASS_ChannelSeconds2Bytes(HCHANNEL handle, double seconds); // whole frames

// Channel attributes.
enum {
    BASS_ATTRIB_VOL = 2,               // 0..1 (more amplifies)
    BASS_ATTRIB_PAN = 3,               // -1 (left) .. +1 (right)
    BASS_ATTRIB_MUSIC_PANSEP = 257,    // module stereo separation 0..100, 50 normal
    BASS_ATTRIB_TEMPO = 0x10000,       // tempo streams: tempo change in percent
    BASS_ATTRIB_TEMPO_PITCH = 0x10001, // tempo streams: pitch change in semitones
    BASS_ATTRIB_TEMPO_FREQ = 0x10002   // tempo streams: playback rate in Hz
};
bool BASS_ChannelSetAttribute(HCHANNEL handle, uint32_t attrib, float value);
bool BASS_ChannelGetAttribute(HCHANNEL handle, uint32_t attrib, float* value);

// BASS_ChannelGetData: `length` is a byte count of sample data, or one of these requests.
// FFT requests give magnitudes (Hann window, about 0..1) as floats: N/2 bins of an N-point FFT;
// with BASS_DATA_FFT_INDIVIDUAL each channel separately, interleaved.
enum {
    BASS_DATA_AVAILABLE = 0,         // bytes buffered (playing channels)
    BASS_DATA_FLOAT = 0x40000000,    // raw data as 32-bit floats whatever the channel format
    BASS_DATA_FFT256 = 0x80000000u,  // 256 points -> 128 floats
    BASS_DATA_FFT512 = 0x80000001u,  // 512 points -> 256 floats
    BASS_DATA_FFT1024 = 0x80000002u, // 1024 points -> 512 floats
    BASS_DATA_FFT2048 = 0x80000003u, // 2048 points -> 1024 floats
    BASS_DATA_FFT4096 = 0x80000004u, // 4096 points -> 2048 floats
    BASS_DATA_FFT_INDIVIDUAL = 0x10, // per channel, interleaved
    BASS_DATA_FFT_NOWINDOW = 0x20    // no Hann window
};
// Playing channels: the data at the play position (not consumed). Decoding channels: decodes
// the next data (consumed). Returns the bytes written, or (uint32_t)-1.
uint32_t BASS_ChannelGetData(HCHANNEL handle, void* buffer, uint32_t length);
// Peak levels of about the last 20 ms at the play position: left in the low word, right in
// the high word, 0..32768 each. (uint32_t)-1 on failure.
uint32_t BASS_ChannelGetLevel(HCHANNEL handle);

// Tag types for BASS_ChannelGetTags. Blocks (Ogg, HTTP, ICY, WMA) are zero-terminated texts one
// after another ended by an empty text; meta and module texts are single zero-terminated texts.
// The META text is the text of an internet stream's latest metadata block up to its first zero
// byte, for example "StreamTitle='Artist - Song';StreamUrl='';": one text, not a block, so a
// reader must stop at its terminator.
enum {
    BASS_TAG_OGG = 2,
    BASS_TAG_HTTP = 3,
    BASS_TAG_ICY = 4,
    BASS_TAG_META = 5,
    BASS_TAG_WMA = 8,
    BASS_TAG_MUSIC_NAME = 0x10000,
    BASS_TAG_MUSIC_MESSAGE = 0x10001,
    BASS_TAG_MUSIC_INST = 0x10100,  // + instrument number (0-based)
    BASS_TAG_MUSIC_SAMPLE = 0x10300 // + sample number (0-based)
};
// The text stays valid until the channel is freed. NULL (BASS_ERROR_NOTAVAIL) when absent.
const char* BASS_ChannelGetTags(HCHANNEL handle, uint32_t tags);

// Sync types.
enum {
    BASS_SYNC_META = 4,        // new meta data (internet streams)
    BASS_SYNC_OGG_CHANGE = 12, // a new logical Ogg stream (new comments)
    BASS_SYNC_WMA_META = 0x10101
};
typedef void(SYNCPROC)(HSYNC handle, HCHANNEL channel, uint32_t data, void* user);
HSYNC BASS_ChannelSetSync(HCHANNEL handle, uint32_t type, uint64_t param, SYNCPROC* proc, void* user);
bool BASS_ChannelRemoveSync(HCHANNEL handle, HSYNC sync);

// ---------------------------------------------------------------------------------------------
// DSP and effects. Callbacks are run on every block in priority order, higher first; the
// buffer is changed in place. Samples are 32-bit float when BASS_CONFIG_FLOATDSP is set or the
// channel is a float channel, else the channel's own format.
typedef void(DSPPROC)(HDSP handle, HCHANNEL channel, void* buffer, uint32_t length, void* user);
HDSP BASS_ChannelSetDSP(HCHANNEL handle, DSPPROC* proc, void* user, int priority);
bool BASS_ChannelRemoveDSP(HCHANNEL handle, HDSP dsp);

// Effect types.
enum {
    BASS_FX_BFX_DAMP = 0x10008 // automatic gain (dynamic amplification)
};

// Parameters of the damp effect.
typedef struct BASS_BFX_DAMP {
    float fTarget; // target peak level (0..1)
    float fQuiet;  // below this level the gain is not raised (0..1)
    float fRate;   // gain adjustment rate per block (0..1)
    float fGain;   // amplification level (start gain)
    float fDelay;  // seconds to wait after a reduction before the gain is raised again
    int lChannel;  // channels to process: 0 all, else a bit mask (bit 0 = first channel)
} BASS_BFX_DAMP;

HFX BASS_ChannelSetFX(HCHANNEL handle, uint32_t type, int priority);
bool BASS_ChannelRemoveFX(HCHANNEL handle, HFX fx);
bool BASS_FXSetParameters(HFX handle, const void* params);
bool BASS_FXGetParameters(HFX handle, void* params);

// ---------------------------------------------------------------------------------------------
// Tempo streams

enum {
    BASS_FX_FREESOURCE = 0x10000 // freeing the tempo stream frees its source
};
// `channel` must be a decoding channel; `flags` may add BASS_STREAM_DECODE and
// BASS_FX_FREESOURCE. The tempo stream has the source's sample format; its lengths and
// positions are in song time.
HSTREAM BASS_FX_TempoCreate(HCHANNEL channel, uint32_t flags);

// ---------------------------------------------------------------------------------------------
// Add-ons (our own C interface, see addon_abi.h)

typedef struct BASS_PLUGINFORM {
    uint32_t ctype;   // channel type
    const char* name; // format description
    const char* exts; // "*.ext1;*.ext2"
} BASS_PLUGINFORM;

typedef struct BASS_PLUGININFO {
    uint32_t version;               // add-on version, bytes from the most significant down
    uint32_t formatc;               // number of formats
    const BASS_PLUGINFORM* formats; // the formats
} BASS_PLUGININFO;

// A bare file name is looked up in the program folder; anything outside it, and any library
// that is not one of our add-ons, is refused.
HPLUGIN BASS_PluginLoad(const char* file, uint32_t flags);
// Valid until the add-on is freed.
const BASS_PLUGININFO* BASS_PluginGetInfo(HPLUGIN handle);
// Handle 0 frees every add-on.
bool BASS_PluginFree(HPLUGIN handle);

// ---------------------------------------------------------------------------------------------
// Tags of a file channel: `fmt` holds field codes (%TITL %ARTI %ALBM %GNRE %YEAR %CMNT %TRCK
// %COMP %COPY %SUBT %AART %DISC) and plain text. The result is UTF-8 and stays valid until the
// next call on the same thread; an absent field gives an empty text.
const char* TAGS_Read(uint32_t handle, const char* fmt);

// ---------------------------------------------------------------------------------------------
// CD drives (part two)

typedef struct BASS_CD_INFO {
    const char* vendor;  // manufacturer
    const char* product; // product name
    const char* rev;     // revision
    int letter;          // drive letter index (-1 on systems without drive letters)
    uint32_t rwflags;    // read/write capability flags (BASS_CD_RW*)
    bool canopen;        // can open the door
    bool canlock;        // can lock the door
    uint32_t maxspeed;   // maximum read speed in KB/s
    uint32_t cache;      // cache size in KB
    bool cdtext;         // can read CD-TEXT
} BASS_CD_INFO;

// Capability bits of BASS_CD_INFO.rwflags.
enum {
    BASS_CD_RWFLAG_READCDR = 0x1,
    BASS_CD_RWFLAG_READCDRW = 0x2,
    BASS_CD_RWFLAG_READCDRW2 = 0x4,
    BASS_CD_RWFLAG_READDVD = 0x8,
    BASS_CD_RWFLAG_READDVDR = 0x10,
    BASS_CD_RWFLAG_READDVDRAM = 0x20,
    BASS_CD_RWFLAG_READANALOG = 0x10000,
    BASS_CD_RWFLAG_READM2F1 = 0x100000,
    BASS_CD_RWFLAG_READM2F2 = 0x200000,
    BASS_CD_RWFLAG_READMULTI = 0x400000,
    BASS_CD_RWFLAG_READCDDA = 0x1000000,
    BASS_CD_RWFLAG_READCDDASIA = 0x2000000,
    BASS_CD_RWFLAG_READSUBCHAN = 0x4000000,
    BASS_CD_RWFLAG_READSUBCHANDI = 0x8000000,
    BASS_CD_RWFLAG_READUPC = 0x40000000
};

// BASS_CD_GetID id types.
enum {
    BASS_CDID_CDDB = 2 // "discid tracks offset1 ... offsetN seconds"
};

bool BASS_CD_GetInfo(uint32_t drive, BASS_CD_INFO* info);
bool BASS_CD_IsReady(uint32_t drive);
uint32_t BASS_CD_GetTracks(uint32_t drive);                      // (uint32_t)-1 on failure
uint32_t BASS_CD_GetTrackLength(uint32_t drive, uint32_t track); // bytes; (uint32_t)-1
// A digital CD track: 44100 Hz stereo, 176400 bytes a second in 16-bit.
HSTREAM BASS_CD_StreamCreate(uint32_t drive, uint32_t track, uint32_t flags);
const char* BASS_CD_GetID(uint32_t drive, uint32_t id);
// Analog playback through the drive's own audio output; positions in frames of 1/75 second.
bool BASS_CD_Analog_Play(uint32_t drive, uint32_t track, uint32_t pos);
bool BASS_CD_Analog_Stop(uint32_t drive);
uint32_t BASS_CD_Analog_IsActive(uint32_t drive);    // BASS_ACTIVE_*
uint32_t BASS_CD_Analog_GetPosition(uint32_t drive); // low word: frames into the track

// ---------------------------------------------------------------------------------------------
// Recording (part two)

// Recording procedure: return false to end the recording.
typedef bool(RECORDPROC)(HRECORD handle, const void* buffer, uint32_t length, void* user);

enum {
    BASS_RECORD_PAUSE = 0x8000 // start the recording channel paused (BASS_ChannelPlay starts it)
};

// Input flags and types (BASS_RecordGetInput / BASS_RecordSetInput).
enum {
    BASS_INPUT_OFF = 0x10000,
    BASS_INPUT_ON = 0x20000,
    BASS_INPUT_TYPE_MASK = 0xff000000u,
    BASS_INPUT_TYPE_DIGITAL = 0x01000000,
    BASS_INPUT_TYPE_LINE = 0x02000000,
    BASS_INPUT_TYPE_MIC = 0x03000000,
    BASS_INPUT_TYPE_SYNTH = 0x04000000,
    BASS_INPUT_TYPE_CD = 0x05000000,
    BASS_INPUT_TYPE_PHONE = 0x06000000,
    BASS_INPUT_TYPE_SPEAKER = 0x07000000,
    BASS_INPUT_TYPE_WAVE = 0x08000000,
    BASS_INPUT_TYPE_AUX = 0x09000000,
    BASS_INPUT_TYPE_ANALOG = 0x0a000000
};

bool BASS_RecordInit(int device); // -1 the default capture device
bool BASS_RecordFree(void);
const char* BASS_RecordGetInputName(int input);                    // NULL past the last input
uint32_t BASS_RecordGetInput(int input, float* volume);            // flags | type; (uint32_t)-1
bool BASS_RecordSetInput(int input, uint32_t flags, float volume); // volume -1: unchanged
HRECORD BASS_RecordStart(uint32_t freq, uint32_t chans, uint32_t flags, RECORDPROC* proc, void* user);

// ---------------------------------------------------------------------------------------------
// Encoders (part two): an outside program started from a command line, fed a WAV header and
// then the channel's samples on its standard input.

enum {
    BASS_ENCODE_NOHEAD = 1,        // no WAV header
    BASS_ENCODE_FP_8BIT = 2,       // convert float samples to 8-bit
    BASS_ENCODE_FP_16BIT = 4,      // ... to 16-bit
    BASS_ENCODE_FP_24BIT = 6,      // ... to 24-bit
    BASS_ENCODE_PCM = 0x40,        // write a PCM WAV file (the command line is the file name)
    BASS_ENCODE_AUTOFREE = 0x40000 // the encoder is freed with its channel
};

// BASS_Encode_IsActive results.
enum { BASS_ENCODE_STOPPED = 0, BASS_ENCODE_ACTIVE = 1, BASS_ENCODE_PAUSED = 3 };

typedef void(ENCODEPROC)(HENCODE handle, HCHANNEL channel, const void* buffer, uint32_t length, void* user);
HENCODE BASS_Encode_Start(HCHANNEL handle, const char* cmdline, uint32_t flags, ENCODEPROC* proc, void* user);
uint32_t BASS_Encode_IsActive(uint32_t handle); // a channel or an encoder handle
bool BASS_Encode_Stop(uint32_t handle);         // a channel (all its encoders) or an encoder

#ifdef __cplusplus
}
#endif
