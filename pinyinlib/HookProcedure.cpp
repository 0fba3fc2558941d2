#include "HookProcedure.h"

namespace lumeqa::pinyinlib {

HookAction HookProcedure(const KeyRecord& record, bool hotkeysOn, const Hotkeys& hotkeys,
                         const ModifierState& before) {
    if (!record.down)
        return HookAction::None;
    if (hotkeysOn) {
        if (record.key == hotkeys.key1)
            return ModifierSatisfied(hotkeys.modifier1, before) ? HookAction::Hotkey1
                                                                : HookAction::None;
        if (record.key == hotkeys.key2 && ModifierSatisfied(hotkeys.modifier2, before))
            return HookAction::Hotkey2;
        return HookAction::None;
    }
    if (record.key == VK_CONTROL && !before.control)
        return HookAction::StartCapture;
    return HookAction::None;
}

} // namespace lumeqa::pinyinlib
