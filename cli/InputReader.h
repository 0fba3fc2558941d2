#pragma once

#include "CliSettings.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace lumeqa::cli {

// Reads the inputs of a conversion: files by name, "-" from standard input.
class InputReader {
  public:
    explicit InputReader(std::istream& standardInput);

    // Reads every source in order (no source: standard input), decodes each on its own and
    // joins them into one GB18030 text. False, with an error naming the source, when one
    // cannot be read. A source read as UTF-8 whose bad sequences became U+FFFD adds a warning
    // that names it, says how many there were and where the first is.
    bool Read(const std::vector<std::string>& sources, InputEncoding encoding, std::string& text,
              std::string& error, std::vector<std::string>& warnings);

  private:
    bool ReadSource(const std::string& source, std::string& bytes, std::string& error);

    std::istream& standardInput_;
};

} // namespace lumeqa::cli
