#include "COtherSettingsDlg.h"

#include "AppSettings.h"
#include "GbByteLimit.h"
#include "IntegerField.h"
#include "ResourceImages.h"
#include "TextCodec.h"

#include <QLineEdit>

namespace lumeqa::app {

using namespace lumeqa::platform;

COtherSettingsDlg::COtherSettingsDlg(AppSettings& settings, MessageBoxService& messages,
                                     QWidget* parent)
    : CDialog(TemplateId, parent), settings_(settings), messages_(messages),
      timer_(settings.DouyinTimer) {}

void COtherSettingsDlg::SetText(int id, const std::string& gb, size_t limit) {
    if (auto* box = ControlAs<QLineEdit>(id))
        box->setValidator(new GbByteLimit(limit, box));
    SetItemText(id, QString::fromStdString(Gb18030ToUtf8(gb)));
}

std::string COtherSettingsDlg::Text(int id) const {
    return Utf8ToGb18030(ItemText(id).toStdString());
}

bool COtherSettingsDlg::OnInitDialog() {
    SetBitmap(IDOK, ResourceImages::Bitmap(ResourceImages::OkButton));
    SetBitmap(IDCANCEL, ResourceImages::Bitmap(ResourceImages::CancelButton));
    SetItemText(TimerBox, QString::number(settings_.DouyinTimer));
    SetText(MarkLeftBox, settings_.MarkLeft, AppSettings::ReadingMarkSize - 1);
    SetText(MarkRightBox, settings_.MarkRight, AppSettings::ReadingMarkSize - 1);
    SetText(MarkFrontBox, settings_.MarkFront, AppSettings::SentenceMarkSize - 1);
    SetText(MarkEndBox, settings_.MarkEnd, AppSettings::SentenceMarkSize - 1);
    SetChecked(ThirdToneCheck, settings_.ShangShengBianDiao != 0);
    SetChecked(YiQiBaBuCheck, settings_.YiQiBaBu != 0);
    SetChecked(ShowSampleCheck, settings_.ShowSample != 0);
    return true;
}

void COtherSettingsDlg::OnOK() {
    settings_.ShangShengBianDiao = IsChecked(ThirdToneCheck) ? 1 : 0;
    settings_.YiQiBaBu = IsChecked(YiQiBaBuCheck) ? 1 : 0;
    settings_.ShowSample = IsChecked(ShowSampleCheck) ? 1 : 0;
    const auto timer = IntegerField(*this, messages_).Take(TimerBox, MinimumTimer, MaximumTimer);
    if (!timer)
        return;
    timer_ = *timer;
    markLeft_ = Text(MarkLeftBox);
    markRight_ = Text(MarkRightBox);
    markFront_ = Text(MarkFrontBox);
    markEnd_ = Text(MarkEndBox);
    EndDialog(IDOK);
}

} // namespace lumeqa::app
