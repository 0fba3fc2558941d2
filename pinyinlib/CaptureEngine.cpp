#include "CaptureEngine.h"

namespace lumeqa::pinyinlib {

CaptureEngine::CaptureEngine(std::unique_ptr<EngineLibrary> library)
    : library_(std::move(library)) {}

CaptureEngine::~CaptureEngine() {
    Release();
}

bool CaptureEngine::Bind() {
    if (bound_)
        return true;
    if (!library_ || !library_->Open())
        return false;
    getText_ = EntryAs<GetTextEntry>("BL_GetText32");
    setFlag_ = EntryAs<SetFlagEntry>("BL_SetFlag32");
    bool ok = getText_ && setFlag_;
    if (ok) {
        if (auto start = EntryAs<PlainEntry>("SetNHW32"))
            ok = start() != 0;
    }
    bound_ = true;
    if (!ok)
        Release(); // whatever was loaded goes, as a bound engine would
    return ok;
}

void CaptureEngine::Release() {
    if (!bound_)
        return;
    if (auto reset = EntryAs<PlainEntry>("ResetNHW32"))
        reset();
    library_->Close();
    bound_ = false;
    getText_ = nullptr;
    setFlag_ = nullptr;
}

void CaptureEngine::Arm(platform::HWND window, int x, int y) {
    if (setFlag_)
        setFlag_(ArmCommand, window, x, y);
}

void CaptureEngine::Disarm() {
    if (setFlag_)
        setFlag_(DisarmCommand, 0, 0, 0);
}

void CaptureEngine::GetText(char* buffer, std::int32_t size, std::int32_t* extra) {
    if (getText_)
        getText_(buffer, size, extra);
}

} // namespace lumeqa::pinyinlib
