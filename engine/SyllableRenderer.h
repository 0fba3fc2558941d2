#pragma once

#include "DictionaryStores.h"

#include <cstdint>
#include <string>

namespace lumeqa {

// Puts the tone mark of the final digit (1 to 4) on the vowel that carries it; a final "5" is
// removed. The digit 1 to 4 stays at the end.
std::string PlaceToneMark(std::string reading);

// The zhuyin form of a reading, with the zhuyin tone symbol when the options ask for tone marks
// and the tone digit kept at the end.
std::string ToZhuyin(const std::string& reading, uint32_t options, const StringMap& zhuyinMap);

// The full rendering of one stored reading (tone marks or zhuyin, tone digits, case, print
// forms, initials only). `orvenaOn`: Orvena readings carry no tone rendering.
std::string& RenderReading(std::string& reading, uint32_t options, const StringMap& zhuyinMap,
                           bool orvenaOn);

// The reverse of PlaceToneMark and of the print forms: zhōng gives zhong1.
void ToneMarksToDigits(std::string& reading);

// Upper-cases the ASCII letters and the marked vowels and ü (whose capitals are four-byte
// characters).
void UpperCaseReading(std::string& reading);
// Upper-cases the first letter: an ASCII letter or a marked vowel.
void CapitalizeReading(std::string& reading);

// Steps shared with the conversion passes.
void ApplyToneDigit(std::string& reading, uint32_t options);
void ApplyCaseAndForms(std::string& reading, uint32_t options);
void ApplyInitialsOnly(std::string& reading);

} // namespace lumeqa
