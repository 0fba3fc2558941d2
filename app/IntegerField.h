#pragma once

#include <optional>

namespace lumeqa::platform {
class CDialog;
class MessageBoxService;
} // namespace lumeqa::platform

namespace lumeqa::app {

// The check of a dialog's number box: its text must be an integer from `minimum` to `maximum`.
// When it is not, the message "请键入一个整数。" (no integer) or "“请填入一个在%1和%2之间的整数。”"
// (out of range) is shown and the box gets the focus with its text selected.
class IntegerField {
  public:
    IntegerField(platform::CDialog& dialog, platform::MessageBoxService& messages)
        : dialog_(dialog), messages_(messages) {}

    std::optional<int> Take(int id, int minimum, int maximum) const;

  private:
    platform::CDialog& dialog_;
    platform::MessageBoxService& messages_;
};

} // namespace lumeqa::app
