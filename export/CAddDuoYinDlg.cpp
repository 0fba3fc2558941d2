#include "CAddDuoYinDlg.h"

#include "DataFileAccess.h"
#include "Engine.h"
#include "MessageBoxService.h"
#include "MessageMap.h"
#include "PhraseAdder.h"
#include "TextCodec.h"

#include <QFile>
#include <QPixmap>

#include <cstring>

namespace lumeqa::exports {

using namespace lumeqa::platform;

namespace {

QPixmap Bitmap(int number) {
    return QPixmap(QStringLiteral(":/images/%1.png").arg(number));
}

std::string GbOf(const QString& text) {
    return Utf8ToGb18030(text.toUtf8().toStdString());
}

QString TextOf(const std::string& gb) {
    return QString::fromUtf8(Gb18030ToUtf8(gb));
}

constexpr int OkBitmap = 135;
constexpr int CancelBitmap = 141;
constexpr int AddBitmap = 146;

} // namespace

CAddDuoYinDlg::CAddDuoYinDlg(Engine& engine, MessageBoxService& boxes, QWidget* parent)
    : CDialog(TemplateId, parent), engine_(engine), boxes_(boxes) {}

bool CAddDuoYinDlg::OnInitDialog() {
    SetBitmap(IDOK, Bitmap(OkBitmap));
    SetBitmap(IDCANCEL, Bitmap(CancelBitmap));
    SetBitmap(AddButton, Bitmap(AddBitmap));
    return true;
}

bool CAddDuoYinDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const MessageMap<CAddDuoYinDlg> map{
        OnCommand(AddButton, &CAddDuoYinDlg::OnAdd),
    };
    return map.Dispatch(*this, message, wParam, lParam, result);
}

void CAddDuoYinDlg::OnAdd() {
    const std::string character = GbOf(ItemText(CharacterEdit));
    const std::string reading = GbOf(ItemText(ReadingEdit));
    const std::string phrases = GbOf(ItemText(PhrasesEdit));
    SetItemText(StatusLine, QString());
    const PhraseAdder::Result r =
        PhraseAdder(engine_.MutableStores().PhraseMap).Add(character, reading, phrases);
    if (r.characterCut)
        SetItemText(CharacterEdit, TextOf(r.character));
    for (const std::string& message : r.messages)
        boxes_.MessageBox(this, TextOf(message), QString(), MB_OK);
    SetItemText(StatusLine, TextOf(r.status));
    if (r.phrasesTaken)
        SetItemText(PhrasesEdit, QString());
}

bool CAddDuoYinDlg::SaveTable(const std::string& workingDirectory) {
    const std::string path =
        JoinDataPath(workingDirectory, std::string("dat\\") + engine_.PhraseTableFile());
    const QString shown = QFile::decodeName(QByteArray::fromStdString(path));
    QString problem;
    // A table that did not load is not in the phrase map: writing the map would replace the
    // file with less than it holds.
    const DataFileStatus* loaded = engine_.Loader().FileStatus(engine_.PhraseTableFile());
    if (loaded && loaded->path == path && loaded->Failed()) {
        if (loaded->state == DataFileStatus::State::Damaged)
            problem = QString::fromUtf8("文件 %1 已损坏, 没有加载, 新加的词组没有保存!\n\t--Tovrik")
                          .arg(shown);
        else
            problem = QString::fromUtf8("无法读取文件 %1 (%2), 新加的词组没有保存!\n\t--Tovrik")
                          .arg(shown, QString::fromLocal8Bit(std::strerror(loaded->error)));
    } else {
        const FileReplaceResult written = WriteScrambledFile(
            engine_.Files(), PhraseAdder::TableText(engine_.Stores().PhraseMap), path);
        if (written.Ok())
            return true;
        if (written.status == FileReplaceResult::Status::ReadOnly)
            problem =
                QString::fromUtf8("文件 %1 是只读的, 新加的词组没有保存!\n\t--Tovrik").arg(shown);
        else
            problem =
                QString::fromUtf8("无法写入文件 %1, 新加的词组没有保存!\n\t--Tovrik").arg(shown);
    }
    boxes_.MessageBox(parentWidget(), problem, QString(), MB_OK);
    return false;
}

} // namespace lumeqa::exports
