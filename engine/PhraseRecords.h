#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace lumeqa {

// One phrase record of a phrase table: "." and the character, then its lines.
struct PhraseRecord {
    size_t dot;                 // offset of the "."
    std::string_view character; // the two bytes after the "."
    size_t bodyBegin;           // the byte after the character
    size_t bodyEnd;             // the byte before the one that precedes the next "." (or the end)
    size_t recordEnd;           // where the record ends: the byte before the next "." (or the end)
};

// Walks the records of a phrase table in order. The callback returns true for a record with a
// body and false for an empty one; the walk then continues inside the body (four bytes after
// the "."), or right after the character of an empty record.
void ForEachPhraseRecord(std::string_view table,
                         const std::function<bool(const PhraseRecord&)>& visit);

} // namespace lumeqa
