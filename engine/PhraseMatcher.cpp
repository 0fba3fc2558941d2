#include "PhraseMatcher.h"

#include "PhraseRecords.h"

namespace lumeqa {

static bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void AppendReadingAfterHit(const CandidateText& c, const WindowHit& hit, std::string& next) {
    for (size_t i = hit.offset + hit.length; IsAsciiAlnum(c.at(i)); ++i)
        next.push_back(static_cast<char>(c.at(i)));
}

bool ReadingOfHit(const CandidateText& c, const WindowHit& hit, bool reduplicated,
                  std::string& reading, std::string& next) {
    std::string_view body = c.body;
    if (reduplicated)
        AppendReadingAfterHit(c, hit, next);
    size_t lineStart;
    if (hit.lineStart != WindowHit::NoLine) {
        lineStart = hit.lineStart;
    } else {
        size_t lf = hit.offset == 0 ? std::string_view::npos : body.rfind('\n', hit.offset - 1);
        if (lf == std::string_view::npos) {
            next.clear();
            return false;
        }
        lineStart = lf + 1;
    }
    size_t space = body.find(' ', lineStart);
    if (space == std::string_view::npos) {
        next.clear();
        return false;
    }
    reading.assign(body.substr(lineStart, space - lineStart));
    return true;
}

std::string OrvenaCandidateBody(std::string_view table, std::string_view character) {
    std::string body;
    ForEachPhraseRecord(table, [&](const PhraseRecord& r) {
        if (r.character == character)
            body.append(table.substr(r.dot, r.recordEnd - r.dot));
        return true;
    });
    return body;
}

} // namespace lumeqa
