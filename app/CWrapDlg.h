#pragma once

#include "CDialog.h"

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::app {

// The line-wrap dialog (template 142, "模拟自动换行"): box 1049 holds the number of bytes after
// which a line break is inserted, an integer from 1 to 1000. OK takes it (or says what is wrong
// and stays open); cancelling is the user's way of turning the wrap off.
class CWrapDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 142;
    static constexpr int SplitLineBox = 1049;
    static constexpr int MinimumSplit = 1;
    static constexpr int MaximumSplit = 1000;

    CWrapDlg(int splitLine, platform::MessageBoxService& messages, QWidget* parent = nullptr);

    int SplitLine() const { return splitLine_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    int splitLine_;
    platform::MessageBoxService& messages_;
};

} // namespace lumeqa::app
