#include "OfficeTestSupport.h"

#include <cstdlib>

namespace lumeqa::test {

ScratchDir::ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lumeqa-office-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // LUMEQA_KEEP_SCRATCH keeps the files for a look after the test.
    if (!path_.empty() && !std::getenv("LUMEQA_KEEP_SCRATCH"))
        std::filesystem::remove_all(path_, ec);
}

} // namespace lumeqa::test
