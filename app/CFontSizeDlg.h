#pragma once

#include "CDialog.h"

#include <QString>

#include <optional>

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::app {

// The font-size dialog (template 134, "输入字体大小"): one number box 1032 holding the size in
// pixels. OK takes it only when it is an integer from MinimumSize to MaximumSize; otherwise a
// message says what is wrong and the dialog stays open with the box selected. Closing the
// dialog by its close box (or Esc) cancels.
class CFontSizeDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 134;
    static constexpr int SizeBox = 1032;
    static constexpr int MinimumSize = 8;
    static constexpr int MaximumSize = 100;

    CFontSizeDlg(int size, platform::MessageBoxService& messages, QWidget* parent = nullptr);

    // The size the dialog was confirmed with (the one it opened with until then).
    int Size() const { return size_; }

    // The integer of a box text as the check reads it: optional white space, an optional sign,
    // digits, optional white space; nothing else. Nothing when the text is no integer. Values
    // beyond 32 bits come back beyond 32 bits (not exactly).
    static std::optional<long long> ParseInteger(const QString& text);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    int size_;
    platform::MessageBoxService& messages_;
};

} // namespace lumeqa::app
