#pragma once

#include "DataFileStatus.h"
#include "Services.h"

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

// Joins the working directory and a name written with backslashes ("dat\e3.dat") into a path
// of this platform.
std::string JoinDataPath(const std::string& directory, const std::string& name);

// Reads and unscrambles directory/name into target, and tells how that went. A file that
// cannot be opened leaves the target unchanged silently; one with a wrong trailer shows
// "缺少文件!" followed by the name through `messages` (when given) and leaves the target
// unchanged.
DataFileStatus ReadScrambledFile(std::string& target, const std::string& directory,
                                 const std::string& name, MessageService* messages);

// Writes text scrambled to `path` as given, through `files`: the old file is replaced whole or
// not at all.
FileReplaceResult WriteScrambledFile(const std::string& text, const std::string& path,
                                     FileReplacer& files);

// Reads the whole file (up to the first NUL byte) into target. With an empty directory the
// name is used alone. False, target unchanged, when the file cannot be opened.
bool ReadTextFile(const std::string& name, std::string& target, const std::string& directory);

} // namespace lumeqa
