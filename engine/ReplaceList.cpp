#include "ReplaceList.h"

#include "Gb18030.h"

namespace lumeqa {

void ApplyReplaceList(const ReplaceList& list, std::string& reading) {
    if (list.size() < 2)
        return;
    for (size_t k = 0; k + 1 < list.size(); k += 2)
        gb::ReplaceAllWholeChar(reading, list[k], list[k + 1]);
}

} // namespace lumeqa
