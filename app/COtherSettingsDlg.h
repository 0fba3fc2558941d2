#pragma once

#include "CDialog.h"

#include <string>

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::app {

struct AppSettings;

// The other-settings dialog (template 151, "其他设置"): the popup time 1070 (1 to 100000 ms), the
// sandhi and sample switches 1072, 1073, 1090 and the four separator texts 1075, 1076, 1091,
// 1092, each kept within the bytes of its settings field. OK stores the three switches into
// the settings first, then checks the time (a wrong one keeps the dialog open); the caller
// takes the time and the texts from the dialog when it ends with OK.
class COtherSettingsDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 151;
    static constexpr int TimerBox = 1070;
    static constexpr int ThirdToneCheck = 1072;
    static constexpr int YiQiBaBuCheck = 1073;
    static constexpr int ShowSampleCheck = 1090;
    static constexpr int MarkLeftBox = 1075;
    static constexpr int MarkRightBox = 1076;
    static constexpr int MarkFrontBox = 1091;
    static constexpr int MarkEndBox = 1092;
    static constexpr int MinimumTimer = 1;
    static constexpr int MaximumTimer = 100000;

    COtherSettingsDlg(AppSettings& settings, platform::MessageBoxService& messages,
                      QWidget* parent = nullptr);

    // What the dialog was confirmed with (texts GB18030).
    int DouyinTimer() const { return timer_; }
    const std::string& MarkLeft() const { return markLeft_; }
    const std::string& MarkRight() const { return markRight_; }
    const std::string& MarkFront() const { return markFront_; }
    const std::string& MarkEnd() const { return markEnd_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void SetText(int id, const std::string& gb, size_t limit);
    std::string Text(int id) const;

    AppSettings& settings_;
    platform::MessageBoxService& messages_;
    int timer_ = 0;
    std::string markLeft_, markRight_, markFront_, markEnd_;
};

} // namespace lumeqa::app
