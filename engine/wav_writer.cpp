// WAV file writing for the WAV writer DSP: header, sample conversion, and the hand-over from
// the mixing thread to the file through a ring buffer.
#include "engine/wav_writer.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace morvex {

namespace {

// Must stay a power of two, because Write and DrainLocked index the ring with size minus one as a
// mask.
constexpr size_t kRingSamples = size_t{1} << 20; // about 11 s of 48 kHz stereo
// The writer thread drains the ring at least this often, and sooner when Close wakes it.
constexpr auto kWriterInterval = std::chrono::milliseconds(100);

template <class T>
void PutLittleEndian(uint8_t* at, T value)
{
    qToLittleEndian(value, at);
}

} // namespace

WAVHDR MakeWaveHeader(uint16_t Channels, uint32_t SampleRate, uint16_t Bits)
{
    WAVHDR h{};
    std::memcpy(h.ChunkId, "RIFF", 4);
    // 36 is the header's 44 bytes minus the 8 of "RIFF" and the size field itself, with no data
    // yet. Close later patches it from the file's length.
    h.RiffSize = 36;
    std::memcpy(h.FormatAndSubChunkId, "WAVEfmt ", 8);
    h.FormatChunkSize = 16;
    h.FormatTag = 1;
    h.Channels = Channels;
    h.SampleRate = SampleRate;
    // Done in 64 bits so the product cannot wrap; for example, 2 channels at 48000 Hz and 16 bits
    // give 192000.
    h.BytesPerSecond = static_cast<uint32_t>(uint64_t{Channels} * SampleRate * Bits / 8);
    h.BlockAlign = static_cast<uint16_t>(Channels * Bits / 8);
    h.BitsPerSample = Bits;
    std::memcpy(h.DataChunkId, "data", 4);
    h.DataSize = 0;
    return h;
}

// Each field goes to its fixed offset in little-endian order, so the bytes do not depend on the
// host's byte order or the struct's padding.
std::array<uint8_t, WaveHeaderSize> WaveHeaderBytes(const WAVHDR& Header)
{
    std::array<uint8_t, WaveHeaderSize> b{};
    std::memcpy(&b[0], Header.ChunkId, 4);
    PutLittleEndian(&b[4], Header.RiffSize);
    std::memcpy(&b[8], Header.FormatAndSubChunkId, 8);
    PutLittleEndian(&b[16], Header.FormatChunkSize);
    PutLittleEndian(&b[20], Header.FormatTag);
    PutLittleEndian(&b[22], Header.Channels);
    PutLittleEndian(&b[24], Header.SampleRate);
    PutLittleEndian(&b[28], Header.BytesPerSecond);
    PutLittleEndian(&b[32], Header.BlockAlign);
    PutLittleEndian(&b[34], Header.BitsPerSample);
    std::memcpy(&b[36], Header.DataChunkId, 4);
    PutLittleEndian(&b[40], Header.DataSize);
    return b;
}

int16_t FloatToPcm16(float Sample)
{
    if (std::isnan(Sample))
        return 0;
    // Truncation moves toward zero: 0.5 gives 16384, -1.0 gives -32768, and 1.0 gives 32768, which
    // is clamped to 32767.
    const double scaled = std::trunc(static_cast<double>(Sample) * 32768.0);
    return static_cast<int16_t>(std::clamp(scaled, -32768.0, 32767.0));
}

uint32_t MaxWaveDataBytes(uint16_t BlockAlign)
{
    const uint32_t most = UINT32_MAX - 36;
    if (BlockAlign == 0)
        return 0;
    // Rounds down to whole frames; with BlockAlign 4, 4294967259 becomes 4294967256.
    return most / BlockAlign * BlockAlign;
}

WaveFileWriter::WaveFileWriter(uint32_t DataLimit) : m_dataLimitSetting(DataLimit) {}

WaveFileWriter::~WaveFileWriter()
{
    Close();
}

bool WaveFileWriter::Open(const QString& FileName, uint16_t Channels, uint32_t SampleRate)
{
    Close();
    // If the header cannot be written, the file is closed on return and m_file stays null, so the
    // writer remains closed.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(QFile::encodeName(FileName).constData(), "w+b"));
    if (!file)
        return false;
    m_header = MakeWaveHeader(Channels, SampleRate, 16);
    const auto bytes = WaveHeaderBytes(m_header);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return false;
    m_fileOwner = std::move(file);
    m_file = m_fileOwner.get();
    m_channels.store(Channels, std::memory_order_relaxed);
    m_dataLimit = DataLimitFor(m_header.BlockAlign);
    m_dataBytes.store(0, std::memory_order_relaxed);
    // Both buffers are sized only here, so Write and DrainLocked never allocate. The scratch
    // buffer matches the ring because one drain takes at most a full ring.
    m_ring.assign(kRingSamples, 0);
    m_scratch.assign(kRingSamples, 0);
    m_head.store(0);
    m_tail.store(0);
    m_stopping = false;
    // The thread starts last, after every field it reads has been set.
    m_thread = std::thread([this] { WriterLoop(); });
    return true;
}

bool WaveFileWriter::AcceptFormat(uint16_t Channels, uint32_t SampleRate)
{
    if (!m_file || Channels == 0)
        return false;
    if (Channels == m_header.Channels && SampleRate == m_header.SampleRate)
        return true;
    // After any sample has been accepted, the file's format is fixed.
    if (m_dataBytes.load(std::memory_order_relaxed) != 0)
        return false;
    std::lock_guard lock(m_fileMutex);
    m_header = MakeWaveHeader(Channels, SampleRate, 16);
    const auto bytes = WaveHeaderBytes(m_header);
    // The lock keeps a drain from writing between these seeks. Data writes continue at the end of
    // the file.
    std::fseek(m_file, 0, SEEK_SET);
    std::fwrite(bytes.data(), 1, bytes.size(), m_file);
    std::fseek(m_file, 0, SEEK_END);
    m_dataLimit = DataLimitFor(m_header.BlockAlign);
    m_channels.store(Channels, std::memory_order_relaxed);
    return true;
}

uint32_t WaveFileWriter::DataLimitFor(uint16_t blockAlign) const
{
    const uint32_t most = MaxWaveDataBytes(blockAlign);
    if (m_dataLimitSetting == 0 || blockAlign == 0)
        return most;
    // The setting is rounded down to whole frames; for example, 10 with BlockAlign 4 gives 8.
    return std::min(m_dataLimitSetting / blockAlign * blockAlign, most);
}

void WaveFileWriter::Write(const float* Samples, size_t Count)
{
    const uint16_t channels = m_channels.load(std::memory_order_acquire);
    if (channels == 0)
        return;
    const size_t head = m_head.load(std::memory_order_relaxed);
    const size_t tail = m_tail.load(std::memory_order_acquire);
    // Head and tail are counters that keep running, so their unsigned difference is the fill level
    // even after the indexes wrap.
    const size_t free = m_ring.size() - (head - tail);
    const uint32_t written = m_dataBytes.load(std::memory_order_relaxed);
    // Remaining bytes divided by 2 gives samples. The min keeps the subtraction from going below
    // zero.
    const size_t allowed = (m_dataLimit - std::min(written, m_dataLimit)) / 2;
    size_t n = std::min({Count, free, allowed});
    // Drops a partial frame; with 2 channels, 7 samples become 6.
    n -= n % channels;
    const size_t mask = m_ring.size() - 1;
    for (size_t i = 0; i < n; ++i)
        m_ring[(head + i) & mask] = FloatToPcm16(Samples[i]);
    // The release makes the stored samples visible before the new head is.
    m_head.store(head + n, std::memory_order_release);
    // Only this thread writes m_dataBytes, so a plain load and store are enough.
    m_dataBytes.store(written + static_cast<uint32_t>(2 * n), std::memory_order_relaxed);
}

void WaveFileWriter::DrainLocked()
{
    const size_t tail = m_tail.load(std::memory_order_relaxed);
    const size_t head = m_head.load(std::memory_order_acquire);
    const size_t mask = m_ring.size() - 1;
    const size_t n = head - tail;
    for (size_t i = 0; i < n; ++i)
        m_scratch[i] = qToLittleEndian(m_ring[(tail + i) & mask]);
    if (n)
        std::fwrite(m_scratch.data(), sizeof(int16_t), n, m_file);
    // Publishing the tail frees this space for Write.
    m_tail.store(head, std::memory_order_release);
}

void WaveFileWriter::WriterLoop()
{
    std::unique_lock wakeLock(m_wakeMutex);
    while (!m_stopping) {
        // After m_stopping is set, the loop drains once more and then exits.
        m_wake.wait_for(wakeLock, kWriterInterval, [this] { return m_stopping; });
        std::lock_guard fileLock(m_fileMutex);
        DrainLocked();
    }
}

// The sizes come from the file itself, so they describe exactly what reached the disk.
void WaveFileWriter::Close()
{
    if (!m_file)
        return;
    // With 0 channels, Write returns at once.
    m_channels.store(0, std::memory_order_release);
    {
        std::lock_guard lock(m_wakeMutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // The thread has been joined, so this drain needs no lock. It catches what arrived after the
    // thread's last pass.
    DrainLocked();
    std::fflush(m_file);
    std::fseek(m_file, 0, SEEK_END);
    const long size = std::ftell(m_file);
    // A file of 4044 bytes gets a RIFF size of 4036 and a data size of 4000.
    if (size >= static_cast<long>(WaveHeaderSize)) {
        uint8_t field[4];
        qToLittleEndian(static_cast<uint32_t>(size - 8), field);
        std::fseek(m_file, 4, SEEK_SET);
        std::fwrite(field, 1, 4, m_file);
        qToLittleEndian(static_cast<uint32_t>(size - WaveHeaderSize), field);
        std::fseek(m_file, 40, SEEK_SET);
        std::fwrite(field, 1, 4, m_file);
    }
    m_file = nullptr;
    m_fileOwner.reset();
    // shrink_to_fit returns the ring's memory until the next Open.
    m_ring.clear();
    m_ring.shrink_to_fit();
    m_scratch.clear();
    m_scratch.shrink_to_fit();
}

} // namespace morvex
