#include "PhraseRecords.h"

#include "Gb18030.h"

namespace lumeqa {

void ForEachPhraseRecord(std::string_view table,
                         const std::function<bool(const PhraseRecord&)>& visit) {
    size_t pos = 0;
    while (pos < table.size()) {
        size_t dot = gb::FindWholeChar(table, ".", pos);
        if (dot == std::string_view::npos || dot + 2 >= table.size())
            return;
        PhraseRecord r;
        r.dot = dot;
        r.character = table.substr(dot + 1, 2);
        r.bodyBegin = dot + 3;
        size_t next = gb::FindWholeChar(table, ".", r.bodyBegin);
        if (next == std::string_view::npos) {
            r.bodyEnd = table.size();
            r.recordEnd = table.size();
        } else {
            // The byte before the "." is the line break that ends the record.
            r.recordEnd = next > dot ? next - 1 : next;
            r.bodyEnd = r.recordEnd;
        }
        if (r.bodyEnd < r.bodyBegin)
            r.bodyEnd = r.bodyBegin;
        if (r.recordEnd < r.bodyBegin)
            r.recordEnd = r.bodyBegin;
        bool hadBody = visit(r);
        // After an empty record the next "." may follow its character's line break directly.
        pos = hadBody ? dot + 4 : r.bodyBegin;
    }
}

} // namespace lumeqa
