// Small audio files written by the tests themselves: PCM WAV files from sample values, and an
// XM module with named instruments and samples.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace morvex::test {

// A 16-bit PCM WAV file of `frames` frames; sample(frame, channel) gives each value.
bool WriteWavFile(const QString& path, uint16_t channels, uint32_t rate, uint32_t frames,
                  const std::function<int16_t(uint32_t frame, uint16_t channel)>& sample);

// A one-pattern XM module; instrument i holds one short sample named sampleNames[i].
bool WriteXmModule(const QString& path, const QString& name, const QStringList& instrumentNames,
                   const QStringList& sampleNames);

} // namespace morvex::test
