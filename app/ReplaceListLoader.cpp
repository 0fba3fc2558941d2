#include "ReplaceListLoader.h"

#include "CSettingsFile.h"

#include <string>

namespace lumeqa::app {

void ReplaceListLoader::LoadReplaceList(bool& needReplace, ReplaceList& list) const {
    needReplace = file_.ReadInt(Section, "NeedReplace", 0) != 0;
    list.clear();
    const int count = file_.ReadInt(Section, "Count", 0);
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(i);
        std::string find = file_.ReadString(Section, "S" + number, "", FieldSize);
        if (find.empty())
            continue;
        std::string replacement = file_.ReadString(Section, "D" + number, "", FieldSize);
        list.push_back(std::move(find));
        list.push_back(std::move(replacement));
    }
}

} // namespace lumeqa::app
