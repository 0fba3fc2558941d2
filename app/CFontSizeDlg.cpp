#include "CFontSizeDlg.h"

#include "IntegerField.h"
#include "MessageBoxService.h"
#include "ResourceImages.h"

#include <limits>

namespace {
constexpr long long Saturated = std::numeric_limits<int>::max() + 1LL;
}

namespace lumeqa::app {

CFontSizeDlg::CFontSizeDlg(int size, platform::MessageBoxService& messages, QWidget* parent)
    : CDialog(TemplateId, parent), size_(size), messages_(messages) {}

std::optional<long long> CFontSizeDlg::ParseInteger(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    if (i >= t.size())
        return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        // Past 32 bits the value stays beyond every range the dialog accepts.
        if (value <= Saturated)
            value = value * 10 + (t[i].unicode() - '0');
    }
    return negative ? -value : value;
}

bool CFontSizeDlg::OnInitDialog() {
    SetBitmap(1, ResourceImages::Bitmap(ResourceImages::OkButton));
    SetItemText(SizeBox, QString::number(size_));
    return true;
}

void CFontSizeDlg::OnOK() {
    const auto value = IntegerField(*this, messages_).Take(SizeBox, MinimumSize, MaximumSize);
    if (!value)
        return;
    size_ = *value;
    EndDialog(platform::IDOK);
}

} // namespace lumeqa::app
