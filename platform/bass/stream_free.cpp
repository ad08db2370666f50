// Freeing stream and module channels.
#include "platform/bass/bass.h"
#include "platform/bass/channel.h"

bool BASS_StreamFree(HSTREAM handle)
{
    return morvex::bass::FreeChannel(handle);
}

bool BASS_MusicFree(HMUSIC handle)
{
    return morvex::bass::FreeChannel(handle);
}
