#pragma once

#include "DataFileStatus.h"
#include "Services.h"

#include <string>

namespace lumeqa {

// The engine's data files, reached through the host's DataFiles service. Without a service
// (null) nothing is read: every scrambled file is NoAccess, every plain file absent, and
// nothing is written.

// Joins the working directory and a name written with backslashes ("dat\e3.dat") into a path
// of this platform.
std::string JoinDataPath(const std::string& directory, const std::string& name);

// Reads and unscrambles directory/name into target, and tells how that went. A file that
// cannot be read leaves the target unchanged silently; one with a wrong trailer shows
// "缺少文件!" followed by the name through `messages` (when given) and leaves the target
// unchanged.
DataFileStatus ReadScrambledFile(DataFiles* files, std::string& target,
                                 const std::string& directory, const std::string& name,
                                 MessageService* messages);

// Writes text scrambled to `path` as given: the old file is replaced whole or not at all.
FileReplaceResult WriteScrambledFile(DataFiles* files, const std::string& text,
                                     const std::string& path);

// Reads the whole file (up to the first NUL byte) into target. With an empty directory the
// name is used alone. False, target unchanged, when the file cannot be read.
bool ReadTextFile(DataFiles* files, const std::string& name, std::string& target,
                  const std::string& directory);

// Reads the whole file at `path` into out, every byte. False, out unchanged, when it cannot
// be read.
bool ReadFileBytes(DataFiles* files, const std::string& path, std::string& out);

} // namespace lumeqa
