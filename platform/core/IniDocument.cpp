#include "IniDocument.h"

#include "Gb18030.h"

namespace lumeqa::platform {

namespace {

constexpr size_t npos = std::string::npos;

std::string_view Trimmed(std::string_view s) {
    return gb::Trim(s);
}

unsigned char AsciiLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        Line line;
        if (lf == npos) {
            line.text = std::string(text.substr(start));
            start = text.size();
        } else {
            size_t end = lf;
            if (end > start && text[end - 1] == '\r') {
                --end;
                line.end = "\r\n";
            } else {
                line.end = "\n";
            }
            line.text = std::string(text.substr(start, end - start));
            start = lf + 1;
        }
        if (lines_.empty() && !line.end.empty())
            newline_ = line.end;
        lines_.push_back(std::move(line));
    }
}

bool IniDocument::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    size_t i = 0;
    while (i < a.size()) {
        size_t len = gb::CharLength(a, i);
        if (len != gb::CharLength(b, i))
            return false;
        if (len == 1) {
            if (AsciiLower(static_cast<unsigned char>(a[i])) !=
                AsciiLower(static_cast<unsigned char>(b[i])))
                return false;
        } else if (a.substr(i, len) != b.substr(i, len)) {
            return false;
        }
        i += len;
    }
    return true;
}

std::optional<std::string_view> IniDocument::SectionName(std::string_view line) {
    std::string_view t = Trimmed(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    size_t close = t.rfind(']');
    if (close == npos || close == 0)
        return std::nullopt;
    return Trimmed(t.substr(1, close - 1));
}

bool IniDocument::SplitKeyLine(std::string_view line, std::string_view& key,
                               std::string_view& value) {
    std::string_view t = Trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '[')
        return false;
    size_t eq = t.find('=');
    if (eq == npos)
        return false;
    key = Trimmed(t.substr(0, eq));
    if (key.empty())
        return false;
    value = t.substr(eq + 1);
    return true;
}

size_t IniDocument::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = SectionName(lines_[i].text);
        if (name && SameName(*name, section))
            return i;
    }
    return npos;
}

size_t IniDocument::SectionEnd(size_t header) const {
    size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i].text))
        ++i;
    return i;
}

size_t IniDocument::FindKey(size_t header, std::string_view key) const {
    size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        std::string_view k, v;
        if (SplitKeyLine(lines_[i].text, k, v) && SameName(k, key))
            return i;
    }
    return npos;
}

std::optional<std::string> IniDocument::Value(std::string_view section,
                                              std::string_view key) const {
    size_t header = FindSection(section);
    if (header == npos)
        return std::nullopt;
    size_t at = FindKey(header, key);
    if (at == npos)
        return std::nullopt;
    std::string_view k, v;
    SplitKeyLine(lines_[at].text, k, v);
    return std::string(Unquoted(v));
}

std::string_view IniDocument::Unquoted(std::string_view raw) {
    std::string_view v = Trimmed(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

IniSection IniDocument::Section(std::string_view section) const {
    IniSection keys;
    const size_t header = FindSection(section);
    if (header == npos)
        return keys;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        std::string_view k, v;
        if (SplitKeyLine(lines_[i].text, k, v))
            keys.Add(k, std::string(Unquoted(v)));
    }
    return keys;
}

void IniDocument::Insert(size_t at, std::string text) {
    // The line before the new one must end, or the two would run together.
    if (at > 0 && lines_[at - 1].end.empty())
        lines_[at - 1].end = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(text), newline_});
}

void IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyLine = std::string(key) + "=" + std::string(value);
    size_t header = FindSection(section);
    if (header == npos) {
        size_t at = lines_.size();
        if (at > 0 && !Trimmed(lines_[at - 1].text).empty())
            Insert(at++, std::string());
        Insert(at++, "[" + std::string(section) + "]");
        Insert(at, std::move(keyLine));
        return;
    }
    size_t found = FindKey(header, key);
    if (found != npos) {
        lines_[found].text = std::move(keyLine);
        return;
    }
    size_t at = SectionEnd(header);
    while (at > header + 1 && Trimmed(lines_[at - 1].text).empty())
        --at;
    Insert(at, std::move(keyLine));
}

std::string IniDocument::Text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.end;
    }
    return out;
}

} // namespace lumeqa::platform
