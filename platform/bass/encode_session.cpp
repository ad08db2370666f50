// Feeding one encoder: sample conversion, header, program pipe or WAV file.
#include "platform/bass/encode_session.h"

#include <algorithm>

#include <atomic>

namespace morvex::bass {

namespace {

std::atomic<uint64_t> g_wavDataLimit{0};

// Sample bytes a WAV file of this format can describe: its RIFF size (header + data - 8) must
// fit 32 bits. Whole frames only.
uint64_t WavDataLimit(const PcmFormat& format)
{
    const uint64_t headerBytes = format.type == SampleType::Float ? 58 : 44;
    uint64_t limit = 0xFFFFFFFFull - headerBytes + 8;
    if (const uint64_t set = g_wavDataLimit.load(); set != 0)
        limit = std::min(limit, set);
    const uint64_t frame = std::max<uint64_t>(format.BlockAlign(), 1);
    return limit / frame * frame;
}

} // namespace

void EncoderSession::SetWavFileDataLimit(uint64_t bytes)
{
    g_wavDataLimit = bytes;
}

std::unique_ptr<EncoderSession> EncoderSession::StartProgram(const std::vector<std::string>& args, const Setup& setup)
{
    auto process = EncoderProcess::Start(args);
    if (!process)
        return nullptr;
    std::unique_ptr<EncoderSession> session(new EncoderSession(setup));
    session->m_process = std::move(process);
    if (setup.writeHeader) {
        // The length is unknown while streaming: the largest size tells readers to go on to
        // the end of the input.
        const auto header = WavHeader({setup.source.rate, setup.source.channels, setup.target}, ~0ull);
        session->m_process->Write(header.data(), header.size());
    }
    return session;
}

std::unique_ptr<EncoderSession> EncoderSession::StartWavFile(const std::string& path, const Setup& setup)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return nullptr;
    std::unique_ptr<EncoderSession> session(new EncoderSession(setup));
    session->m_file = file;
    const auto header = WavHeader({setup.source.rate, setup.source.channels, setup.target}, 0);
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size()) {
        session->Stop();
        return nullptr;
    }
    return session;
}

EncoderSession::~EncoderSession()
{
    Stop();
}

void EncoderSession::Feed(const void* data, size_t bytes, SampleType type)
{
    std::lock_guard lock(m_mutex);
    if (m_stopped || bytes == 0)
        return;
    const size_t samples = bytes / static_cast<size_t>(BytesPerSample(type));
    m_scratch.clear();
    AppendConvertedSamples(data, samples, type, m_setup.target, m_scratch);
    if (m_process) {
        if (!m_process->Write(m_scratch.data(), m_scratch.size()))
            m_writeFailed = true;
    } else if (m_file) {
        // A block that would pass the format's size ends the file here, complete and valid,
        // instead of leaving a header that no longer describes the data.
        const PcmFormat format{m_setup.source.rate, m_setup.source.channels, m_setup.target};
        if (m_dataBytes + m_scratch.size() > WavDataLimit(format)) {
            m_reachedLimit = true;
            StopLocked();
            return;
        }
        if (std::fwrite(m_scratch.data(), 1, m_scratch.size(), m_file) == m_scratch.size()) {
            m_dataBytes += m_scratch.size();
        } else {
            m_writeFailed = true;
            StopLocked();
        }
    }
}

bool EncoderSession::Active()
{
    std::lock_guard lock(m_mutex);
    if (m_stopped)
        return false;
    return m_process ? m_process->Running() : m_file != nullptr;
}

bool EncoderSession::ReachedSizeLimit()
{
    std::lock_guard lock(m_mutex);
    return m_reachedLimit;
}

EncoderSession::Outcome EncoderSession::FinalOutcome()
{
    std::lock_guard lock(m_mutex);
    if (m_process)
        return m_writeFailed || m_process->Failed() ? Outcome::EncoderFailed : Outcome::Complete;
    return m_writeFailed ? Outcome::WriteFailed : Outcome::Complete;
}

void EncoderSession::Stop()
{
    std::lock_guard lock(m_mutex);
    StopLocked();
}

void EncoderSession::StopLocked()
{
    if (m_stopped)
        return;
    m_stopped = true;
    if (m_process)
        m_process->Finish();
    if (m_file) {
        // Complete the header with the sizes now known.
        // Buffered bytes reach the disk only here: a full disk may first show now.
        const auto header = WavHeader({m_setup.source.rate, m_setup.source.channels, m_setup.target}, m_dataBytes);
        if (std::fflush(m_file) != 0 || std::fseek(m_file, 0, SEEK_SET) != 0
            || std::fwrite(header.data(), 1, header.size(), m_file) != header.size())
            m_writeFailed = true;
        if (std::fclose(m_file) != 0)
            m_writeFailed = true;
        m_file = nullptr;
    }
}

} // namespace morvex::bass
