#include "InputDecoder.h"

namespace lumeqa::cli {

std::string DecodeInput(std::string_view bytes, InputEncoding encoding,
                        platform::DecodeProblems& problems) {
    problems = platform::DecodeProblems{};
    switch (encoding) {
    case InputEncoding::Utf8:
        return platform::Utf8ToGb18030(bytes, problems);
    case InputEncoding::Gb18030:
        return std::string(bytes);
    case InputEncoding::Auto:
        break;
    }
    return platform::ExternalToGb18030(bytes, problems);
}

} // namespace lumeqa::cli
