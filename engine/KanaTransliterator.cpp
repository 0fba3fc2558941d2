#include "KanaTransliterator.h"

#include "Gb18030.h"
#include "KanaText.h"
#include "Options.h"

namespace lumeqa {

namespace {

enum class KanaLayout { ReadingsOnly, ReadingAbove, TextAbove, SideBySide };

KanaLayout LayoutOf(uint32_t options) {
    if (options & LayoutPinyinAbove)
        return KanaLayout::ReadingAbove;
    if (options & LayoutHanziAbove)
        return KanaLayout::TextAbove;
    if (options & (LayoutHanziLeft | LayoutPinyinLeft))
        return KanaLayout::SideBySide;
    return KanaLayout::ReadingsOnly;
}

void TrimEndInPlace(std::string& s) {
    while (!s.empty() && gb::IsSpace(static_cast<unsigned char>(s.back())))
        s.pop_back();
}

// Pads the shorter of the two outputs so that both advance by `columns`.
void Fill(std::string& kana, std::string& romaji, size_t added, size_t columns) {
    if (added > columns)
        kana.append(added - columns, ' ');
    else if (added < columns)
        romaji.append(columns - added, ' ');
}

} // namespace

KanaTransliterator::KanaTransliterator(std::string_view kanaTable, uint32_t options,
                                       const std::string& markLeft, const std::string& markRight)
    : table_(kanaTable), options_(options), markLeft_(markLeft), markRight_(markRight) {}

const std::string& KanaTransliterator::TableRomaji(std::string_view unit) {
    auto [it, inserted] = memo_.try_emplace(std::string(unit));
    if (!inserted)
        return it->second;
    std::string& romaji = it->second;
    const size_t at = gb::FindWholeChar(table_, unit, 0);
    if (at == std::string_view::npos)
        return romaji;
    const size_t begin = at + unit.size();
    const size_t lf = table_.find('\n', begin);
    if (lf == std::string_view::npos)
        return romaji;
    std::string_view rest = table_.substr(begin, lf - begin);
    while (!rest.empty() && gb::IsSpace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
    rest = rest.substr(0, rest.find(' '));
    while (!rest.empty() && gb::IsSpace(static_cast<unsigned char>(rest.back())))
        rest.remove_suffix(1);
    romaji.assign(rest);
    return romaji;
}

void KanaTransliterator::ApplyCase(std::string& romaji) const {
    if (options_ & OptCapitalize) {
        if (!romaji.empty() && romaji[0] >= 'a' && romaji[0] <= 'z')
            romaji[0] = static_cast<char>(romaji[0] - 32);
    } else if (options_ & OptUpperCase) {
        gb::ToUpperAscii(romaji);
    }
}

std::string KanaTransliterator::Romaji(std::string_view unit) {
    std::string romaji = TableRomaji(unit);
    ApplyCase(romaji);
    return romaji;
}

void KanaTransliterator::Walk(std::string_view text, std::string& kana, std::string& romaji) {
    const bool spaces = (options_ & OptAddSpaces) != 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t length = gb::CharLength(text, i);
        if (length == 1) {
            kana.push_back(text[i]);
            romaji.push_back(text[i]);
            ++i;
            continue;
        }
        const std::string_view e = text.substr(i, length);
        if (e == kana::FullWidthSpace) {
            kana.push_back(' ');
            romaji.push_back(' ');
            i += length;
            continue;
        }
        if (e == kana::We) {
            kana.append(kana::Wa);
            std::string wa = "wa";
            ApplyCase(wa);
            romaji.append(wa);
            i += length;
            continue;
        }
        // The character after e, and the one after that; only double-byte characters join a
        // unit.
        const size_t dAt = i + length;
        const size_t dLength =
            dAt < text.size() && gb::CharLength(text, dAt) > 1 ? gb::CharLength(text, dAt) : 0;
        const std::string_view d = text.substr(dAt < text.size() ? dAt : text.size(), dLength);
        const size_t xAt = dAt + dLength;
        const size_t xLength = dLength && xAt < text.size() && gb::CharLength(text, xAt) > 1
                                   ? gb::CharLength(text, xAt)
                                   : 0;

        std::string unit;
        size_t columns;
        size_t consumed;
        if (d == kana::N) {
            unit = TableRomaji(e) + "n";
            columns = 4;
            consumed = length + dLength;
        } else if (d == kana::SmallTsu && xLength && !TableRomaji(e).empty()) {
            const std::string& x = TableRomaji(text.substr(xAt, xLength));
            unit = TableRomaji(e);
            if (!x.empty())
                unit.push_back(x[0]);
            unit.append(x);
            columns = 6;
            consumed = length + dLength + xLength;
        } else if (dLength && !TableRomaji(text.substr(i, length + dLength)).empty()) {
            unit = TableRomaji(text.substr(i, length + dLength));
            columns = 4;
            consumed = length + dLength;
        } else {
            unit = TableRomaji(e);
            columns = 2;
            consumed = length;
        }
        ApplyCase(unit);
        kana.append(text.substr(i, consumed));
        romaji.append(unit);
        Fill(kana, romaji, unit.size(), columns);
        if (spaces) {
            kana.push_back(' ');
            romaji.push_back(' ');
        }
        i += consumed;
    }
}

std::string KanaTransliterator::Transliterate(std::string_view text) {
    const KanaLayout layout = LayoutOf(options_);
    const size_t lf = text.find('\n');
    std::string_view kanaLine = text;
    if (layout == KanaLayout::TextAbove && lf != std::string_view::npos && lf + 1 < text.size())
        kanaLine = text.substr(lf + 1);
    else if (layout == KanaLayout::ReadingAbove && lf != std::string_view::npos)
        kanaLine = text.substr(0, lf + 1);

    std::string kana, romaji;
    Walk(kanaLine, kana, romaji);
    TrimEndInPlace(romaji);

    std::string out;
    if (layout == KanaLayout::TextAbove && lf != std::string_view::npos) {
        out.append(text.substr(0, lf + 1));
        out.append(romaji);
        out.append("\r\n");
        out.append(kana);
    } else if (layout == KanaLayout::ReadingAbove && lf != std::string_view::npos) {
        out.append(romaji);
        out.append("\r\n");
        out.append(kana);
        out.append(text.substr(lf + 1));
    } else if (layout == KanaLayout::SideBySide) {
        out = std::move(romaji);
    } else {
        out.append(romaji);
        out.append("\r\n");
        out.append(kana);
    }
    return out;
}

std::string KanaTransliterator::RomajiOf(std::string_view text) {
    std::string kana, romaji;
    Walk(text, kana, romaji);
    return std::string(gb::Trim(romaji));
}

std::string KanaTransliterator::TransliterateByKana(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t length = gb::CharLength(text, i);
        if (length == 1) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        if (text.substr(i, length) == kana::SmallTsu && i + length < text.size() &&
            gb::CharLength(text, i + length) > 1)
            length += gb::CharLength(text, i + length);
        const std::string_view unit = text.substr(i, length);
        out.append(unit);
        const std::string romaji = RomajiOf(unit);
        if (!romaji.empty()) {
            out.append(markLeft_);
            out.append(romaji);
            out.append(markRight_);
        }
        i += length;
    }
    return out;
}

} // namespace lumeqa
