#pragma once

#include "CDialog.h"
#include "ExportOptionsPrompt.h"
#include "ExportStyle.h"

#include <QStringList>

#include <optional>

namespace lumeqa::platform {
class ColorDialogService;
}

namespace lumeqa::exports {

class ExportStyleStore;

// The export options dialog (template 139, "导出选项"), which every export but the plain-text
// one runs first: the fonts 1045 and 1048, the sizes 1046 and 1047 and the colours 1100 and
// 1101 of the characters and of the readings, the ruby alignment 1044, and the check boxes
// 1102 "加入空格" and 1103 "快速导出". The caller says which of the pickers and check boxes
// show; hidden ones keep their values.
//
// The font lists offer the font families in order, except a family whose name begins an entry
// already in the list (ignoring case). The dialog opens with the store's options; OK gives the
// nine values of the section MSWORD to the store, which keeps and saves them; the cancel button
// changes nothing.
class CExportOptionsDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 139;
    static constexpr int AlignList = 1044;
    static constexpr int FontHanziList = 1045;
    static constexpr int SizeHanziList = 1046;
    static constexpr int SizePinyinList = 1047;
    static constexpr int FontPinyinList = 1048;
    static constexpr int ColorHanziPicker = 1100;
    static constexpr int ColorPinyinPicker = 1101;
    static constexpr int AddSpaceCheck = 1102;
    static constexpr int FastExportCheck = 1103;

    CExportOptionsDlg(ExportStyleStore& store, platform::ColorDialogService& colorDialog,
                      const ExportOptionsVisibility& visibility, QWidget* parent = nullptr);

    // The font families the font lists are filled from, in order, instead of those installed;
    // given before the dialog is created.
    void SetFontFamilies(QStringList families) { families_ = std::move(families); }

    // The font families installed on this system.
    static QStringList InstalledFontFamilies();

    // The options the dialog shows, and after OK the ones the user confirmed.
    const ExportStyle& Style() const { return style_; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    QWidget* CreateControl(const platform::ControlTemplate& control, QWidget* parent) override;

  private:
    void FillFontLists();
    void SetGbText(int id, const std::string& gb);
    std::string GbText(int id) const;
    int AlignIndex() const;

    ExportStyleStore& store_;
    ExportStyle style_;
    platform::ColorDialogService& colorDialog_;
    ExportOptionsVisibility visibility_;
    std::optional<QStringList> families_;
};

} // namespace lumeqa::exports
