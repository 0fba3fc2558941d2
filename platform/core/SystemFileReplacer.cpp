#include "SystemFileReplacer.h"

#include "AtomicFile.h"

namespace lumeqa::platform {

FileReplaceResult SystemFileReplacer::Replace(const std::string& path, std::string_view bytes) {
    return ReplaceFile(path, bytes);
}

SystemFileReplacer& SystemFileReplacer::Instance() {
    static SystemFileReplacer instance;
    return instance;
}

} // namespace lumeqa::platform
