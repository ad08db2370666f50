// The layer's version: the engine requires the high word 0x0204.
#include "platform/bass/bass.h"
#include "platform/bass/errors.h"

uint32_t BASS_GetVersion(void)
{
    return morvex::bass::SucceedWith<uint32_t>(0x02041100); // 2.4.17.0
}
