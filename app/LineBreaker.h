#pragma once

#include <string>
#include <string_view>

namespace lumeqa::app {

// The simulated line wrap: a CR LF after every `splitLine` bytes of GB18030 text, a
// double-byte character counting 2 and never split; a line feed or carriage return already in
// the text restarts the count.
class LineBreaker {
  public:
    explicit LineBreaker(int splitLine) : splitLine_(splitLine) {}

    // Appends the source to the destination with the line breaks inserted.
    void InsertLineBreaks(std::string_view source, std::string& destination) const;

  private:
    int splitLine_;
};

} // namespace lumeqa::app
