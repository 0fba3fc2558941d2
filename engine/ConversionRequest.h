#pragma once

#include "Options.h"

#include <cstdint>
#include <string>

namespace lumeqa {

// What one conversion is asked to do: the pass, the options word and the switches the passes
// read. A plain value: the caller builds it from its settings and hands it to Engine::Convert;
// nothing of it is kept in the engine.
struct ConversionRequest {
    // The pass that converts. Wubi codes are the standard pass with WubiOutput on.
    enum class Pass { Standard, Orvena, Kana };

    // The pass for the switches of a caller: kana mode wins; Orvena readings only while Wubi
    // output is off; else the standard pass (which gives Wubi codes itself when it is on).
    static Pass ChoosePass(bool kanaMode, bool orvena, int wubiOutput) {
        if (kanaMode)
            return Pass::Kana;
        if (orvena && wubiOutput == 0)
            return Pass::Orvena;
        return Pass::Standard;
    }

    Pass ChosenPass = Pass::Standard;
    uint32_t Options = 0;
    // Tone sandhi: third tone over the listed words (and beyond), and the rule of 一七八不.
    bool ThirdTone = false;
    bool YiQiBaBu = true;
    int WubiOutput = 0; // 0 off, 1 Wubi 86, 2 Wubi 98
    // Separators (GB18030): around the reading or the character in the side-by-side layouts,
    // and around each reading pair of the kana pass there.
    std::string MarkLeft = "(";
    std::string MarkRight = ")";
    std::string MarkFront;
    std::string MarkEnd;
    // With OptSegment in Options the text is segmented into words first, when the word lists
    // load. Off for a caller that has segmented the text itself (to show it, to keep the text
    // before for an undo, or to wrap its lines after the segmentation).
    bool SegmentFirst = true;

    // Whether the text is segmented before the pass reads it.
    bool Segments() const { return SegmentFirst && (Options & OptSegment) != 0; }
};

} // namespace lumeqa
