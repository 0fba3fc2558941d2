#pragma once

#include <QValidator>

#include <cstddef>

namespace lumeqa::app {

// Keeps an edit box's text within a number of GB18030 bytes (the width of the settings field it
// fills, terminator excluded): an edit that would make the text longer is refused.
class GbByteLimit : public QValidator {
    Q_OBJECT

  public:
    GbByteLimit(size_t maximumBytes, QObject* parent);

    State validate(QString& input, int& position) const override;

  private:
    size_t maximumBytes_;
};

} // namespace lumeqa::app
