// The WAV writer: copies what the playing channel plays into a 16-bit PCM WAV file.
//
// The mixing thread must not touch the disk, so the writer's DSP only converts the block to
// 16-bit samples into a ring buffer; a thread of the writer's own moves them to the file. The
// header always describes the data: 16-bit samples at the rate and channel count of the
// channel being written, and the sizes stop growing before their 32-bit fields would wrap.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace morvex {

// The 44-byte header of a PCM WAV file, field by field.
struct WAVHDR {
    char ChunkId[4];
    uint32_t RiffSize;
    char FormatAndSubChunkId[8];
    uint32_t FormatChunkSize;
    uint16_t FormatTag;
    uint16_t Channels;
    uint32_t SampleRate;
    uint32_t BytesPerSecond;
    uint16_t BlockAlign;
    uint16_t BitsPerSample;
    char DataChunkId[4];
    uint32_t DataSize;
};
static_assert(sizeof(WAVHDR) == 44);

inline constexpr uint32_t WaveHeaderSize = 44;

// The header of a new file: sizes 36 and 0, PCM, the given format.
WAVHDR MakeWaveHeader(uint16_t Channels, uint32_t SampleRate, uint16_t Bits);
// The header as the 44 little-endian bytes of the file.
std::array<uint8_t, WaveHeaderSize> WaveHeaderBytes(const WAVHDR& Header);

// x * 32768, truncated toward zero and clamped to -32768..32767; NaN gives 0.
int16_t FloatToPcm16(float Sample);

// Data bytes a file may hold with its 32-bit RIFF size (data + 36) not wrapping: whole frames.
uint32_t MaxWaveDataBytes(uint16_t BlockAlign);

class WaveFileWriter {
public:
    // DataLimit caps the data bytes (whole frames); 0 means the 32-bit maximum.
    explicit WaveFileWriter(uint32_t DataLimit = 0);
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    // Creates (or truncates) the file and writes the header of 16-bit samples; False, and the
    // writer stays closed, when the file cannot be created.
    bool Open(const QString& FileName, uint16_t Channels, uint32_t SampleRate);
    bool IsOpen() const { return m_file != nullptr; }

    // Main thread, before a channel's samples arrive: True when the file can take samples of
    // this format. While no data has been written the header is changed to the format; after
    // that, a channel of another format is refused so the file stays one format throughout.
    bool AcceptFormat(uint16_t Channels, uint32_t SampleRate);

    // Mixing thread: appends a block of float samples (whole frames only). Never blocks and
    // never allocates; samples that do not fit in the ring, or past the size limit, are dropped.
    void Write(const float* Samples, size_t Count);

    // Sample bytes accepted since open.
    uint32_t DataBytes() const { return m_dataBytes.load(std::memory_order_relaxed); }

    // Writes what is still queued, patches the two sizes from the file's size and closes it.
    // The writer's DSP must be off the channel first.
    void Close();

private:
    uint32_t DataLimitFor(uint16_t blockAlign) const;
    void DrainLocked();
    void WriterLoop();

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    uint32_t m_dataLimitSetting;
    std::unique_ptr<std::FILE, FileCloser> m_fileOwner;
    std::FILE* m_file = nullptr;
    WAVHDR m_header{};
    uint32_t m_dataLimit = 0;
    std::atomic<uint16_t> m_channels{0};
    std::atomic<uint32_t> m_dataBytes{0};

    // Ring of 16-bit samples: the mixing thread advances m_head, the writer thread m_tail.
    std::vector<int16_t> m_ring;
    std::atomic<size_t> m_head{0};
    std::atomic<size_t> m_tail{0};
    std::vector<int16_t> m_scratch; // writer thread: ring contents in file byte order

    std::mutex m_fileMutex; // file access between the writer thread and the main thread
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace morvex
