#include "X11KeySyms.h"

#define XK_MISCELLANY
#define XK_LATIN1
#define XK_XKB_KEYS
#include <X11/keysymdef.h>

namespace lumeqa::platform {

namespace {

int KeypadKey(unsigned long keysym) {
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return 96 + static_cast<int>(keysym - XK_KP_0);
    switch (keysym) {
    case XK_KP_Multiply:
        return 106;
    case XK_KP_Add:
        return 107;
    case XK_KP_Separator:
        return 108;
    case XK_KP_Subtract:
        return 109;
    case XK_KP_Decimal:
        return 110;
    case XK_KP_Divide:
        return 111;
    case XK_KP_Enter:
        return 13;
    case XK_KP_Insert:
        return 45;
    case XK_KP_Delete:
        return 46;
    case XK_KP_End:
        return 35;
    case XK_KP_Down:
        return 40;
    case XK_KP_Next:
        return 34;
    case XK_KP_Left:
        return 37;
    case XK_KP_Begin:
        return 12;
    case XK_KP_Right:
        return 39;
    case XK_KP_Home:
        return 36;
    case XK_KP_Up:
        return 38;
    case XK_KP_Prior:
        return 33;
    default:
        return 0;
    }
}

int PunctuationKey(unsigned long keysym) {
    switch (keysym) {
    case XK_semicolon:
    case XK_colon:
        return 186;
    case XK_equal:
    case XK_plus:
        return 187;
    case XK_comma:
    case XK_less:
        return 188;
    case XK_minus:
    case XK_underscore:
        return 189;
    case XK_period:
    case XK_greater:
        return 190;
    case XK_slash:
    case XK_question:
        return 191;
    case XK_grave:
    case XK_asciitilde:
        return 192;
    case XK_bracketleft:
    case XK_braceleft:
        return 219;
    case XK_backslash:
    case XK_bar:
        return 220;
    case XK_bracketright:
    case XK_braceright:
        return 221;
    case XK_apostrophe:
    case XK_quotedbl:
        return 222;
    default:
        return 0;
    }
}

int OtherKey(unsigned long keysym) {
    switch (keysym) {
    case XK_BackSpace:
        return 8;
    case XK_Tab:
    case XK_ISO_Left_Tab:
        return 9;
    case XK_Clear:
        return 12;
    case XK_Return:
        return 13;
    case XK_Shift_L:
    case XK_Shift_R:
        return 16;
    case XK_Control_L:
    case XK_Control_R:
        return 17;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift:
        return 18;
    case XK_Pause:
        return 19;
    case XK_Caps_Lock:
        return 20;
    case XK_Escape:
        return 27;
    case XK_space:
        return 32;
    case XK_Prior:
        return 33;
    case XK_Next:
        return 34;
    case XK_End:
        return 35;
    case XK_Home:
        return 36;
    case XK_Left:
        return 37;
    case XK_Up:
        return 38;
    case XK_Right:
        return 39;
    case XK_Down:
        return 40;
    case XK_Select:
        return 41;
    case XK_Print:
        return 44;
    case XK_Insert:
        return 45;
    case XK_Delete:
        return 46;
    case XK_Help:
        return 47;
    case XK_Super_L:
        return 91;
    case XK_Super_R:
        return 92;
    case XK_Menu:
        return 93;
    case XK_Num_Lock:
        return 144;
    case XK_Scroll_Lock:
        return 145;
    default:
        return 0;
    }
}

} // namespace

int VirtualKeyOfKeysym(unsigned long keysym) {
    if (keysym >= XK_0 && keysym <= XK_9)
        return 48 + static_cast<int>(keysym - XK_0);
    if (keysym >= XK_A && keysym <= XK_Z)
        return 65 + static_cast<int>(keysym - XK_A);
    if (keysym >= XK_a && keysym <= XK_z)
        return 65 + static_cast<int>(keysym - XK_a);
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return 112 + static_cast<int>(keysym - XK_F1);
    if (const int code = KeypadKey(keysym))
        return code;
    if (const int code = PunctuationKey(keysym))
        return code;
    return OtherKey(keysym);
}

int SidedVirtualKeyOfKeysym(unsigned long keysym) {
    switch (keysym) {
    case XK_Shift_L:
        return 160;
    case XK_Shift_R:
        return 161;
    case XK_Control_L:
        return 162;
    case XK_Control_R:
        return 163;
    case XK_Alt_L:
    case XK_Meta_L:
        return 164;
    case XK_Alt_R:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift:
        return 165;
    default:
        return VirtualKeyOfKeysym(keysym);
    }
}

} // namespace lumeqa::platform
