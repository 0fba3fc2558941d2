#include "HtmlBuilder.h"

#include "RubyPairingWalk.h"

#include <cstdio>
#include <utility>

namespace lumeqa::exports {

namespace {

bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Characters of a font name that a style sheet does not read as syntax.
bool IsPlainFontByte(unsigned char c) {
    return IsAsciiAlnum(c) || c == ' ' || c == '-' || c == '_' || c == ',' || c == '.';
}

bool IsTrailByte(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFE);
}

bool IsDigitByte(unsigned char c) {
    return c >= '0' && c <= '9';
}

// The length of the GB18030 character at i, or 1 for a byte that starts none (a lone lead
// byte is then taken by itself, and the byte after it is looked at on its own).
size_t CharacterLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x81 || c == 0xFF)
        return 1;
    if (i + 3 < s.size() && IsDigitByte(static_cast<unsigned char>(s[i + 1])) &&
        static_cast<unsigned char>(s[i + 2]) >= 0x81 &&
        IsDigitByte(static_cast<unsigned char>(s[i + 3])))
        return 4;
    if (i + 1 < s.size() && IsTrailByte(static_cast<unsigned char>(s[i + 1])))
        return 2;
    return 1;
}

std::string Format(const char* format, auto... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(static_cast<size_t>(length));
    return text;
}

struct RuleStyle {
    std::string size;
    std::string font;
    std::string color;
};

} // namespace

std::string HtmlBuilder::SizeText(float size) {
    std::string text = Format("%.1f", static_cast<double>(size));
    if (text.size() >= 2 && text.back() == '0')
        text.resize(text.size() - 2);
    return text;
}

std::string HtmlBuilder::ColorText(std::int32_t color) {
    std::string text = Format("%06X", static_cast<unsigned>(color));
    // BBGGRR to RRGGBB.
    std::swap(text[0], text[4]);
    std::swap(text[1], text[5]);
    return text;
}

std::string HtmlBuilder::AlignText(std::int32_t alignMode) {
    switch (alignMode) {
    case 0:
        return "center";
    case 3:
        return "left";
    case 4:
        return "right";
    default:
        return " auto";
    }
}

std::string HtmlBuilder::EscapeHtml(std::string_view text) {
    // None of these bytes is ever the second byte of a GB18030 character, so a byte-wise pass
    // keeps every character whole.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string HtmlBuilder::CssFontFamily(std::string_view name) {
    bool plain = true;
    for (size_t i = 0; i < name.size();) {
        const size_t n = CharacterLength(name, i);
        if (n == 1 && !IsPlainFontByte(static_cast<unsigned char>(name[i])) &&
            static_cast<unsigned char>(name[i]) < 0x80)
            plain = false;
        i += n;
    }
    if (plain)
        return std::string(name);
    std::string out = "\"";
    for (size_t i = 0; i < name.size();) {
        const size_t n = CharacterLength(name, i);
        const auto c = static_cast<unsigned char>(name[i]);
        if (n > 1 || c >= 0x80 || IsAsciiAlnum(c) || c == ' ')
            out.append(name.substr(i, n));
        else
            out += Format("\\%X ", static_cast<unsigned>(c));
        i += n;
    }
    out += '"';
    return out;
}

std::string HtmlBuilder::StyleBlock(bool pinyinAbove, const HtmlStyle& style) {
    const RuleStyle hanzi{SizeText(style.sizeHanzi), CssFontFamily(style.fontHanzi),
                          ColorText(style.colorHanzi)};
    const RuleStyle pinyin{SizeText(style.sizePinyin), CssFontFamily(style.fontPinyin),
                           ColorText(style.colorPinyin)};
    // The ruby's own rule styles its base, the rt rule the annotation above it.
    const RuleStyle& base = pinyinAbove ? hanzi : pinyin;
    const RuleStyle& annotation = pinyinAbove ? pinyin : hanzi;
    const std::string align = AlignText(style.alignMode);
    std::string block = "<style>\n";
    block += ".wenlix {font-size:" + hanzi.size + "pt;font-family:" + hanzi.font + ";color:#" +
             hanzi.color + ";}\n";
    block += "ruby {font-size:" + base.size + "pt;font-family:" + base.font + ";color:#" +
             base.color + ";ruby-align:" + align + ";}\n";
    block += "rt {font-size:" + annotation.size + "pt;font-family:" + annotation.font + ";color:#" +
             annotation.color + ";}\n";
    block += "</style>\n";
    return block;
}

std::string HtmlBuilder::Body(const RubyUnits& units, bool pinyinAbove) {
    std::string body = "<p class=\"wenlix\">\n";
    for (const RubyUnit& unit : units) {
        switch (unit.kind) {
        case RubyUnit::Kind::Ruby: {
            const std::string& base = pinyinAbove ? unit.hanzi : unit.pinyin;
            const std::string& annotation = pinyinAbove ? unit.pinyin : unit.hanzi;
            body += "<ruby><rb>" + EscapeHtml(base) + "</rb><rp>(</rp><rt>" +
                    EscapeHtml(annotation) + "</rt><rp>)</rp></ruby>\n";
            break;
        }
        case RubyUnit::Kind::Plain:
            body += EscapeHtml(unit.text);
            break;
        case RubyUnit::Kind::LineEnd:
            body += "<br>\n";
            break;
        }
    }
    return body;
}

HtmlDocument HtmlBuilder::Build(std::string_view resultText, bool pinyinAbove,
                                const HtmlStyle& style) {
    return {StyleBlock(pinyinAbove, style),
            Body(RubyPairingWalk(resultText, pinyinAbove), pinyinAbove)};
}

} // namespace lumeqa::exports
