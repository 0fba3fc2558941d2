#pragma once

#include "WordList.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace lumeqa {

// The four segmentation word lists (words of 2, 3, 4 and 5 characters), taken from the bytes
// of the files "分词2.txt" to "分词5.txt" of the data folder. Loaded once and kept.
class WordLists {
  public:
    static constexpr int Shortest = 2;
    static constexpr int Longest = 5;

    // The bytes of a file by its name (FileName); false when it cannot be read.
    using FileReader = std::function<bool(const std::string& name, std::string& bytes)>;
    // Asks `read` for the files in the order 2, 3, 4, 5; stops with false at the first that
    // cannot be read (the lists taken before it stay). True when all four are in memory.
    bool Load(const FileReader& read);
    bool Loaded() const { return loaded_; }

    // The name of the file of words of n characters (UTF-8, as on disk).
    static std::string FileName(int n);

    // Whether the 2n bytes at the start of `word` are a word of list n.
    bool Contains(int n, std::string_view word) const {
        return lists_[n - Shortest].Contains(word);
    }
    void Prefetch(int n, std::string_view word) const { lists_[n - Shortest].Prefetch(word); }
    bool ContainsLiteral(int n, std::string_view word) const {
        return lists_[n - Shortest].ContainsLiteral(word);
    }
    const WordList& List(int n) const { return lists_[n - Shortest]; }

  private:
    std::array<WordList, Longest - Shortest + 1> lists_;
    bool loaded_ = false;
};

} // namespace lumeqa
