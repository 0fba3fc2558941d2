// The other program of the end-to-end tests: one window with a text field, driven through its
// standard input, one command a line:
//   field TEXT          the field holds TEXT, all of it selected, and has the focus
//   select START COUNT  selects COUNT characters from START
//   point INDEX [PART]  answers "point X Y": the screen point in that character, PART of its
//                       width from its left edge (0.5 when not given)
//   clipboard TEXT      puts TEXT on the clipboard as this program's own; answers "clipboard"
//   quit
// Every change of the field's text is reported on standard output as "text TEXT"; "ready" is
// written once the window is shown. Texts are UTF-8; "\n" in them stands for a line feed.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString& line) {
    QByteArray bytes = line.toUtf8();
    bytes.replace("\n", "\\n");
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The text field, with the place of its cursor in view.
class Field : public QLineEdit {
  public:
    using QLineEdit::cursorRect;
    using QLineEdit::QLineEdit;
};

QString Unescape(QString text) {
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// The screen point in the middle of character `index` of the field.
QPoint CharacterPoint(Field& field, int index, double part) {
    const int start = field.selectionStart();
    const int length = static_cast<int>(field.selectedText().size());
    const int cursor = field.cursorPosition();
    field.setCursorPosition(index);
    const QRect before = field.cursorRect();
    field.setCursorPosition(index + 1);
    const QRect after = field.cursorRect();
    if (start >= 0)
        field.setSelection(start, length);
    else
        field.setCursorPosition(cursor);
    const int left = before.center().x();
    const int right = after.center().x();
    const QPoint local(left + static_cast<int>((right - left) * part), before.center().y());
    return field.mapToGlobal(local);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lumeqa end-to-end editor"));
    auto* layout = new QVBoxLayout(&window);
    auto* field = new Field(&window);
    QFont font = field->font();
    font.setPixelSize(24);
    field->setFont(font);
    field->setMinimumWidth(600);
    layout->addWidget(field);
    window.move(40, 700);
    window.show();

    QObject::connect(field, &QLineEdit::textChanged,
                     [](const QString& text) { Say(QStringLiteral("text ") + text); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(chunk, static_cast<qsizetype>(n));
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QString command = line.section(QLatin1Char(' '), 0, 0);
            const QString rest = line.section(QLatin1Char(' '), 1);
            if (command == QLatin1String("field")) {
                field->setText(Unescape(rest));
                field->selectAll();
                window.activateWindow();
                field->setFocus();
                Say(QStringLiteral("field"));
            } else if (command == QLatin1String("select")) {
                field->setSelection(rest.section(QLatin1Char(' '), 0, 0).toInt(),
                                    rest.section(QLatin1Char(' '), 1, 1).toInt());
                Say(QStringLiteral("select"));
            } else if (command == QLatin1String("point")) {
                const QString part = rest.section(QLatin1Char(' '), 1, 1);
                const QPoint p =
                    CharacterPoint(*field, rest.section(QLatin1Char(' '), 0, 0).toInt(),
                                   part.isEmpty() ? 0.5 : part.toDouble());
                Say(QStringLiteral("point %1 %2").arg(p.x()).arg(p.y()));
            } else if (command == QLatin1String("clipboard")) {
                QApplication::clipboard()->setText(Unescape(rest));
                Say(QStringLiteral("clipboard"));
            } else if (command == QLatin1String("quit")) {
                QApplication::quit();
            }
        }
    });
    // Ready once the window is on the screen.
    QTimer shown;
    QObject::connect(&shown, &QTimer::timeout, [&] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            shown.stop();
            Say(QStringLiteral("ready"));
        }
    });
    shown.start(20);
    return QApplication::exec();
}
