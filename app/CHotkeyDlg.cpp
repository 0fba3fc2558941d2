#include "CHotkeyDlg.h"

#include "CKeyNameEdit.h"
#include "DialogTemplate.h"
#include "ResourceImages.h"

namespace lumeqa::app {

using namespace lumeqa::platform;

CHotkeyDlg::CHotkeyDlg(int keyCode, int modifierCode, QWidget* parent)
    : CDialog(TemplateId, parent), keyCode_(keyCode), modifierCode_(modifierCode) {}

QWidget* CHotkeyDlg::CreateControl(const ControlTemplate& control, QWidget* parent) {
    if (control.id != KeyBox)
        return nullptr;
    keyBox_ = new CKeyNameEdit(parent);
    return keyBox_;
}

bool CHotkeyDlg::OnInitDialog() {
    SetBitmap(IDOK, ResourceImages::Bitmap(ResourceImages::OkButton));
    SetBitmap(IDCANCEL, ResourceImages::Bitmap(ResourceImages::CancelButton));
    if (keyBox_)
        keyBox_->SetKeyCode(keyCode_);
    setFixedHeight(WindowHeight);
    if (modifierCode_ >= 0 && modifierCode_ < ModifierCount)
        SetChecked(FirstModifier + modifierCode_, true);
    return true;
}

void CHotkeyDlg::OnOK() {
    for (int i = 0; i < ModifierCount; ++i) {
        if (IsChecked(FirstModifier + i)) {
            modifierCode_ = i;
            break;
        }
    }
    if (keyBox_)
        keyCode_ = keyBox_->KeyCode();
    EndDialog(IDOK);
}

} // namespace lumeqa::app
