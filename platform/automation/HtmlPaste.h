#pragma once

#include "StoryElement.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::platform {

// Turns HTML from the clipboard into document text, as a word processor pastes it: ruby
// elements become bases with their readings, <br> a line break, a paragraph or block after the
// first one a new paragraph; text takes the fonts, sizes and colours of the style sheets of the
// HTML and of its style attributes. White space collapses as a browser shows it, except that
// line breaks in the source between elements vanish (as between Chinese characters).
class HtmlPaste {
  public:
    // `html` is UTF-8 HTML, or a clipboard buffer in the "HTML Format" layout (its header
    // says where the HTML is). `base` is the look of text that no style changes.
    static std::vector<StoryElement> Parse(std::string_view html, const CharFormat& base);

    // The HTML of an "HTML Format" buffer, or the text itself when it has no such header.
    static std::string_view HtmlOfBuffer(std::string_view buffer);
};

} // namespace lumeqa::platform
