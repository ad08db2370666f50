// Feeding one encoder: sample conversion, header, program pipe or WAV file.
#include "platform/bass/encode_session.h"

namespace morvex::bass {

std::unique_ptr<EncoderSession> EncoderSession::StartProgram(const std::vector<std::string>& args,
                                                             const Setup& setup)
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
        session->m_process->write(header.data(), header.size());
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
        session->stop();
        return nullptr;
    }
    return session;
}

EncoderSession::~EncoderSession() { stop(); }

void EncoderSession::feed(const void* data, size_t bytes, SampleType type)
{
    std::lock_guard lock(m_mutex);
    if (m_stopped || bytes == 0)
        return;
    const size_t samples = bytes / static_cast<size_t>(BytesPerSample(type));
    m_scratch.clear();
    AppendConvertedSamples(data, samples, type, m_setup.target, m_scratch);
    if (m_process) {
        m_process->write(m_scratch.data(), m_scratch.size());
    } else if (m_file) {
        if (std::fwrite(m_scratch.data(), 1, m_scratch.size(), m_file) == m_scratch.size())
            m_dataBytes += m_scratch.size();
        else
            stopLocked();
    }
}

bool EncoderSession::active()
{
    std::lock_guard lock(m_mutex);
    if (m_stopped)
        return false;
    return m_process ? m_process->running() : m_file != nullptr;
}

void EncoderSession::stop()
{
    std::lock_guard lock(m_mutex);
    stopLocked();
}

void EncoderSession::stopLocked()
{
    if (m_stopped)
        return;
    m_stopped = true;
    if (m_process)
        m_process->finish();
    if (m_file) {
        // Complete the header with the sizes now known.
        const auto header = WavHeader({m_setup.source.rate, m_setup.source.channels, m_setup.target}, m_dataBytes);
        if (std::fseek(m_file, 0, SEEK_SET) == 0)
            std::fwrite(header.data(), 1, header.size(), m_file);
        std::fclose(m_file);
        m_file = nullptr;
    }
}

} // namespace morvex::bass
