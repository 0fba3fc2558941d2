#pragma once

#include "Services.h"

namespace lumeqa::platform {

// The engine's data files on the file system: whole regular files read at once, and
// replacements done by ReplaceFile (AtomicFile.h).
class SystemDataFiles : public DataFiles {
  public:
    DataFileRead Read(const std::string& path) override;
    FileReplaceResult Replace(const std::string& path, std::string_view bytes) override;

    // One shared instance (the class holds nothing).
    static SystemDataFiles& Instance();
};

} // namespace lumeqa::platform
