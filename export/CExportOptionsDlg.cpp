#include "CExportOptionsDlg.h"

#include "CColorCombo.h"
#include "ExportSizeText.h"
#include "ExportStyleStore.h"
#include "IniFile.h"
#include "TextCodec.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>

namespace lumeqa::exports {

using namespace lumeqa::platform;

namespace {

constexpr int OkBitmap = 135;
constexpr int CancelBitmap = 141;

QPixmap Bitmap(int number) {
    return QPixmap(QStringLiteral(":/images/%1.png").arg(number));
}

// A label with a mnemonic ("汉字字体(&F)") hands its key on to the control after it.
void ConnectMnemonicLabels(const std::vector<DialogBuilder::Control>& controls) {
    for (size_t i = 0; i + 1 < controls.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(controls[i].widget);
        if (label && label->text().contains(QLatin1Char('&')))
            label->setBuddy(controls[i + 1].widget);
    }
}

} // namespace

CExportOptionsDlg::CExportOptionsDlg(ExportStyleStore& store, ColorDialogService& colorDialog,
                                     const ExportOptionsVisibility& visibility, QWidget* parent)
    : CDialog(TemplateId, parent), store_(store), colorDialog_(colorDialog),
      visibility_(visibility) {}

QStringList CExportOptionsDlg::InstalledFontFamilies() {
    return QFontDatabase::families();
}

QWidget* CExportOptionsDlg::CreateControl(const ControlTemplate& control, QWidget* parent) {
    if (control.id == ColorHanziPicker || control.id == ColorPinyinPicker)
        return new controls::CColorCombo(colorDialog_, parent);
    return nullptr;
}

void CExportOptionsDlg::SetGbText(int id, const std::string& gb) {
    SetItemText(id, QString::fromStdString(Gb18030ToUtf8(gb)));
}

std::string CExportOptionsDlg::GbText(int id) const {
    return Utf8ToGb18030(ItemText(id).toStdString());
}

void CExportOptionsDlg::FillFontLists() {
    auto* hanzi = ControlAs<QComboBox>(FontHanziList);
    auto* pinyin = ControlAs<QComboBox>(FontPinyinList);
    if (!hanzi || !pinyin)
        return;
    const QStringList families = families_ ? *families_ : InstalledFontFamilies();
    for (const QString& face : families) {
        // The list's prefix search: a face that begins an entry already there is left out.
        if (face.isEmpty() || hanzi->findText(face, Qt::MatchStartsWith) >= 0)
            continue;
        hanzi->addItem(face);
        pinyin->addItem(face);
    }
}

bool CExportOptionsDlg::OnInitDialog() {
    SetBitmap(IDOK, Bitmap(OkBitmap));
    SetBitmap(IDCANCEL, Bitmap(CancelBitmap));
    ConnectMnemonicLabels(Controls());
    // The edit fields take what is typed as it is: no completion from the list (typing "1"
    // stays 1, not 10), and Enter confirms the dialog instead of adding an entry.
    for (int id : {AlignList, FontHanziList, SizeHanziList, SizePinyinList, FontPinyinList}) {
        if (auto* combo = ControlAs<QComboBox>(id)) {
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
    }

    style_ = store_.Current();
    HtmlStyle& look = style_.look;
    ShowControl(ColorHanziPicker, visibility_.colorPickers);
    ShowControl(ColorPinyinPicker, visibility_.colorPickers);
    ShowControl(AddSpaceCheck, visibility_.addSpace);
    ShowControl(FastExportCheck, visibility_.fastExport);
    SetChecked(AddSpaceCheck, style_.addSpace != 0);
    SetChecked(FastExportCheck, style_.fastExport != 0);

    FillFontLists();
    SetGbText(FontHanziList, look.fontHanzi);
    SetGbText(FontPinyinList, look.fontPinyin);

    SetItemText(SizeHanziList, QString::fromStdString(ExportSizeText(look.sizeHanzi)));
    SetItemText(SizePinyinList, QString::fromStdString(ExportSizeText(look.sizePinyin)));

    // An index outside the list selects nothing (and OK then stores 0).
    if (auto* align = ControlAs<QComboBox>(AlignList))
        align->setCurrentIndex(
            look.alignMode >= 0 && look.alignMode < align->count() ? look.alignMode : -1);

    if (auto* picker = ControlAs<controls::CColorCombo>(ColorHanziPicker))
        picker->SetColor(static_cast<ColorRef>(look.colorHanzi));
    if (auto* picker = ControlAs<controls::CColorCombo>(ColorPinyinPicker))
        picker->SetColor(static_cast<ColorRef>(look.colorPinyin));
    return true;
}

int CExportOptionsDlg::AlignIndex() const {
    // The entry the edit field shows; a text of its own matches none.
    auto* align = ControlAs<QComboBox>(AlignList);
    if (!align)
        return 0;
    const int index = align->findText(align->currentText(), Qt::MatchExactly);
    return index < 0 ? 0 : index;
}

void CExportOptionsDlg::OnOK() {
    HtmlStyle& look = style_.look;
    look.fontHanzi = IniFile::CutToField(GbText(FontHanziList), ExportStyle::FontNameSize);
    look.fontPinyin = IniFile::CutToField(GbText(FontPinyinList), ExportStyle::FontNameSize);
    look.sizeHanzi = ReadExportSize(ItemText(SizeHanziList).toStdString());
    look.sizePinyin = ReadExportSize(ItemText(SizePinyinList).toStdString());
    look.alignMode = AlignIndex();
    if (auto* picker = ControlAs<controls::CColorCombo>(ColorHanziPicker))
        look.colorHanzi = static_cast<std::int32_t>(picker->GetColor());
    if (auto* picker = ControlAs<controls::CColorCombo>(ColorPinyinPicker))
        look.colorPinyin = static_cast<std::int32_t>(picker->GetColor());
    style_.addSpace = IsChecked(AddSpaceCheck) ? 1 : 0;
    style_.fastExport = IsChecked(FastExportCheck) ? 1 : 0;
    store_.Keep(style_);
    EndDialog(IDOK);
}

} // namespace lumeqa::exports
