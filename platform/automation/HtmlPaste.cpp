#include "HtmlPaste.h"

#include "BstrText.h"
#include "CssStyleRules.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>

namespace lumeqa::platform {

namespace {

using Kind = StoryElement::Kind;

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string NameOf(const xmlNode* node) {
    return Lower(reinterpret_cast<const char*>(node->name));
}

std::string Attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return {};
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

std::string TextOf(const xmlNode* node) {
    xmlChar* text = xmlNodeGetContent(node);
    if (!text)
        return {};
    std::string out(reinterpret_cast<const char*>(text));
    xmlFree(text);
    return out;
}

// A CSS length as points: "12pt", "16px", "1.5em" (of the inherited size); 0 when unknown.
float SizeOf(const std::string& value, float inherited) {
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    const std::string unit = Lower(std::string(end ? end : ""));
    if (!(number > 0))
        return 0;
    if (unit == "pt")
        return number;
    if (unit == "px")
        return number * 0.75f;
    if (unit == "em" && inherited > 0)
        return number * inherited;
    if (unit == "%" && inherited > 0)
        return number * inherited / 100;
    return 0;
}

std::optional<std::uint32_t> ColorOf(std::string value) {
    value = Lower(value);
    if (value.size() == 4 && value[0] == '#')
        value = std::string("#") + value[1] + value[1] + value[2] + value[2] + value[3] + value[3];
    if (value.size() != 7 || value[0] != '#')
        return std::nullopt;
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i])))
            return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16));
}

RubyAlign AlignOf(std::string value) {
    value = Lower(value);
    if (value == "left" || value == "start")
        return RubyAlign::Left;
    if (value == "right" || value == "end")
        return RubyAlign::Right;
    if (value == "space-between" || value == "distribute-letter")
        return RubyAlign::DistributeLetter;
    if (value == "space-around" || value == "distribute-space")
        return RubyAlign::DistributeSpace;
    return RubyAlign::Center;
}

struct Style {
    CharFormat format;
    RubyAlign align = RubyAlign::Center;
};

const std::set<std::string> Blocks = {"p",  "div", "h1", "h2", "h3",         "h4",
                                      "h5", "h6",  "li", "tr", "blockquote", "pre"};
const std::set<std::string> Skipped = {"head", "style", "script", "title", "rp", "template"};

class Walker {
  public:
    explicit Walker(const CssStyleRules& rules) : rules_(rules) {}

    std::vector<StoryElement> out;

    void Node(const xmlNode* node, const Style& parent) {
        for (const xmlNode* child = node; child; child = child->next) {
            if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
                Text(reinterpret_cast<const char*>(child->content), parent.format);
                continue;
            }
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const std::string name = NameOf(child);
            if (Skipped.count(name))
                continue;
            const Style style = StyleOf(child, name, parent);
            if (name == "br") {
                Push(Kind::LineBreak, style.format);
            } else if (name == "ruby") {
                Ruby(child, style);
            } else {
                if (Blocks.count(name) && started_)
                    Push(Kind::ParagraphMark, style.format);
                Node(child->children, style);
            }
        }
    }

  private:
    Style StyleOf(const xmlNode* node, const std::string& name, const Style& parent) const {
        Style style = parent;
        auto apply = [&](const CssStyleRules::Declarations& d) {
            if (const auto it = d.find("font-family"); it != d.end()) {
                const std::string family = CssStyleRules::FirstFamily(it->second);
                if (!family.empty())
                    style.format.font = family;
            }
            if (const auto it = d.find("font-size"); it != d.end())
                if (const float size = SizeOf(it->second, style.format.size); size > 0)
                    style.format.size = size;
            if (const auto it = d.find("color"); it != d.end())
                if (const auto color = ColorOf(it->second))
                    style.format.color = color;
            if (const auto it = d.find("ruby-align"); it != d.end())
                style.align = AlignOf(it->second);
        };
        if (const auto* rule = rules_.Find(name))
            apply(*rule);
        const std::string classes = Attribute(node, "class");
        std::size_t i = 0;
        while (i < classes.size()) {
            const std::size_t space = classes.find_first_of(" \t\r\n", i);
            const std::string one =
                classes.substr(i, space == std::string::npos ? std::string::npos : space - i);
            if (!one.empty())
                if (const auto* rule = rules_.Find("." + Lower(one)))
                    apply(*rule);
            if (space == std::string::npos)
                break;
            i = space + 1;
        }
        const std::string inline_ = Attribute(node, "style");
        if (!inline_.empty())
            apply(CssStyleRules::ParseDeclarations(inline_));
        return style;
    }

    void Push(Kind kind, const CharFormat& format, char32_t ch = 0) {
        StoryElement e;
        e.kind = kind;
        e.ch = ch;
        e.format = format;
        out.push_back(std::move(e));
        started_ = true;
    }

    bool AtLineStart() const { return out.empty() || out.back().EndsLine(); }

    void Text(const char* utf8, const CharFormat& format) {
        if (!utf8)
            return;
        const std::u32string text = Utf8ToCodePoints(utf8);
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = text[i];
            if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\f') {
                bool spaces = false;
                while (i < text.size() &&
                       (text[i] == U' ' || text[i] == U'\t' || text[i] == U'\r' ||
                        text[i] == U'\n' || text[i] == U'\f')) {
                    spaces = spaces || text[i] == U' ' || text[i] == U'\t';
                    ++i;
                }
                const bool afterSpace =
                    !out.empty() && out.back().kind == Kind::Char && out.back().ch == U' ';
                if (spaces && !AtLineStart() && !afterSpace)
                    Push(Kind::Char, format, U' ');
                continue;
            }
            Push(Kind::Char, format, c);
            ++i;
        }
    }

    static std::string Collapse(const std::string& text) {
        std::string out;
        bool space = false;
        for (char c : text) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
                space = space || c == ' ' || c == '\t';
                continue;
            }
            if (space && !out.empty())
                out += ' ';
            space = false;
            out += c;
        }
        return out;
    }

    // A ruby element: its bases (rb elements or its own text) each with the rt after them.
    void Ruby(const xmlNode* ruby, const Style& style) {
        std::string base;
        CharFormat baseFormat = style.format;
        bool haveBase = false;
        auto emit = [&](const std::string& annotation, const CharFormat& annotationFormat) {
            auto r = std::make_shared<RubyText>();
            r->base = Collapse(base);
            r->annotation = Collapse(annotation);
            r->annotationFormat = annotationFormat;
            r->align = style.align;
            StoryElement e;
            e.kind = Kind::Ruby;
            e.format = baseFormat;
            e.ruby = std::move(r);
            if (!e.ruby->base.empty() || !e.ruby->annotation.empty()) {
                out.push_back(std::move(e));
                started_ = true;
            }
            base.clear();
            haveBase = false;
        };
        for (const xmlNode* child = ruby->children; child; child = child->next) {
            if (child->type == XML_TEXT_NODE) {
                base += reinterpret_cast<const char*>(child->content);
                haveBase = haveBase || !Collapse(base).empty();
                continue;
            }
            if (child->type != XML_ELEMENT_NODE)
                continue;
            const std::string name = NameOf(child);
            if (name == "rp" || Skipped.count(name))
                continue;
            const Style childStyle = StyleOf(child, name, style);
            if (name == "rt") {
                emit(TextOf(child), childStyle.format);
            } else {
                if (!haveBase)
                    baseFormat = childStyle.format;
                base += TextOf(child);
                haveBase = true;
            }
        }
        if (haveBase)
            emit(std::string(), style.format);
    }

    const CssStyleRules& rules_;
    bool started_ = false;
};

void CollectStyles(const xmlNode* node, CssStyleRules& rules) {
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (NameOf(node) == "style")
            rules.AddStyleSheet(TextOf(node));
        else
            CollectStyles(node->children, rules);
    }
}

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

} // namespace

std::string_view HtmlPaste::HtmlOfBuffer(std::string_view buffer) {
    if (buffer.substr(0, 8) != "Version:")
        return buffer;
    auto field = [&](std::string_view name) -> long {
        const std::size_t at = buffer.find(name);
        if (at == std::string_view::npos)
            return -1;
        return std::strtol(std::string(buffer.substr(at + name.size(), 12)).c_str(), nullptr, 10);
    };
    const long start = field("StartHTML:");
    long end = field("EndHTML:");
    if (end < 0 || end > static_cast<long>(buffer.size()))
        end = static_cast<long>(buffer.size());
    if (start >= 0 && start < end)
        return buffer.substr(static_cast<std::size_t>(start),
                             static_cast<std::size_t>(end - start));
    const std::size_t tag = buffer.find('<');
    return tag == std::string_view::npos ? std::string_view() : buffer.substr(tag);
}

std::vector<StoryElement> HtmlPaste::Parse(std::string_view html, const CharFormat& base) {
    const std::string_view source = HtmlOfBuffer(html);
    if (source.empty())
        return {};
    std::unique_ptr<xmlDoc, DocFree> doc(htmlReadMemory(
        source.data(), static_cast<int>(source.size()), nullptr, "UTF-8",
        HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    if (!doc)
        return {};
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    CssStyleRules rules;
    CollectStyles(root, rules);
    Walker walker(rules);
    Style style;
    style.format = base;
    walker.Node(root, style);
    // Trailing white space of the last line goes, as a browser drops it.
    while (!walker.out.empty() && walker.out.back().kind == Kind::Char &&
           walker.out.back().ch == U' ')
        walker.out.pop_back();
    return std::move(walker.out);
}

} // namespace lumeqa::platform
