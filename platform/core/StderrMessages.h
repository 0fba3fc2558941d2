#pragma once

#include "Services.h"

#include <iosfwd>
#include <string>

namespace lumeqa::platform {

// Messages for programs without a window: each message is written as one or more lines of
// UTF-8 to standard error (or to the stream given), after an optional prefix such as the
// program's name. A caption that differs from the text is written before it.
class StderrMessages : public MessageService {
  public:
    explicit StderrMessages(std::string prefix = {});
    StderrMessages(std::string prefix, std::ostream& stream);

    void ShowMessage(const std::string& text, const std::string& caption) override;

  private:
    std::string prefix_;
    std::ostream& stream_;
};

} // namespace lumeqa::platform
