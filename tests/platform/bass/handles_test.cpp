// Handle checks and error codes that need no device or file.
#include "platform/bass/bass.h"

#include <gtest/gtest.h>

// Each call names a handle that no stream was created for (12345, 0, 777), and each failure must
// leave BASS_ERROR_HANDLE as the last error code.
TEST(BassHandles, UnknownHandlesFailWithCode5)
{
    EXPECT_FALSE(BASS_ChannelPlay(12345, false));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_FALSE(BASS_StreamFree(0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    EXPECT_FALSE(BASS_ChannelRemoveDSP(0, 0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    // A length query on an unknown handle fails with all 64 bits set, not zero.
    EXPECT_EQ(BASS_ChannelGetLength(777, BASS_POS_BYTE), ~uint64_t(0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST(BassHandles, VersionHasMajor24AndResetsTheError)
{
    // This call comes first so that BASS_OK afterwards shows the version query itself cleared the
    // last error code.
    BASS_ChannelStop(1);
    // Only the high 16 bits of the version are compared.
    EXPECT_EQ(BASS_GetVersion() >> 16, 0x0204u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
}
