#include "KeyName.h"

namespace lumeqa::app {

QString KeyName(int code) {
    if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90))
        return QString(QChar(code));
    if (code >= 96 && code <= 105)
        return QString::fromUtf8("数字%1").arg(code - 96);
    if (code >= 112 && code <= 135)
        return QStringLiteral("F%1").arg(code - 111);
    const char* text = nullptr;
    switch (code) {
    case 27:
        text = "Esc";
        break;
    case 32:
        text = "空格";
        break;
    case 33:
        text = "PageUp";
        break;
    case 34:
        text = "PageDown";
        break;
    case 35:
        text = "End";
        break;
    case 36:
        text = "Home";
        break;
    case 37:
        text = "箭头左";
        break;
    case 38:
        text = "箭头上";
        break;
    case 39:
        text = "箭头右";
        break;
    case 40:
        text = "箭头下";
        break;
    case 45:
        text = "Insert";
        break;
    case 46:
        text = "Delete";
        break;
    case 106:
        text = "*";
        break;
    case 107:
        text = "+";
        break;
    case 108:
        text = "*";
        break;
    case 109:
        text = "-";
        break;
    case 110:
        text = ".";
        break;
    case 111:
        text = "/";
        break;
    case 144:
        text = "Num Lock";
        break;
    case 160:
        text = "L-Shift";
        break;
    case 161:
        text = "R-Shift";
        break;
    case 162:
        text = "L-Ctrl";
        break;
    case 163:
        text = "R-Ctrl";
        break;
    case 186:
        text = ";";
        break;
    case 187:
        text = "=";
        break;
    case 188:
        text = ",";
        break;
    case 189:
        text = "-";
        break;
    case 190:
        text = ".";
        break;
    case 191:
        text = "/";
        break;
    case 192:
        text = "`";
        break;
    case 219:
        text = "[";
        break;
    case 220:
        text = "\\";
        break;
    case 221:
        text = "]";
        break;
    case 222:
        text = "`";
        break;
    default:
        return QString();
    }
    return QString::fromUtf8(text);
}

} // namespace lumeqa::app
