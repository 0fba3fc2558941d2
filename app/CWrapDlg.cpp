#include "CWrapDlg.h"

#include "IntegerField.h"
#include "ResourceImages.h"

namespace lumeqa::app {

CWrapDlg::CWrapDlg(int splitLine, platform::MessageBoxService& messages, QWidget* parent)
    : CDialog(TemplateId, parent), splitLine_(splitLine), messages_(messages) {}

bool CWrapDlg::OnInitDialog() {
    SetBitmap(platform::IDOK, ResourceImages::Bitmap(ResourceImages::OkButton));
    SetBitmap(platform::IDCANCEL, ResourceImages::Bitmap(ResourceImages::CancelButton));
    SetItemText(SplitLineBox, QString::number(splitLine_));
    return true;
}

void CWrapDlg::OnOK() {
    const auto value =
        IntegerField(*this, messages_).Take(SplitLineBox, MinimumSplit, MaximumSplit);
    if (!value)
        return;
    splitLine_ = *value;
    EndDialog(platform::IDOK);
}

} // namespace lumeqa::app
