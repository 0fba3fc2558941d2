#include "ReadingParts.h"

#include <algorithm>

namespace lumeqa::exports {

namespace {

constexpr std::string_view OneLetterInitials = "bpmfdtnlgkhjqxzcsryw";

} // namespace

ReadingParts ReadingParts::Split(std::string_view reading) {
    ReadingParts parts;
    for (size_t i = 0; i < reading.size(); ++i) {
        const char c = reading[i];
        if (i == 0) {
            if (OneLetterInitials.find(c) != std::string_view::npos)
                parts.initial += c;
            else
                parts.final += c;
        } else if (i == 1 && c == 'h') {
            parts.initial += c;
        } else if (c >= '1' && c <= '6') {
            parts.tone = std::string(1, c);
            break;
        } else {
            parts.final += c;
        }
    }
    return parts;
}

std::vector<std::string> ReadingParts::Initials() {
    std::vector<std::string> list;
    for (char c : OneLetterInitials)
        list.emplace_back(1, c);
    // Each inserted at position 20: they end up after w as sh, ch, zh.
    for (const char* two : {"zh", "ch", "sh"})
        list.insert(list.begin() + 20, two);
    return list;
}

std::vector<std::string> ReadingParts::Finals() {
    std::vector<std::string> list = {
        "iang", "uang", "ang", "ing", "ueng", "eng", "iong", "ong", "ian", "uan", "en", "in", "uen",
        "un",   "iao",  "iou", "uai", "uei",  "an",  "ai",   "ei",  "ao",  "ou",  "ia", "ie", "iu",
        "iv",   "ua",   "uo",  "ue",  "er",   "a",   "e",    "i",   "o",   "u",   "v"};
    std::sort(list.begin(), list.end());
    return list;
}

std::vector<std::string> ReadingParts::Tones() {
    std::vector<std::string> list;
    for (char c : std::string_view("12345"))
        list.emplace_back(1, c);
    return list;
}

} // namespace lumeqa::exports
