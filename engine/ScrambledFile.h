#pragma once

#include <cstdint>
#include <string>

namespace lumeqa {

// The container of the shipped dictionary files: the body XORed with one key byte mixed with
// the body length, then a four-byte trailer that identifies the format.
namespace scramble {
inline constexpr char ScrambleKey[] = "Lumeqa86";
inline constexpr uint32_t ScrambleSeed = 0x4C51A7E3u;
inline constexpr char FileMarker[] = "LQD";

// The key byte derived from ScrambleKey and ScrambleSeed.
unsigned char KeyByte();

// Scrambles `text` into the full file image (body and trailer).
std::string Encode(const std::string& text);

// Unscrambles a full file image. Returns false when the trailer does not match.
bool Decode(const std::string& image, std::string& text);
} // namespace scramble
} // namespace lumeqa
