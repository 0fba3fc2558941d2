#include "KanaLook.h"

#include "CDialog.h"
#include "ControlIds.h"

namespace lumeqa::app {

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Hidden in kana mode, shown again without it.
constexpr int PinyinOnlyControls[] = {
    ids::ToneDigits, ids::LayoutPinyinLeft, ids::Traditional,    ids::Orvena,  ids::PrintForms,
    ids::Capitalize, ids::LowerCase,        ids::UpperCase,      ids::Segment, ids::Zhuyin,
    ids::Wubi,       ids::InitialsOnly,     ids::EditPolyphones,
};

} // namespace

void KanaLook::Apply(bool on) {
    platform::CDialog& w = window_;
    for (int id : PinyinOnlyControls)
        w.ShowControl(id, !on);
    w.ShowControl(ids::HanziOnly, true);

    w.SetItemText(ids::LayoutReadingsOnly, U(on ? "只是假名" : "只是拼音"));
    w.SetItemText(ids::LayoutPinyinAbove, U(on ? "上假名下汉字" : "上拼音下汉字"));
    w.SetItemText(ids::LayoutHanziAbove, U(on ? "上汉字下假名" : "上汉字下拼音"));
    w.SetItemText(ids::LayoutHanziLeft, U(on ? "左汉字右假名" : "左汉字右拼音"));
    w.ShowControl(ids::LayoutHanziLeft, true);
    w.SetItemText(ids::LayoutPinyinLeft, U(on ? "左假名右汉字" : "左拼音右汉字"));
    w.ShowControl(ids::LayoutPinyinLeft, true);

    w.SetItemText(ids::ToneMarks, U(on ? "所有可能转换" : "包括声调(注音)"));
    w.SetChecked(ids::ToneMarks, !on);
    w.SetItemText(ids::HanziOnly, U(on ? "罗马字" : "只是汉字的拼音"));
    w.SetItemText(ids::OptionFrame, U(on ? "假名转换输出选项" : "拼音转换输出选项"));
}

void KanaLook::HanziOnlyClicked(bool kanaMode) {
    platform::CDialog& w = window_;
    if (kanaMode) {
        const bool romaji = w.IsChecked(ids::HanziOnly);
        if (romaji) {
            w.ShowControl(ids::LayoutHanziLeft, true);
        } else {
            w.SetItemText(ids::LayoutHanziLeft, U("左汉字右假名"));
            w.SetItemText(ids::LayoutPinyinLeft, U("左假名右汉字"));
        }
        for (int id : {ids::Capitalize, ids::UpperCase, ids::LowerCase})
            w.ShowControl(id, romaji);
    } else {
        w.SetItemText(ids::LayoutHanziLeft, U("左汉字右拼音"));
        w.SetItemText(ids::LayoutPinyinLeft, U("左拼音右汉字"));
        w.ShowControl(ids::LayoutHanziLeft, true);
        w.ShowControl(ids::LayoutPinyinLeft, true);
    }
}

} // namespace lumeqa::app
