#include "SystemFacts.h"

#include <filesystem>
#include <langinfo.h>
#include <system_error>

namespace lumeqa::platform {

std::string SystemFacts::CurrentDirectory() {
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::string() : current.string();
}

bool SystemFacts::IsBig5Name(const std::string& charset) {
    if (charset.size() < 4)
        return false;
    std::string head;
    for (size_t i = 0; i < 4; ++i)
        head += static_cast<char>(charset[i] >= 'a' && charset[i] <= 'z' ? charset[i] - 32
                                                                         : charset[i]);
    return head == "BIG5" && (charset.size() == 4 || charset[4] == '-' || charset[4] == '_');
}

bool SystemFacts::LocaleIsBig5() {
    // The locale the program runs in (the Qt application object takes it from the
    // environment at start).
    const char* charset = nl_langinfo(CODESET);
    return charset && IsBig5Name(charset);
}

} // namespace lumeqa::platform
