#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Conversion between the text the system exchanges with users and other programs (UTF-8) and
// the engine's text (GB18030). Every Unicode character has a GB18030 form, so nothing is lost.
namespace lumeqa::platform {

bool IsValidUtf8(std::string_view text);

// The length of the well-formed UTF-8 sequence at `at` (1 to 4) with its code point in `cp`, or
// 0 when no character starts there (an overlong form, a surrogate, past U+10FFFF, cut short).
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& cp);

// The bytes of one ill-formed UTF-8 sequence starting at `at`, where no character starts: a
// lead byte with the continuation bytes (0x80 to 0xBF) that follow it, up to the length the
// lead byte announces (two for 0xC0 to 0xDF, three for 0xE0 to 0xEF, four for 0xF0 to 0xF7,
// one for any other byte). So a character cut short, an encoded surrogate, an overlong form and
// a stray byte are each one bad sequence.
size_t BadUtf8Length(std::string_view text, size_t at);

// The bad sequences found while decoding a text; each became one U+FFFD.
struct DecodeProblems {
    size_t badSequences = 0;
    size_t firstBadOffset = 0; // byte offset of the first one in the decoded bytes
};

// UTF-8 to GB18030. Every bad sequence (see BadUtf8Length) is carried over as U+FFFD.
std::string Utf8ToGb18030(std::string_view utf8);
std::string Utf8ToGb18030(std::string_view utf8, DecodeProblems& problems);

// GB18030 to UTF-8. Bytes that do not form a GB18030 character become U+FFFD.
std::string Gb18030ToUtf8(std::string_view gb);

enum class TextEncoding { Utf8, Gb18030 };

// The encoding of a text from outside whose encoding is not known (a dropped file, the input
// of the command-line tool). UTF-8 is the rule; a text is GB18030 only when it reads as
// GB18030 as a whole and not as UTF-8, that is when all of these hold:
// - it is not valid UTF-8;
// - its bad UTF-8 sequences are more than half as many as its well-formed multibyte ones
//   (B > V / 2). A Chinese text in GB18030 has about one well-formed multibyte UTF-8 sequence
//   for every four bad ones; a UTF-8 text cut short or with a few damaged bytes has many
//   well-formed ones for each bad one;
// - read as GB18030 it has fewer bad sequences than as UTF-8 (so ASCII text with a stray
//   byte stays UTF-8).
// Very short texts can read either way; they follow the same rule.
TextEncoding GuessEncoding(std::string_view bytes);

// Text from outside in the encoding GuessEncoding finds: UTF-8 (a leading byte-order mark is
// dropped; bad sequences become U+FFFD and are counted in `problems`, their offsets counted
// from the first byte of `bytes`), or GB18030, taken as it is. The result is GB18030.
std::string ExternalToGb18030(std::string_view bytes);
std::string ExternalToGb18030(std::string_view bytes, DecodeProblems& problems);

} // namespace lumeqa::platform
