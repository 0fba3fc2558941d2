#include "CReplaceDlg.h"

#include "CSettingsFile.h"
#include "MainWindowTexts.h"
#include "MessageBoxService.h"
#include "MessageMap.h"
#include "ReplaceListLoader.h"
#include "ResourceImages.h"
#include "TextCodec.h"

#include <QListWidget>

#include <string>

namespace lumeqa::app {

using namespace lumeqa::platform;

namespace {

const QString Arrow = QStringLiteral("-->");

QString FromGb(const std::string& gb) {
    return QString::fromStdString(Gb18030ToUtf8(gb));
}

std::string ToGb(const QString& text) {
    return Utf8ToGb18030(text.toStdString());
}

} // namespace

CReplaceDlg::CReplaceDlg(CSettingsFile& file, MessageBoxService& messages, QWidget* parent)
    : CDialog(TemplateId, parent), file_(file), messages_(messages) {}

QString CReplaceDlg::ItemText(const QString& find, const QString& replacement) {
    return find + Arrow + replacement;
}

bool CReplaceDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const MessageMap<CReplaceDlg> map{
        OnCommand(AddButton, &CReplaceDlg::OnAdd),
        OnCommand(DeleteButton, &CReplaceDlg::OnDelete),
    };
    return map.Dispatch(*this, message, wParam, lParam, result);
}

bool CReplaceDlg::OnInitDialog() {
    SetBitmap(IDOK, ResourceImages::Bitmap(ResourceImages::OkButton));
    SetBitmap(IDCANCEL, ResourceImages::Bitmap(ResourceImages::CancelButton));
    SetBitmap(AddButton, ResourceImages::Bitmap(ResourceImages::AddButton));
    SetBitmap(DeleteButton, ResourceImages::Bitmap(ResourceImages::DeleteButton));

    const ReplaceListLoader::StoredTable table = ReplaceListLoader(file_).Read();
    if (table.needReplace)
        SetChecked(EnableCheck, true);
    for (size_t i = 0; i + 1 < table.pairs.size(); i += 2) {
        const QString item = ItemText(FromGb(table.pairs[i]), FromGb(table.pairs[i + 1]));
        if (!ListHasPrefix(item))
            AddItem(item);
    }
    return true;
}

bool CReplaceDlg::ListHasPrefix(const QString& text) const {
    auto* list = ControlAs<QListWidget>(PairList);
    if (!list)
        return false;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void CReplaceDlg::AddItem(const QString& text) {
    if (auto* list = ControlAs<QListWidget>(PairList))
        list->addItem(text);
}

void CReplaceDlg::OnAdd() {
    if (!IsChecked(EnableCheck)) {
        messages_.MessageBox(this, texts::ReplaceNotEnabled(), QString(), MB_OK);
        return;
    }
    const QString find = CDialog::ItemText(FindBox);
    if (find.isEmpty()) {
        messages_.MessageBox(this, texts::ReplaceFindEmpty(), QString(), MB_OK);
        return;
    }
    const QString item = ItemText(find, CDialog::ItemText(ReplacementBox));
    if (ListHasPrefix(item)) {
        messages_.MessageBox(this, texts::ReplaceAlreadyAdded(), QString(), MB_OK);
        return;
    }
    AddItem(item);
}

void CReplaceDlg::OnDelete() {
    auto* list = ControlAs<QListWidget>(PairList);
    if (!list)
        return;
    list->setFocus();
    const int row =
        list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    if (row < 0) {
        messages_.MessageBox(this, texts::ReplaceNothingSelected(), QString(), MB_OK);
        return;
    }
    delete list->takeItem(row);
    list->clearSelection();
    if (row < list->count()) {
        list->setCurrentRow(row);
    } else {
        list->setCurrentItem(nullptr);
    }
}

void CReplaceDlg::OnOK() {
    const char* section = ReplaceListLoader::Section;
    if (IsChecked(EnableCheck)) {
        int written = 0;
        if (auto* list = ControlAs<QListWidget>(PairList)) {
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->item(i)->text();
                const qsizetype at = item.indexOf(Arrow);
                if (at < 0)
                    continue;
                ++written;
                const std::string number = std::to_string(written);
                file_.WriteString(section, "S" + number, ToGb(item.left(at)));
                file_.WriteString(section, "D" + number, ToGb(item.mid(at + Arrow.size())));
            }
        }
        file_.WriteInt(section, "Count", written);
        file_.WriteInt(section, "NeedReplace", 1);
    } else {
        file_.WriteInt(section, "NeedReplace", 0);
    }
    EndDialog(IDOK);
}

} // namespace lumeqa::app
