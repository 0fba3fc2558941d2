#include "OpenCcFolding.h"

#include "TextCodec.h"

#include <opencc.h>

namespace lumeqa::platform {

namespace {

const opencc_t NoHandle = reinterpret_cast<opencc_t>(-1);

std::string OpenCcError() {
    const char* message = opencc_error();
    return message && *message ? message : "OpenCC failed";
}

} // namespace

OpenCcFolding::OpenCcFolding(std::string config) : config_(std::move(config)) {}

OpenCcFolding::~OpenCcFolding() {
    if (handle_)
        opencc_close(handle_);
}

bool OpenCcFolding::Open() {
    if (handle_)
        return true;
    if (openFailed_)
        return false;
    opencc_t handle = opencc_open(config_.c_str());
    if (handle == NoHandle || handle == nullptr) {
        openFailed_ = true;
        openError_ = "cannot open OpenCC configuration " + config_ + ": " + OpenCcError();
        return false;
    }
    handle_ = handle;
    return true;
}

bool OpenCcFolding::FoldUtf8(const std::string& utf8, std::string& folded) {
    // The C interface works on NUL-terminated text: fold the pieces between NUL bytes.
    folded.clear();
    folded.reserve(utf8.size());
    size_t start = 0;
    for (;;) {
        size_t nul = utf8.find('\0', start);
        size_t end = nul == std::string::npos ? utf8.size() : nul;
        if (end > start) {
            char* piece = opencc_convert_utf8(handle_, utf8.data() + start, end - start);
            if (!piece) {
                error_ = OpenCcError();
                return false;
            }
            folded.append(piece);
            opencc_convert_utf8_free(piece);
        }
        if (nul == std::string::npos)
            return true;
        folded.push_back('\0');
        start = nul + 1;
    }
}

bool OpenCcFolding::ToSimplified(const std::string& in, std::string& out) {
    error_.clear();
    if (!Open()) {
        error_ = openError_;
        return false;
    }
    std::string folded;
    if (!FoldUtf8(Gb18030ToUtf8(in), folded))
        return false;
    out = Utf8ToGb18030(folded);
    return true;
}

} // namespace lumeqa::platform
