#pragma once

#include "Services.h"

#include <string>
#include <string_view>

namespace lumeqa::platform {

// The one way the program replaces a file. The bytes are written to a new temporary file
// beside the file, flushed to disk, and renamed over the old file (the folder is then flushed
// too), so that a reader sees either the old or the new file, never a part of one:
//
// - a file that did not exist is created with the permissions a new file gets; an existing one
//   keeps its mode and its owner (when the owner cannot be kept, nothing is written);
// - a file that may not be written (no write permission, read-only file system, or no write
//   bit at all, even for root) is refused: ReadOnly;
// - a symbolic link is followed to its final target, which is replaced; the link stays;
// - a folder at the path is refused (NotAFile); a device or pipe there is written in place,
//   having no content to lose;
// - on any failure the temporary file is removed and the old file is untouched.
FileReplaceResult ReplaceFile(const std::string& path, std::string_view bytes);

// ReplaceFile, true when the file was replaced.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes from `folder` the temporary files that ReplaceFile left there in a process that no
// longer runs (killed while writing). Files of a running process, and any other file, stay.
// Returns how many were removed.
int RemoveLeftoverTemporaryFiles(const std::string& folder);

// Why a replacement failed, in a few English words ("read-only file", the system's text).
std::string ReplaceFailureText(const FileReplaceResult& result);

} // namespace lumeqa::platform
