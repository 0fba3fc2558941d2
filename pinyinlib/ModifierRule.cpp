#include "ModifierRule.h"

namespace lumeqa::pinyinlib {

bool ModifierSatisfied(std::int32_t code, const ModifierState& state) {
    switch (code) {
    case ModifierCtrl:
        return state.control;
    case ModifierCtrlShift:
        return state.control && state.shift;
    case ModifierCtrlAlt:
        return state.control && state.alt;
    case ModifierAltShift:
        return state.alt && state.shift;
    default:
        return false;
    }
}

} // namespace lumeqa::pinyinlib
