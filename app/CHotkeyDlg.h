#pragma once

#include "CDialog.h"

namespace lumeqa::app {

class CKeyNameEdit;

// The shortcut dialog (template 152, "设置快捷键"): the modifier radio buttons 1084-1087 (codes
// 0-3) and the key box 1074, a CKeyNameEdit holding the virtual-key code of the last key
// pressed in it.
class CHotkeyDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 152;
    static constexpr int KeyBox = 1074;
    static constexpr int FirstModifier = 1084;
    static constexpr int ModifierCount = 4;
    static constexpr int WindowHeight = 220;

    CHotkeyDlg(int keyCode, int modifierCode, QWidget* parent = nullptr);

    int KeyCode() const { return keyCode_; }
    int ModifierCode() const { return modifierCode_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    QWidget* CreateControl(const platform::ControlTemplate& control, QWidget* parent) override;

  private:
    int keyCode_;
    int modifierCode_;
    CKeyNameEdit* keyBox_ = nullptr;
};

} // namespace lumeqa::app
