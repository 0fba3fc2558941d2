// The clipboard watch (check box 1035): text another program puts on the clipboard becomes the
// input and is converted.
#include "ControlIds.h"
#include "DesktopFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumeqa::e2e {
namespace {

namespace ids = app::ids;

class ClipboardWatchTest : public DesktopTest {};

TEST_F(ClipboardWatchTest, TextFromAnotherProgramIsConverted) {
    OpenOnDesktop();
    TurnOn(ids::ClipboardWatch);
    ASSERT_TRUE(editor.PutOnClipboard(QString::fromUtf8("中国人")));

    ASSERT_TRUE(WaitUntil([&] { return InputUtf8() == "中国人"; })) << InputUtf8();
    const std::string converted = Converted("中国人").toStdString();
    EXPECT_TRUE(WaitUntil([&] { return ResultUtf8() == converted; }))
        << ResultUtf8() << " / " << converted;
    // No hotkey was pressed: nothing goes back into the editor.
    EXPECT_TRUE(editor.Texts().isEmpty());
}

TEST_F(ClipboardWatchTest, EachNewTextIsConvertedAndNothingAfterTheWatchEnds) {
    OpenOnDesktop();
    TurnOn(ids::ClipboardWatch);
    ASSERT_TRUE(editor.PutOnClipboard(QString::fromUtf8("人民")));
    ASSERT_TRUE(WaitUntil([&] { return InputUtf8() == "人民"; })) << InputUtf8();
    ASSERT_TRUE(editor.PutOnClipboard(QString::fromUtf8("银行")));
    ASSERT_TRUE(WaitUntil([&] { return InputUtf8() == "银行"; })) << InputUtf8();

    Click(ids::ClipboardWatch);
    ASSERT_FALSE(Button(ids::ClipboardWatch)->isChecked());
    ASSERT_TRUE(editor.PutOnClipboard(QString::fromUtf8("中国")));
    // The clipboard holds the new text (the program sees it), but the input stays.
    ASSERT_TRUE(WaitUntil(
        [] { return QGuiApplication::clipboard()->text() == QString::fromUtf8("中国"); }));
    EXPECT_EQ(InputUtf8(), "银行");
}

} // namespace
} // namespace lumeqa::e2e
