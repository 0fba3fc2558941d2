#include "EditorProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace lumeqa::e2e {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

EditorProcess::EditorProcess() {
    process_.setProgram(QStringLiteral(LUMEQA_E2E_EDITOR));
    // The hotkey takes it for a text window by its class.
    process_.setArguments({QStringLiteral("-name"), QStringLiteral("Edit")});
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { ReadLines(); });
    QObject::connect(&process_, &QProcess::readyReadStandardError,
                     [this] { errors_ += QString::fromUtf8(process_.readAllStandardError()); });
}

EditorProcess::~EditorProcess() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.write("quit\n");
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void EditorProcess::ReadLines() {
    pending_ += process_.readAllStandardOutput();
    qsizetype end;
    while ((end = pending_.indexOf('\n')) >= 0) {
        QString line = QString::fromUtf8(pending_.left(end));
        pending_.remove(0, end + 1);
        line.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        if (line.startsWith(QStringLiteral("text ")))
            texts_.push_back(line.mid(5));
        else if (line == QStringLiteral("text"))
            texts_.push_back(QString());
        else
            lines_.push_back(line);
    }
}

bool EditorProcess::Start() {
    process_.start();
    if (!process_.waitForStarted(10000))
        return false;
    return WaitUntil([this] { return lines_.contains(QStringLiteral("ready")); });
}

bool EditorProcess::Command(const QString& line, const QString& answer, QString* reply) {
    lines_.clear();
    QByteArray bytes = line.toUtf8();
    bytes.replace("\n", "\\n");
    process_.write(bytes + '\n');
    const bool answered = WaitUntil([&] {
        for (const QString& l : lines_) {
            if (l == answer || l.startsWith(answer + QLatin1Char(' ')))
                return true;
        }
        return false;
    });
    if (answered && reply) {
        for (const QString& l : lines_) {
            if (l == answer || l.startsWith(answer + QLatin1Char(' ')))
                *reply = l;
        }
    }
    return answered;
}

bool EditorProcess::SetField(const QString& text) {
    const bool done = Command(QStringLiteral("field ") + text, QStringLiteral("field"));
    texts_.clear();
    field_ = text;
    return done;
}

bool EditorProcess::Select(int start, int count) {
    return Command(QStringLiteral("select %1 %2").arg(start).arg(count), QStringLiteral("select"));
}

std::optional<QPoint> EditorProcess::CharacterPoint(int index, double part) {
    QString reply;
    if (!Command(QStringLiteral("point %1 %2").arg(index).arg(part), QStringLiteral("point"),
                 &reply))
        return std::nullopt;
    const QStringList parts = reply.split(QLatin1Char(' '));
    if (parts.size() != 3)
        return std::nullopt;
    return QPoint(parts[1].toInt(), parts[2].toInt());
}

bool EditorProcess::PutOnClipboard(const QString& text) {
    return Command(QStringLiteral("clipboard ") + text, QStringLiteral("clipboard"));
}

bool EditorProcess::WaitForText(const QString& text, int timeoutMs) {
    return WaitUntil([&] { return Text() == text; }, timeoutMs);
}

} // namespace lumeqa::e2e
