// The encoder list file as the main window's first show loads it (a damaged file gives the
// built-in list), then saved as the close query saves it and loaded again: the list must come
// back as it was loaded, the encoder in use must be an entry of it, and a file the list could
// not hold whole must be kept as it was.
#include "fuzz/fuzz_target.h"

#include "core/program_paths.h"
#include "core/settings_records.h"
#include "engine/encoder_list.h"

#include <cstdlib>

MORVEX_FUZZ_TARGET(encoder_list)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    fuzz::WriteListFile(EncodersFileName, data, size);
    // The setting may name any entry of an earlier list.
    Options_LastUsedEncoder.Value = size > 0 ? int8_t(data[0]) : 0;
    LoadEncodersFromFile();
    if (Encoders.Count < 0 || Encoders.Count > MaxEncoders
        || (Encoders.Count > 0 && !EncoderAt(Options_LastUsedEncoder.Value)))
        std::abort();
    const EncodersStructure loaded = Encoders;
    SaveEncodersToFile();
    if (!fuzz::KeptWholeOrNotAtAll(EncodersFileName, data, size))
        std::abort();
    Encoders = {};
    LoadEncodersFromFile();
    if (Encoders.Count != loaded.Count)
        std::abort();
    for (int32_t i = 0; i < loaded.Count; ++i)
        if (!(Encoders.Encoder[size_t(i)] == loaded.Encoder[size_t(i)]))
            std::abort();
    return 0;
}
