#pragma once

#include "RubyUnit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeqa::exports {

// What the rich exports take from the export settings (section "MSWORD"). Texts are GB18030.
struct HtmlStyle {
    std::string fontHanzi = "\xCB\xCE\xCC\xE5";  // FontName_HZ, 宋体
    std::string fontPinyin = "\xCB\xCE\xCC\xE5"; // FontName_PY, 宋体
    float sizeHanzi = 36;                        // FontSize_HZ, points
    float sizePinyin = 24;                       // FontSize_PY, points
    std::int32_t alignMode = 0;                  // AlignMode, 0 to 4
    std::int32_t colorHanzi = 255;               // ColorHZ, 0x00BBGGRR
    std::int32_t colorPinyin = 255;              // ColorPY, 0x00BBGGRR
};

// The two parts of an HTML export (GB18030): the style block, which a file or the clipboard's
// head takes as it is, and the body, a paragraph of ruby elements.
struct HtmlDocument {
    std::string style;
    std::string body;
};

// Builds the HTML of a result in a stacked layout: every character run with its reading as a
// ruby element, styled with the fonts, sizes, colours and ruby alignment of the settings. The
// text of the result is escaped for HTML, the font names for the style sheet. No character set
// is declared here: the file writer (HtmlFile) puts the declaration in front of the style
// block, and the clipboard's buffer says UTF-8 by its format.
class HtmlBuilder {
  public:
    static HtmlDocument Build(std::string_view resultText, bool pinyinAbove,
                              const HtmlStyle& style);

    static std::string StyleBlock(bool pinyinAbove, const HtmlStyle& style);
    static std::string Body(const RubyUnits& units, bool pinyinAbove);

    // A size in points: "%.1f", with a trailing ".0" removed (36 gives "36", 10.5 "10.5").
    static std::string SizeText(float size);
    // A colour 0x00BBGGRR as RRGGBB in upper-case hexadecimal (255 gives "FF0000").
    static std::string ColorText(std::int32_t color);
    // The ruby alignment of AlignMode: 0 "center", 3 "left", 4 "right", any other " auto".
    static std::string AlignText(std::int32_t alignMode);

    // The text with &, <, >, " and ' written as character references.
    static std::string EscapeHtml(std::string_view text);
    // A font name for a font-family declaration: as it stands when it holds nothing that a
    // style sheet reads as syntax, else a quoted string in which every such character is
    // written as a CSS escape (so that nothing can end the rule or the style element).
    static std::string CssFontFamily(std::string_view name);
};

} // namespace lumeqa::exports
