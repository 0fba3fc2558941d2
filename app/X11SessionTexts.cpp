#include "X11SessionTexts.h"

namespace lumeqa::app::texts {

QString CaptureNeedsX11() {
    return QString::fromUtf8(
        "屏幕抓词需要X11会话, 在Wayland下不能使用! 请在登录时选择X11(Xorg)会话."
        "\n\tTovrik");
}

QString ReplaceNeedsX11() {
    return QString::fromUtf8(
        "检测剪贴板并替换其他程序中所选的内容需要X11会话, 在Wayland下不能使用! "
        "请在登录时选择X11(Xorg)会话.\n\tTovrik");
}

} // namespace lumeqa::app::texts
