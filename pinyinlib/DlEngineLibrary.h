#pragma once

#include "EngineLibrary.h"

#include <string>

namespace lumeqa::pinyinlib {

// The capture engine "libPY.so", opened with dlopen by its plain name: the dynamic linker looks
// in the directories of this library's run path (its own directory, where the engine is
// installed beside it), then in the usual places.
class DlEngineLibrary final : public EngineLibrary {
  public:
    explicit DlEngineLibrary(std::string fileName = "libPY.so") : fileName_(std::move(fileName)) {}
    ~DlEngineLibrary() override { Close(); }

    bool Open() override;
    void* Entry(std::string_view name) override;
    void Close() override;

  private:
    std::string fileName_;
    void* handle_ = nullptr;
};

} // namespace lumeqa::pinyinlib
