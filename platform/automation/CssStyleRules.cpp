#include "CssStyleRules.h"

#include "BstrText.h"

#include <cctype>
#include <vector>

namespace lumeqa::platform {

namespace {

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return std::string(s);
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Comments out; a backslash escape ("\5B8B " or "\;") into its character.
std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            if (end == std::string_view::npos)
                break;
            i = end + 1;
            continue;
        }
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        std::size_t j = i + 1;
        char32_t cp = 0;
        while (j < s.size() && j < i + 7 && std::isxdigit(static_cast<unsigned char>(s[j]))) {
            cp = cp * 16 + static_cast<char32_t>(std::stoi(std::string(1, s[j]), nullptr, 16));
            ++j;
        }
        if (j == i + 1) {
            out += s[j];
            i = j;
            continue;
        }
        if (j < s.size() && s[j] == ' ')
            ++j;
        out += CodePointsToUtf8(std::u32string(1, cp == 0 ? char32_t{0xFFFD} : cp));
        i = j - 1;
    }
    return out;
}

// Splits at `sep` outside quotes and escapes.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    char quote = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            ++i;
        } else if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == sep) {
            parts.push_back(s.substr(from, i - from));
            from = i + 1;
        }
    }
    parts.push_back(s.substr(from));
    return parts;
}

} // namespace

CssStyleRules::Declarations CssStyleRules::ParseDeclarations(std::string_view text) {
    Declarations out;
    for (std::string_view part : Split(text, ';')) {
        const std::size_t colon = part.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string name = Lower(Trim(part.substr(0, colon)));
        if (!name.empty())
            out[name] = Trim(Unescape(part.substr(colon + 1)));
    }
    return out;
}

void CssStyleRules::AddStyleSheet(std::string_view sheet) {
    std::size_t i = 0;
    while (i < sheet.size()) {
        const std::size_t open = sheet.find('{', i);
        if (open == std::string_view::npos)
            break;
        // The closing brace, skipping quoted text and escapes.
        std::size_t close = open + 1;
        char quote = 0;
        for (; close < sheet.size(); ++close) {
            const char c = sheet[close];
            if (c == '\\')
                ++close;
            else if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '}')
                break;
        }
        const std::string selectors = Unescape(sheet.substr(i, open - i));
        const Declarations declarations =
            ParseDeclarations(sheet.substr(open + 1, std::min(close, sheet.size()) - open - 1));
        for (std::string_view selector : Split(selectors, ',')) {
            const std::string key = Lower(Trim(selector));
            if (key.empty())
                continue;
            for (const auto& [name, value] : declarations)
                rules_[key][name] = value;
        }
        i = close + 1;
    }
}

const CssStyleRules::Declarations* CssStyleRules::Find(const std::string& selector) const {
    const auto it = rules_.find(selector);
    return it == rules_.end() ? nullptr : &it->second;
}

std::string CssStyleRules::FirstFamily(std::string_view value) {
    const std::vector<std::string_view> families = Split(value, ',');
    std::string first = Trim(families.empty() ? value : families.front());
    if (first.size() >= 2 && (first.front() == '"' || first.front() == '\'') &&
        first.back() == first.front())
        first = first.substr(1, first.size() - 2);
    return first;
}

} // namespace lumeqa::platform
