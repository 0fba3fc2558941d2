#pragma once

#include "CharIndex.h"

#include <string_view>

namespace lumeqa {

// The default reading of a character: the text after its first occurrence in a reading table
// up to the next line feed, untrimmed. False when the character does not occur or no line
// feed follows.
bool DefaultReadingLiteral(std::string_view table, std::string_view character,
                           std::string_view& reading);

// The same answer from the table's index.
bool DefaultReadingIndexed(std::string_view table, const CharIndex& index,
                           std::string_view character, std::string_view& reading);

// The code field of a character's Wubi line (the Wubi 86 code, a comma, the Wubi 98 code).
bool WubiFieldLiteral(std::string_view table, std::string_view character, std::string_view& field);
bool WubiFieldIndexed(std::string_view table, const CharIndex& index, std::string_view character,
                      std::string_view& field);

// The code of one version out of a code field: the part before the first "," for Wubi 86
// (version 1), the part after it otherwise; a field without "," is used whole.
std::string_view WubiCode(std::string_view field, int version);

} // namespace lumeqa
