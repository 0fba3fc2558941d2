#pragma once

#include "WordIndex.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumeqa {

// The segmentation words of one length: the records of a word-list file (a word of n
// double-byte characters and two line-end bytes each), the byte after every word set to NUL,
// sorted by word. Words compare as C strings, byte by byte, with ASCII letters folded to one
// case. Lookups go through a hash index; the binary search is the reference it is checked
// against.
class WordList {
  public:
    // Takes the bytes of a file of words of `characters` characters. A trailing partial record
    // is ignored.
    void Assign(std::string fileBytes, int characters);
    void Clear();

    int Characters() const { return characters_; }
    size_t Count() const { return count_; }
    // The record of rank i in sorted order (2n + 2 bytes, the word NUL-terminated).
    std::string_view Record(size_t i) const;

    // Whether the first 2n bytes of `word` are a listed word.
    bool Contains(std::string_view word) const;
    void Prefetch(std::string_view word) const;
    // The same answer by binary search in the sorted records.
    bool ContainsLiteral(std::string_view word) const;

    // The ordering of the records: negative, zero or positive.
    static int CompareWords(std::string_view a, std::string_view b);

    size_t MemoryBytes() const { return records_.size() + index_.MemoryBytes(); }

  private:
    std::string records_;
    size_t recordSize_ = 0;
    size_t count_ = 0;
    int characters_ = 0;
    WordIndex index_;
};

} // namespace lumeqa
