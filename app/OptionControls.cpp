#include "OptionControls.h"

#include "CDialog.h"
#include "ControlIds.h"
#include "Options.h"

namespace lumeqa::app {

namespace {

struct BitControl {
    std::uint32_t bit;
    int id;
};

// Check boxes whose state is one bit of the word.
constexpr BitControl CheckBoxBits[] = {
    {OptToneDigits, ids::ToneDigits},
    {OptHanziOnly, ids::HanziOnly},
    {OptAddSpaces, ids::AddSpaces},
    {OptTraditional, ids::Traditional},
    {OptToneMarks, ids::ToneMarks},
    {OptPrintForms, ids::PrintForms},
    {OptCapitalize, ids::Capitalize},
    {OptUpperCase, ids::UpperCase},
    {OptInitialsOnly, ids::InitialsOnly},
    {OptEditPolyphones, ids::EditPolyphones},
    {OptZhuyin, ids::Zhuyin},
};

// The layout radios, in the order the restore tries them.
constexpr BitControl LayoutBits[] = {
    {LayoutPinyinAbove, ids::LayoutPinyinAbove},
    {LayoutHanziAbove, ids::LayoutHanziAbove},
    {LayoutHanziLeft, ids::LayoutHanziLeft},
    {LayoutPinyinLeft, ids::LayoutPinyinLeft},
};

} // namespace

void OptionControls::Restore(std::int32_t type, bool big5System, bool ntPlatform) {
    platform::CDialog& w = window_;
    if (type == -1) {
        for (int id : {ids::LayoutReadingsOnly, ids::Capitalize, ids::Traditional, ids::AddSpaces})
            w.SetChecked(id, true);
        if (!big5System) {
            w.SetChecked(ids::ToneMarks, true);
            w.SetChecked(ids::PrintForms, true);
        }
    } else {
        const auto word = static_cast<std::uint32_t>(type);
        auto has = [word](std::uint32_t bit) { return (word & bit) != 0; };
        if (has(OptToneDigits))
            w.SetChecked(ids::ToneDigits, true);
        if (has(OptHanziOnly))
            w.SetChecked(ids::HanziOnly, true);
        if (has(OptAddSpaces))
            w.SetChecked(ids::AddSpaces, true);
        if (has(OptTraditional) && ntPlatform)
            w.SetChecked(ids::Traditional, true);
        if (has(OptToneMarks))
            w.SetChecked(ids::ToneMarks, true);
        if (has(OptPrintForms))
            w.SetChecked(ids::PrintForms, true);
        // Exactly one of the case controls.
        if (has(OptCapitalize))
            w.SetChecked(ids::Capitalize, true);
        else if (has(OptUpperCase))
            w.SetChecked(ids::UpperCase, true);
        else if (has(OptInitialsOnly))
            w.SetChecked(ids::InitialsOnly, true);
        else
            w.SetChecked(ids::LowerCase, true);
        // Exactly one layout radio.
        int layout = ids::LayoutReadingsOnly;
        for (const BitControl& b : LayoutBits) {
            if (has(b.bit)) {
                layout = b.id;
                break;
            }
        }
        w.SetChecked(layout, true);
        if (has(OptEditPolyphones))
            w.SetChecked(ids::EditPolyphones, true);
        if (has(OptZhuyin))
            w.SetChecked(ids::Zhuyin, true);
    }
    if (!ntPlatform) {
        for (int id : {ids::Traditional, ids::ScreenCapture}) {
            w.SetChecked(id, false);
            w.EnableControl(id, false);
        }
    }
}

std::uint32_t OptionControls::ReadWord() const {
    std::uint32_t word = 0;
    for (const BitControl& b : CheckBoxBits)
        if (window_.IsChecked(b.id))
            word |= b.bit;
    for (const BitControl& b : LayoutBits)
        if (window_.IsChecked(b.id))
            word |= b.bit;
    return word;
}

int OptionControls::CheckedLayout() const {
    for (const BitControl& b : LayoutBits)
        if (window_.IsChecked(b.id))
            return b.id;
    return ids::LayoutReadingsOnly;
}

} // namespace lumeqa::app
