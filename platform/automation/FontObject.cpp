#include "FontObject.h"

#include "BstrText.h"

namespace lumeqa::platform {

namespace {

// The sizes a word processor accepts, in points.
constexpr double SmallestSize = 1;
constexpr double LargestSize = 1638;

} // namespace

HRESULT FontObject::CallOpen(Member member, unsigned, std::span<Variant> args, Variant*,
                             ExceptionInfo* error) {
    switch (member) {
    case Member::Name: {
        const std::u16string* name = StringArg(args, 0);
        if (!name)
            return DISP_E_TYPEMISMATCH;
        name_ = Utf16ToUtf8(*name);
        Model().ApplyFont(name_, std::nullopt);
        return S_OK;
    }
    case Member::Size: {
        double size = 0;
        if (args.empty() || !args[0].ToReal(size))
            return DISP_E_TYPEMISMATCH;
        if (!(size >= SmallestSize && size <= LargestSize))
            return Fail(error, "The font size must be between 1 and 1638 points.");
        size_ = static_cast<float>(size);
        Model().ApplyFont(std::nullopt, size_);
        return S_OK;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

} // namespace lumeqa::platform
