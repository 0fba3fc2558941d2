#pragma once

#include <string>
#include <string_view>

namespace lumeqa::app {

// The simulated line wrap: a CR LF after every `splitLine` columns of GB18030 text, a
// single-byte character taking one column and a double-byte or four-byte character two (it is
// never split, and may pass the limit); a line feed or carriage return already in the text
// restarts the count.
class LineBreaker {
  public:
    explicit LineBreaker(int splitLine) : splitLine_(splitLine) {}

    // Appends the source to the destination with the line breaks inserted.
    void InsertLineBreaks(std::string_view source, std::string& destination) const;

  private:
    int splitLine_;
};

} // namespace lumeqa::app
