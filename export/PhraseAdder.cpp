#include "PhraseAdder.h"

#include "Gb18030.h"
#include "SyllableRenderer.h"
#include "TextCodec.h"

#include <cctype>
#include <map>

namespace lumeqa::exports {

namespace {

bool IsWhite(char c) {
    return gb::IsSpace(static_cast<unsigned char>(c));
}

std::string Trimmed(std::string_view s) {
    return std::string(gb::Trim(s));
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // Whole characters only: a match never starts on a second byte.
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, from.size(), from) == 0) {
            s.replace(i, from.size(), to);
            i += to.size();
        } else {
            i += gb::CharLength(s, i);
        }
    }
}

std::string Gb(const char* utf8) {
    return platform::Utf8ToGb18030(utf8);
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if ((x < 0x80 ? std::tolower(x) : x) != (y < 0x80 ? std::tolower(y) : y))
            return false;
    }
    return true;
}

// The start of the line of `value` that begins (after white space) with the reading and a
// space, or npos.
size_t ReadingLine(const std::string& value, const std::string& reading) {
    const std::string wanted = reading + " ";
    size_t start = 0;
    while (start <= value.size()) {
        size_t first = start;
        while (first < value.size() && value[first] != '\n' && IsWhite(value[first]))
            ++first;
        if (value.compare(first, wanted.size(), wanted) == 0)
            return first;
        const size_t lf = value.find('\n', start);
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return std::string::npos;
}

// The words of a line after its reading.
bool HasWord(std::string_view line, std::string_view word) {
    size_t i = 0;
    while (i < line.size()) {
        const size_t space = line.find(' ', i);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        if (i > 0 && line.substr(i, end - i) == word)
            return true;
        if (space == std::string_view::npos)
            break;
        i = space + 1;
    }
    return false;
}

} // namespace

PhraseAdder::Result PhraseAdder::Add(const std::string& characterIn, const std::string& readingIn,
                                     const std::string& phrasesIn) {
    Result result;
    std::string character = Trimmed(characterIn);
    if (character.empty()) {
        result.status = Gb("请输入汉字!");
        return result;
    }
    if (character.size() > 2) {
        // Whole characters, at most two bytes of them, at least one character.
        size_t keep = gb::CharLength(character, 0);
        if (keep < 2 && keep < character.size() && gb::CharLength(character, keep) == 1)
            keep += 1;
        character.resize(keep);
        result.characterCut = true;
    }
    result.character = character;
    std::string reading = Trimmed(readingIn);
    if (reading.empty()) {
        result.status = Gb("请输入拼音!");
        return result;
    }
    if (reading.find(' ') != std::string::npos) {
        result.status = Gb("拼音间不应有空格!");
        return result;
    }
    std::string phrases = Trimmed(phrasesIn);
    if (phrases.empty()) {
        result.status = Gb("请输入词组!\n\t");
        return result;
    }
    ToneMarksToDigits(reading);
    ReplaceAll(reading, Gb("ɡ"), "g");
    ReplaceAll(reading, Gb("ɑ"), "a");
    ReplaceAll(reading, Gb("ü"), "v");

    std::string p = phrases;
    ReplaceAll(p, "\n", " ");
    ReplaceAll(p, "\r", "");
    ReplaceAll(p, Gb("、"), " ");
    ReplaceAll(p, Gb("　"), " ");
    ReplaceAll(p, ",", " ");
    ReplaceAll(p, ".", " ");
    ReplaceAll(p, Gb("，"), " ");
    ReplaceAll(p, ";", " ");

    const std::string added = Gb("已加入:") + p;
    result.phrasesTaken = true;
    std::string value = MapValue(map_, character);
    if (Trimmed(value).empty()) {
        map_[character] = "\r\n" + reading + " " + p;
        result.status = added;
        return result;
    }
    const size_t e = ReadingLine(value, reading);
    if (e == std::string::npos) {
        value += "\r\n" + reading + " " + p;
        map_[character] = value;
        result.status = added;
        return result;
    }
    size_t lineEnd = value.find('\n', e);
    if (lineEnd == std::string::npos)
        lineEnd = value.size();
    std::string line = Trimmed(std::string_view(value).substr(e, lineEnd - e));
    const std::string original = line;

    size_t i = 0;
    while (i <= p.size()) {
        const size_t space = p.find(' ', i);
        const size_t end = space == std::string::npos ? p.size() : space;
        const std::string word = Trimmed(std::string_view(p).substr(i, end - i));
        if (word.size() >= 9) {
            result.messages.push_back(word + Gb(" 太长了!\n\t--Tovrik"));
        } else if (word.size() % 2 == 1) {
            result.messages.push_back(word + Gb(" 不能有英文或者标点符号!\n\t--Tovrik"));
        } else if (word.empty()) {
            // Two spaces in a row: there is no word between them.
        } else if (HasWord(line, word)) {
            result.messages.push_back(word + Gb(" 已经存在了!\n\t--Tovrik"));
        } else {
            line += " " + word;
        }
        if (space == std::string::npos)
            break;
        i = space + 1;
    }
    if (!EqualIgnoringAsciiCase(line, original)) {
        // The line's own text is replaced; its line break stays.
        size_t textEnd = lineEnd;
        while (textEnd > e && IsWhite(value[textEnd - 1]))
            --textEnd;
        value.replace(e, textEnd - e, line);
        map_[character] = "\r\n" + Trimmed(value);
    }
    result.status = added;
    return result;
}

std::string PhraseAdder::TableText(const StringMap& phraseMap) {
    std::map<std::string, const std::string*> sorted;
    for (const auto& [character, value] : phraseMap)
        sorted.emplace("." + character, &value);
    std::string text;
    for (const auto& [key, value] : sorted)
        text += key + *value + "\r\n";
    return text;
}

} // namespace lumeqa::exports
