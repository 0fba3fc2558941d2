#include "WordLists.h"

namespace lumeqa {

std::string WordLists::FileName(int n) {
    // "分词" in UTF-8: the names of the files on disk are UTF-8.
    return std::string("\xE5\x88\x86\xE8\xAF\x8D") + std::to_string(n) + ".txt";
}

bool WordLists::Load(const FileReader& read) {
    loaded_ = false;
    for (int n = Shortest; n <= Longest; ++n) {
        std::string bytes;
        if (!read(FileName(n), bytes))
            return false;
        lists_[n - Shortest].Assign(std::move(bytes), n);
    }
    loaded_ = true;
    return true;
}

} // namespace lumeqa
