#include "InputReader.h"

#include "InputDecoder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <sstream>

namespace lumeqa::cli {

namespace {

bool ReadFile(const std::string& path, std::string& bytes, std::string& error) {
    auto failure = [&](int code) {
        error = "cannot read '" + path + "': " + std::strerror(code);
        return false;
    };
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return failure(errno);
    bytes.clear();
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    int code = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (code != 0)
        return failure(code);
    return true;
}

} // namespace

InputReader::InputReader(std::istream& standardInput) : standardInput_(standardInput) {}

bool InputReader::ReadSource(const std::string& source, std::string& bytes, std::string& error) {
    if (source != "-")
        return ReadFile(source, bytes, error);
    std::ostringstream collected;
    if (standardInput_.peek() != std::istream::traits_type::eof())
        collected << standardInput_.rdbuf();
    if (standardInput_.bad()) {
        error = "cannot read standard input";
        return false;
    }
    bytes = std::move(collected).str();
    return true;
}

bool InputReader::Read(const std::vector<std::string>& sources, InputEncoding encoding,
                       std::string& text, std::string& error) {
    static const std::vector<std::string> standardInputOnly{"-"};
    const std::vector<std::string>& list = sources.empty() ? standardInputOnly : sources;
    std::string joined;
    std::string bytes;
    for (const std::string& source : list) {
        if (!ReadSource(source, bytes, error))
            return false;
        joined += DecodeInput(bytes, encoding);
    }
    text = std::move(joined);
    return true;
}

} // namespace lumeqa::cli
