#include "StackedLayoutCheck.h"

#include "Options.h"

namespace lumeqa::exports {

std::string_view StackedLayoutCheck::Problem(std::uint32_t options) {
    if (!IsTwoLineLayout(options))
        return NeedStackedLayout;
    if (!(options & OptAddSpaces))
        return NeedAddSpaces;
    return {};
}

} // namespace lumeqa::exports
