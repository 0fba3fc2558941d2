#pragma once

#include <string_view>

namespace lumeqa::pinyinlib {

// A loadable library of the capture engine: opened by name, asked for its entries, closed.
class EngineLibrary {
  public:
    virtual ~EngineLibrary() = default;
    virtual bool Open() = 0;
    // The address of an entry, null when the library has none (or is not open).
    virtual void* Entry(std::string_view name) = 0;
    virtual void Close() = 0;
};

} // namespace lumeqa::pinyinlib
