#include "InputDecoder.h"

#include "TextCodec.h"

namespace lumeqa::cli {

std::string DecodeInput(std::string_view bytes, InputEncoding encoding) {
    switch (encoding) {
    case InputEncoding::Utf8:
        return platform::Utf8ToGb18030(bytes);
    case InputEncoding::Gb18030:
        return std::string(bytes);
    case InputEncoding::Auto:
        break;
    }
    return platform::ExternalToGb18030(bytes);
}

} // namespace lumeqa::cli
