#pragma once

#include <string>
#include <string_view>

namespace lumeqa::platform {

// Replaces the contents of the file at `path` with `bytes`: they are written to a new temporary
// file in the same directory, flushed to disk and renamed over the old file, so that a reader
// sees either the old or the new file, never a part of one. A file that did not exist is
// created (with the permissions a new file gets); an existing one keeps its permissions.
// Returns false when the directory does not exist, the file exists but may not be written (a
// read-only file is not replaced), or any step fails; the old file is then
// untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace lumeqa::platform
