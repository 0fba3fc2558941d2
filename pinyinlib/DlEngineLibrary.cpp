#include "DlEngineLibrary.h"

#include <dlfcn.h>

namespace lumeqa::pinyinlib {

bool DlEngineLibrary::Open() {
    if (!handle_)
        handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void* DlEngineLibrary::Entry(std::string_view name) {
    if (!handle_)
        return nullptr;
    return dlsym(handle_, std::string(name).c_str());
}

void DlEngineLibrary::Close() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

} // namespace lumeqa::pinyinlib
