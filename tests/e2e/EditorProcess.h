#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lumeqa::e2e {

// Runs `condition` between rounds of the event loop until it holds or `timeoutMs` pass; the
// result is the last answer.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// The other program, with its text field: started, told what to do, and heard about every
// change of its text.
class EditorProcess {
  public:
    EditorProcess();
    ~EditorProcess();
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    // Starts it and waits until its window is shown.
    bool Start();
    // The field holds the text, all of it selected, with the focus.
    bool SetField(const QString& text);
    bool Select(int start, int count);
    // A screen point in a character of the field, `part` of its width from its left edge.
    std::optional<QPoint> CharacterPoint(int index, double part = 0.5);
    // Puts the text on the clipboard as the editor's own.
    bool PutOnClipboard(const QString& text);

    // Every text the field reported, in order, since the last SetField.
    QStringList Texts() const { return texts_; }
    QString Text() const { return texts_.isEmpty() ? field_ : texts_.back(); }
    // Waits for the field to report this text.
    bool WaitForText(const QString& text, int timeoutMs = 20000);
    // What the program wrote on its standard error (for failure messages).
    QString Errors() const { return errors_; }

  private:
    bool Command(const QString& line, const QString& answer, QString* reply = nullptr);
    void ReadLines();

    QProcess process_;
    QStringList lines_;
    QStringList texts_;
    QString field_;
    QString errors_;
    QByteArray pending_;
};

} // namespace lumeqa::e2e
