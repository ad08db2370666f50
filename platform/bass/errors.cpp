// Thread-local last error code.
#include "platform/bass/errors.h"

namespace morvex::bass {

namespace {
// Each thread keeps its own code, so failures on other threads never overwrite the one read here.
thread_local int t_lastError = BASS_OK;
}

void SetError(int code)
{
    t_lastError = code;
}

int LastError()
{
    return t_lastError;
}

} // namespace morvex::bass

// Reports only the last code set on the calling thread.
int BASS_ErrorGetCode(void)
{
    return morvex::bass::LastError();
}
