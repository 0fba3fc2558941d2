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

std::string ReplacedWarning(const std::string& source, const platform::DecodeProblems& problems) {
    const std::string name = source == "-" ? "standard input" : "'" + source + "'";
    const size_t n = problems.badSequences;
    return name + ": " + std::to_string(n) + " invalid UTF-8 sequence" + (n == 1 ? "" : "s") +
           " replaced by U+FFFD (the first at byte offset " +
           std::to_string(problems.firstBadOffset) + ")";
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
                       std::string& text, std::string& error, std::vector<std::string>& warnings) {
    static const std::vector<std::string> standardInputOnly{"-"};
    const std::vector<std::string>& list = sources.empty() ? standardInputOnly : sources;
    std::string joined;
    std::string bytes;
    for (const std::string& source : list) {
        if (!ReadSource(source, bytes, error))
            return false;
        platform::DecodeProblems problems;
        joined += DecodeInput(bytes, encoding, problems);
        if (problems.badSequences > 0)
            warnings.push_back(ReplacedWarning(source, problems));
    }
    text = std::move(joined);
    return true;
}

} // namespace lumeqa::cli
