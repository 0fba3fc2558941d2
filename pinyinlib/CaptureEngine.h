#pragma once

#include "EngineLibrary.h"
#include "WindowMessages.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

namespace lumeqa::pinyinlib {

// The outside capture engine while it is bound: its library and the two entries the capture
// cycle calls. Binding needs BL_GetText32 and BL_SetFlag32; SetNHW32 is called right after
// loading when the engine has it (0 is a failure), ResetNHW32 right before unloading.
class CaptureEngine {
  public:
    explicit CaptureEngine(std::unique_ptr<EngineLibrary> library);
    ~CaptureEngine();
    CaptureEngine(const CaptureEngine&) = delete;
    CaptureEngine& operator=(const CaptureEngine&) = delete;

    // False on any failure, after releasing what was loaded.
    bool Bind();
    void Release();
    bool Bound() const { return bound_; }

    // BL_SetFlag32(1000, window, x, y): find the text at the screen point and report to window.
    void Arm(platform::HWND window, int x, int y);
    // BL_SetFlag32(1002, 0, 0, 0).
    void Disarm();
    // BL_GetText32(buffer, size, extra).
    void GetText(char* buffer, std::int32_t size, std::int32_t* extra);

    static constexpr std::uint32_t ArmCommand = 1000;
    static constexpr std::uint32_t DisarmCommand = 1002;

  private:
    using SetFlagEntry = std::int32_t (*)(std::uint32_t, std::uintptr_t, std::int32_t,
                                          std::int32_t);
    using GetTextEntry = std::int32_t (*)(char*, std::int32_t, std::int32_t*);
    using PlainEntry = std::int32_t (*)();
    // The engine's C interface passes the window as uintptr_t.
    static_assert(std::is_same_v<platform::HWND, std::uintptr_t>);

    // The library's entry `name` as a function of type F; null when it has none.
    template <class F> F EntryAs(std::string_view name) const {
        return reinterpret_cast<F>(library_->Entry(name));
    }

    std::unique_ptr<EngineLibrary> library_;
    bool bound_ = false;
    SetFlagEntry setFlag_ = nullptr;
    GetTextEntry getText_ = nullptr;
};

} // namespace lumeqa::pinyinlib
