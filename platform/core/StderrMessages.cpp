#include "StderrMessages.h"

#include "TextCodec.h"

#include <iostream>

namespace lumeqa::platform {

StderrMessages::StderrMessages(std::string prefix) : StderrMessages(std::move(prefix), std::cerr) {}

StderrMessages::StderrMessages(std::string prefix, std::ostream& stream)
    : prefix_(std::move(prefix)), stream_(stream) {}

void StderrMessages::ShowMessage(const std::string& text, const std::string& caption) {
    std::string line = prefix_;
    if (!caption.empty() && caption != text)
        line += Gb18030ToUtf8(caption) + ": ";
    line += Gb18030ToUtf8(text);
    if (line.empty() || line.back() != '\n')
        line.push_back('\n');
    stream_ << line << std::flush;
}

} // namespace lumeqa::platform
