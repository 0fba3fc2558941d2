#include "CEditPinyinDlg.h"

#include "FontFaces.h"
#include "ReadingParts.h"
#include "TextCodec.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace lumeqa::exports {

using namespace lumeqa::platform;

namespace {

constexpr int OkBitmap = 135;
constexpr int CancelBitmap = 141;
constexpr int NormalWeight = 400;

QPixmap Bitmap(int number) {
    return QPixmap(QStringLiteral(":/images/%1.png").arg(number));
}

QString TextOf(const std::string& gb) {
    return QString::fromUtf8(Gb18030ToUtf8(gb));
}

void Fill(QListWidget* list, const std::vector<std::string>& items) {
    if (!list)
        return;
    list->clear();
    for (const std::string& item : items)
        list->addItem(QString::fromStdString(item));
}

} // namespace

CEditPinyinDlg::CEditPinyinDlg(std::string character, std::string reading, int fontSize,
                               QWidget* parent)
    : CDialog(TemplateId, parent), character_(std::move(character)), reading_(std::move(reading)),
      fontSize_(fontSize) {}

bool CEditPinyinDlg::OnInitDialog() {
    SetBitmap(IDOK, Bitmap(OkBitmap));
    SetBitmap(IDCANCEL, Bitmap(CancelBitmap));
    font_ = FontFaces::PixelFont(QString::fromUtf8("宋体"), fontSize_, NormalWeight);
    for (int id : {CharacterBox, InitialBox, FinalBox, ToneBox})
        if (QWidget* w = Control(id))
            w->setFont(font_);
    if (auto* box = ControlAs<QTextEdit>(CharacterBox)) {
        box->clear();
        QTextCharFormat red;
        red.setForeground(QColor(255, 0, 0));
        red.setFont(font_);
        QTextCursor c(box->document());
        c.insertText(TextOf(character_), red);
    }
    Fill(ControlAs<QListWidget>(InitialsList), ReadingParts::Initials());
    Fill(ControlAs<QListWidget>(FinalsList), ReadingParts::Finals());
    Fill(ControlAs<QListWidget>(TonesList), ReadingParts::Tones());
    for (int id : {InitialsList, FinalsList, TonesList})
        ShowControl(id, false);

    const ReadingParts parts = ReadingParts::Split(reading_);
    SetItemText(InitialBox, QString::fromStdString(parts.initial));
    SetItemText(FinalBox, QString::fromStdString(parts.final));
    SetItemText(ToneBox, QString::fromStdString(parts.tone));
    for (int id : {InitialBox, FinalBox, ToneBox}) {
        if (QWidget* w = Control(id)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    setMouseTracking(true);
    initialRect_ = Control(InitialBox) ? Control(InitialBox)->geometry() : QRect();
    finalRect_ = Control(FinalBox) ? Control(FinalBox)->geometry() : QRect();
    toneRect_ = Control(ToneBox) ? Control(ToneBox)->geometry() : QRect();

    if (auto* tones = ControlAs<QListWidget>(TonesList)) {
        connect(tones, &QListWidget::currentRowChanged, this, [this, tones](int row) {
            if (row < 0)
                return;
            SetItemText(ToneBox, tones->item(row)->text());
            ShowControl(TonesList, false);
        });
    }
    for (const std::pair<int, int>& ids :
         {std::pair{FinalsList, FinalBox}, std::pair{InitialsList, InitialBox}}) {
        const int listId = ids.first;
        const int boxId = ids.second;
        if (auto* list = ControlAs<QListWidget>(listId)) {
            connect(list, &QListWidget::itemClicked, this,
                    [this, listId, boxId](QListWidgetItem* item) {
                        if (!item)
                            return;
                        SetItemText(boxId, item->text());
                        ShowControl(listId, false);
                    });
        }
    }
    return true;
}

void CEditPinyinDlg::ShowList(int id, const QRect& below, int left, int right, int height) {
    for (int other : {InitialsList, FinalsList, TonesList})
        if (other != id)
            ShowControl(other, false);
    if (QWidget* list = Control(id)) {
        list->setGeometry(left, below.bottom() + 1, right - left + 1, height);
        list->show();
        list->raise();
    }
}

void CEditPinyinDlg::MouseAt(QPoint p) {
    if (initialRect_.contains(p)) {
        ShowList(InitialsList, initialRect_, initialRect_.left(), toneRect_.right(), ListHeight);
    } else if (finalRect_.contains(p)) {
        const QWidget* frame = Control(Frame);
        const QRect f = frame ? frame->geometry() : finalRect_;
        ShowList(FinalsList, finalRect_, f.left(), f.right(), ListHeight);
    } else if (toneRect_.contains(p)) {
        const auto* tones = ControlAs<QListWidget>(TonesList);
        const int count = tones ? tones->count() : 0;
        ShowList(TonesList, toneRect_, toneRect_.left(), toneRect_.right(), ToneItemHeight * count);
    }
}

bool CEditPinyinDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            const auto* move = static_cast<QMouseEvent*>(event);
            MouseAt(w->mapToParent(move->position().toPoint()));
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CEditPinyinDlg::mouseMoveEvent(QMouseEvent* event) {
    const QWidget* box = Control(InitialBox);
    const QWidget* boxes = box ? box->parentWidget() : nullptr;
    const QPoint p = event->position().toPoint();
    MouseAt(boxes && boxes != this ? boxes->mapFrom(this, p) : p);
    CDialog::mouseMoveEvent(event);
}

void CEditPinyinDlg::OnOK() {
    reading_ = (ItemText(InitialBox) + ItemText(FinalBox) + ItemText(ToneBox)).toStdString();
    EndDialog(IDOK);
}

} // namespace lumeqa::exports
