#include "GbByteLimit.h"

#include "TextCodec.h"

namespace lumeqa::app {

GbByteLimit::GbByteLimit(size_t maximumBytes, QObject* parent)
    : QValidator(parent), maximumBytes_(maximumBytes) {}

QValidator::State GbByteLimit::validate(QString& input, int&) const {
    const size_t bytes = platform::Utf8ToGb18030(input.toStdString()).size();
    return bytes <= maximumBytes_ ? Acceptable : Invalid;
}

} // namespace lumeqa::app
