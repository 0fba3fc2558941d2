#include "CliSettings.h"

#include "Options.h"

namespace lumeqa::cli {

namespace {
constexpr uint32_t LayoutBits =
    LayoutPinyinAbove | LayoutHanziAbove | LayoutHanziLeft | LayoutPinyinLeft;
} // namespace

uint32_t CliSettings::OptionsWord() const {
    if (!Layout)
        return OptionBits;
    return (OptionBits & ~LayoutBits) | *Layout;
}

} // namespace lumeqa::cli
