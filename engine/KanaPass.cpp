#include "KanaPass.h"

#include "Engine.h"
#include "Gb18030.h"
#include "KanaText.h"
#include "KanaTransliterator.h"
#include "Options.h"

namespace lumeqa {

namespace {

void TrimEndInPlace(std::string& s) {
    while (!s.empty() && gb::IsSpace(static_cast<unsigned char>(s.back())))
        s.pop_back();
}

} // namespace

void KanaPass::Run(std::string_view text) {
    std::string& result = conversion_.Text;
    result.clear();
    result.reserve(text.size() * 3);
    KanaTransliterator romaji(engine_.Stores().KanaTable, options_, request_.MarkLeft,
                              request_.MarkRight);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t lf = text.find('\n', start);
        const size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && gb::IsSpace(static_cast<unsigned char>(line.back())))
            line.remove_suffix(1);
        if (!line.empty()) {
            result.append(ConvertLine(line, romaji));
            TrimEndInPlace(result);
            result.append("\r\n");
        }
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    if (options_ & OptHanziOnly)
        gb::ReplaceAllWholeChar(result, kana::We, kana::Wa);
}

std::string KanaPass::ChosenReading(const KanaSegment& segment) const {
    if (segment.size() < 2)
        return segment.empty() ? std::string() : segment[0];
    if (!(options_ & OptToneMarks))
        return segment[1];
    std::string joined = segment[1];
    for (size_t k = 2; k < segment.size(); ++k) {
        joined.push_back('|');
        joined.append(segment[k]);
    }
    return joined;
}

std::string KanaPass::ConvertLine(std::string_view line, KanaTransliterator& romaji) {
    const bool inRomaji = (options_ & OptHanziOnly) != 0;
    const bool allReadings = (options_ & OptToneMarks) != 0;
    const bool spaces = (options_ & OptAddSpaces) != 0;
    std::vector<KanaSegment> segments =
        KanaLineSplitter(engine_.Reverse(), allReadings).Split(line);
    if (inRomaji) {
        // A "は" standing on its own is the particle, read "wa"; "ゑ" marks it until the end.
        for (KanaSegment& segment : segments)
            if (segment.size() == 1)
                gb::ReplaceAllWholeChar(segment[0], kana::Wa, kana::We);
    }

    std::string out;
    if (IsTwoLineLayout(options_)) {
        std::string readingLine, textLine;
        for (const KanaSegment& segment : segments) {
            std::string text = segment[0];
            std::string reading = ChosenReading(segment);
            if (text.size() < reading.size())
                text.append(reading.size() - text.size(), ' ');
            if (spaces) {
                text.push_back(' ');
                reading.push_back(' ');
            }
            readingLine.append(reading);
            textLine.append(text);
        }
        if (options_ & LayoutPinyinAbove)
            out = readingLine + "\r\n" + textLine;
        else
            out = textLine + "\r\n" + readingLine;
        return inRomaji ? romaji.Transliterate(out) : out;
    }

    if (!(options_ & (LayoutHanziLeft | LayoutPinyinLeft))) {
        for (const KanaSegment& segment : segments) {
            std::string reading = ChosenReading(segment);
            if (inRomaji && !allReadings && reading == kana::Wa)
                reading = kana::We;
            out.append(reading);
            if (spaces)
                out.push_back(' ');
        }
        return inRomaji ? romaji.Transliterate(out) : out;
    }

    const bool textFirst = (options_ & LayoutHanziLeft) != 0;
    for (const KanaSegment& segment : segments) {
        if (segment.size() > 1 && !gb::EqualsIgnoreAsciiCase(segment[1], segment[0])) {
            std::string reading = ChosenReading(segment);
            if (!allReadings || segment.size() == 2)
                gb::TrimInPlace(reading);
            if (inRomaji)
                reading = romaji.Transliterate(reading);
            out.append(request_.MarkFront);
            out.append(textFirst ? segment[0] : reading);
            out.append(request_.MarkLeft);
            out.append(textFirst ? reading : segment[0]);
            out.append(request_.MarkRight);
            out.append(request_.MarkEnd);
        } else {
            out.append(inRomaji ? romaji.TransliterateByKana(segment[0]) : segment[0]);
        }
        if (spaces)
            out.push_back(' ');
    }
    return out;
}

} // namespace lumeqa
