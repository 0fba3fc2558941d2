#include "WordList.h"

#include "Gb18030.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace lumeqa {

namespace {

// A word as the comparison sees it: up to its first NUL, single-byte letters in lower case.
std::string Folded(std::string_view word) {
    std::string s(word.substr(0, std::min(word.size(), word.find('\0'))));
    gb::ToLowerAscii(s);
    return s;
}

} // namespace

int WordList::CompareWords(std::string_view a, std::string_view b) {
    return Folded(a).compare(Folded(b));
}

void WordList::Clear() {
    records_.clear();
    recordSize_ = 0;
    count_ = 0;
    characters_ = 0;
    index_.Clear();
}

void WordList::Assign(std::string fileBytes, int characters) {
    Clear();
    if (characters < 1 || 2 * static_cast<size_t>(characters) > WordKey::MaxBytes)
        return;
    characters_ = characters;
    const size_t wordSize = 2 * static_cast<size_t>(characters);
    recordSize_ = wordSize + 2;
    count_ = fileBytes.size() / recordSize_;

    std::vector<std::pair<WordKey, uint32_t>> order;
    order.reserve(count_);
    for (size_t r = 0; r < count_; ++r) {
        char* record = fileBytes.data() + r * recordSize_;
        record[wordSize] = '\0';
        order.emplace_back(WordKey::Of(std::string_view(record, wordSize)),
                           static_cast<uint32_t>(r));
    }
    if (!std::is_sorted(order.begin(), order.end(),
                        [](const auto& x, const auto& y) { return x.first < y.first; }))
        std::sort(order.begin(), order.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });

    records_.resize(count_ * recordSize_);
    std::vector<WordKey> keys;
    keys.reserve(count_);
    for (size_t r = 0; r < count_; ++r) {
        std::memcpy(records_.data() + r * recordSize_,
                    fileBytes.data() + size_t{order[r].second} * recordSize_, recordSize_);
        keys.push_back(order[r].first);
    }
    index_.Build(keys);
}

std::string_view WordList::Record(size_t i) const {
    return std::string_view(records_).substr(i * recordSize_, recordSize_);
}

bool WordList::Contains(std::string_view word) const {
    const size_t wordSize = 2 * static_cast<size_t>(characters_);
    if (count_ == 0 || word.size() < wordSize)
        return false;
    return index_.Contains(WordKey::Of(word.substr(0, wordSize)));
}

void WordList::Prefetch(std::string_view word) const {
    const size_t wordSize = 2 * static_cast<size_t>(characters_);
    if (count_ != 0 && word.size() >= wordSize)
        index_.Prefetch(WordKey::Of(word.substr(0, wordSize)));
}

bool WordList::ContainsLiteral(std::string_view word) const {
    const size_t wordSize = 2 * static_cast<size_t>(characters_);
    if (count_ == 0 || word.size() < wordSize)
        return false;
    const std::string_view query = word.substr(0, wordSize);
    size_t low = 0, high = count_;
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const int c = CompareWords(Record(mid).substr(0, wordSize), query);
        if (c == 0)
            return true;
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return false;
}

} // namespace lumeqa
