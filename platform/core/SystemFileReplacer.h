#pragma once

#include "Services.h"

namespace lumeqa::platform {

// The engine's file replacements done by ReplaceFile (AtomicFile.h).
class SystemFileReplacer : public FileReplacer {
  public:
    FileReplaceResult Replace(const std::string& path, std::string_view bytes) override;

    // One shared instance (the class holds nothing).
    static SystemFileReplacer& Instance();
};

} // namespace lumeqa::platform
