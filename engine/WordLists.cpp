#include "WordLists.h"

#include "ScrambledFile.h"

#include <fstream>
#include <iterator>

namespace lumeqa {

namespace {

// The whole file, with one read.
bool ReadBytes(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    std::string data(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(data.data(), size))
        return false;
    out.swap(data);
    return true;
}

} // namespace

std::string WordLists::FileName(int n) {
    // "分词" in UTF-8: the names of the files on disk are UTF-8.
    return std::string("\xE5\x88\x86\xE8\xAF\x8D") + std::to_string(n) + ".txt";
}

bool WordLists::Load(const std::string& dataFolder) {
    loaded_ = false;
    for (int n = Shortest; n <= Longest; ++n) {
        std::string bytes;
        if (!ReadBytes(JoinDataPath(dataFolder, FileName(n)), bytes))
            return false;
        lists_[n - Shortest].Assign(std::move(bytes), n);
    }
    loaded_ = true;
    return true;
}

} // namespace lumeqa
