#include "EqFieldCode.h"

namespace lumeqa::exports {

std::string EqFieldCode(const RubyUnit& unit, bool pinyinAbove, const HtmlStyle& style) {
    const std::string& font = pinyinAbove ? style.fontPinyin : style.fontHanzi;
    const float raisedSize = pinyinAbove ? style.sizePinyin : style.sizeHanzi;
    const float baseSize = pinyinAbove ? style.sizeHanzi : style.sizePinyin;
    const std::string& raised = pinyinAbove ? unit.pinyin : unit.hanzi;
    const std::string& base = pinyinAbove ? unit.hanzi : unit.pinyin;
    return "EQ \\* jc" + std::to_string(style.alignMode) + " \\* \"Font:" + font + "\" \\* hps" +
           HtmlBuilder::SizeText(raisedSize) + "\\o(\\s\\up " + HtmlBuilder::SizeText(baseSize) +
           "(" + raised + ")," + base + ")";
}

} // namespace lumeqa::exports
