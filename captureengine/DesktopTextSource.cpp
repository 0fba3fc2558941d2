#include "DesktopTextSource.h"

#include "TextAround.h"
#include "TextCapture.h"
#include "TextCodec.h"

#include <QString>

namespace lumeqa::captureengine {

std::string DesktopTextSource::TextAt(int x, int y) {
    if (accessible_.Ready()) {
        if (auto found = accessible_.TextAt(x, y, x11_.PointerProcess())) {
            std::u32string run = TextAround::Pick(found->text, found->offset);
            return platform::Utf8ToGb18030(QString::fromStdU32String(run).toStdString());
        }
    }
    return SelectionText(x11_.PrimarySelection(SelectionTimeoutMs));
}

std::string DesktopTextSource::SelectionText(const std::string& utf8) {
    const std::string gb = platform::Utf8ToGb18030(QString::fromUtf8(utf8).trimmed().toStdString());
    return std::string(TextCapture::CutAtCharacter(gb, TextAround::MaxBytes));
}

} // namespace lumeqa::captureengine
