// The bytes of the external-control socket, shared by the player's server and the small client
// program (so nothing here may use the toolkit). A request is 12 bytes, little-endian int32
// message number, WParam and LParam; the answer is one little-endian int32.
//
// Two kinds of request exist: one of the hundred messages 6121..6220, and the program's own
// hand-over, by which a second start gives the running player the files of its command line.
// A hand-over's WParam is the number of bytes that follow the 12, its LParam the number of
// files in them; each file is its bytes followed by a zero byte. Anything else is garbage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

inline constexpr int ControlRequestSize = 12;
inline constexpr int ControlAnswerSize = 4;

inline constexpr int32_t PlayerApiFirstMessage = 6121;
inline constexpr int32_t PlayerApiLastMessage = 6220;

inline constexpr int32_t HandOverFilesMessage = 6300;
// Larger than any command line the system allows, so every second start fits.
inline constexpr int32_t HandOverMaxBytes = 8 * 1024 * 1024;

enum class ControlRequestKind { Message, HandOver, Garbage };

bool IsPlayerApiMessage(int32_t Message);
// What the 12 bytes ask for; a hand-over whose sizes cannot be right is garbage.
ControlRequestKind ClassifyControlRequest(int32_t Message, int32_t WParam, int32_t LParam);

void PutLittleEndian32(int32_t Value, unsigned char* Bytes);
int32_t GetLittleEndian32(const unsigned char* Bytes);

// A hand-over request as it is sent: its 12 bytes and the file names after them.
std::string EncodeHandOver(const std::vector<std::string>& Files);
// The file names of a hand-over's Bytes (WParam of them) said to hold Count files; nothing when
// they do not (a name empty or not ended, more or fewer names).
std::optional<std::vector<std::string>> DecodeHandOverFiles(std::string_view Bytes, int32_t Count);

} // namespace morvex
