#include "ReplaceListLoader.h"

#include "CSettingsFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lumeqa::app {

namespace {

// The number n of a key named "S" followed by n in decimal (as the table writes it: no sign, no
// leading zero), or 0 for any other name.
std::int32_t FindTextNumber(std::string_view name) {
    if (name.size() < 2 || (name[0] != 'S' && name[0] != 's') || name[1] == '0')
        return 0;
    std::int64_t n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<std::int32_t>::max())
            return 0;
    }
    return static_cast<std::int32_t>(n);
}

} // namespace

ReplaceListLoader::StoredTable ReplaceListLoader::Read() const {
    const platform::IniSection keys = file_.ReadSection(Section);
    StoredTable table;
    table.needReplace = keys.ReadInt("NeedReplace", 0) != 0;
    const std::int32_t count = keys.ReadInt("Count", 0);
    // The pairs 1 ... Count in order; a number without a find text is skipped, so only the
    // numbers present need a look.
    std::vector<std::int32_t> numbers;
    for (const std::string& name : keys.Names()) {
        const std::int32_t n = FindTextNumber(name);
        if (n >= 1 && n <= count)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    for (const std::int32_t n : numbers) {
        const std::string number = std::to_string(n);
        std::string find = keys.ReadString("S" + number, "", FieldSize);
        if (find.empty())
            continue;
        std::string replacement = keys.ReadString("D" + number, "", FieldSize);
        table.pairs.push_back(std::move(find));
        table.pairs.push_back(std::move(replacement));
    }
    return table;
}

void ReplaceListLoader::LoadReplaceList(bool& needReplace, ReplaceList& list) const {
    StoredTable table = Read();
    needReplace = table.needReplace;
    list = std::move(table.pairs);
}

} // namespace lumeqa::app
