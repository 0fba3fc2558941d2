#include "PlainTextGb.h"

#include "TextCodec.h"

namespace lumeqa::controls {

QString PlainTextFromGb(const std::string& gb) {
    QString text = QString::fromStdString(platform::Gb18030ToUtf8(gb));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace lumeqa::controls
