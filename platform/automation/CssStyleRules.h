#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumeqa::platform {

// The declarations of a style sheet by selector, enough to style pasted HTML: simple selectors
// (a tag name "ruby" or a class ".wenlix"), later rules overriding earlier ones. Property names
// and selectors are kept in lower case; values are unescaped and trimmed, quotes kept.
class CssStyleRules {
  public:
    using Declarations = std::map<std::string, std::string>;

    void AddStyleSheet(std::string_view sheet);
    const Declarations* Find(const std::string& selector) const;

    // "a: b; c: d" into its declarations (a style attribute).
    static Declarations ParseDeclarations(std::string_view text);
    // The first family of a font-family value, without its quotes.
    static std::string FirstFamily(std::string_view value);

  private:
    std::map<std::string, Declarations> rules_;
};

} // namespace lumeqa::platform
