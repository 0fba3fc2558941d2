#include "OutputText.h"

#include <algorithm>

namespace lumeqa {

OutputText::OutputText(std::string& target, size_t expected) : target_(target) {
    target_.clear();
    target_.resize(std::max<size_t>(expected, 64));
}

void OutputText::Grow(size_t needed) {
    target_.resize(std::max(target_.size() * 2, used_ + needed));
}

} // namespace lumeqa
