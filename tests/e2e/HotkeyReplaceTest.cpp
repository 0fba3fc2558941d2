// The replacement hotkeys over another program's text field: Ctrl+0 replaces its selection by
// the conversion, Ctrl+8 only fetches it; over the program's own window nothing happens.
#include "ControlIds.h"
#include "DesktopFixture.h"

#include "CInputEdit.h"

#include <string>
#include <vector>

namespace lumeqa::e2e {
namespace {

namespace ids = app::ids;

class HotkeyReplaceTest : public DesktopTest {};

TEST_F(HotkeyReplaceTest, CtrlZeroReplacesTheSelectionByItsConversion) {
    OpenOnDesktop();
    TurnOn(ids::ClipboardWatch);
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("中国人民")));
    PointAtEditor(1);

    input.Chord({"Control_L", "0"});

    const QString converted = Converted("中国人民");
    ASSERT_FALSE(converted.isEmpty());
    EXPECT_TRUE(editor.WaitForText(converted))
        << "editor: " << editor.Text().toStdString() << "; want " << converted.toStdString();
    // The copied selection came in as the input text.
    EXPECT_EQ(InputUtf8(), "中国人民");
    // The field changed once: the selection was replaced, nothing else was typed into it.
    EXPECT_EQ(editor.Texts(), QStringList{converted});
}

TEST_F(HotkeyReplaceTest, OnlyPartOfTheFieldSelected) {
    OpenOnDesktop();
    TurnOn(ids::ClipboardWatch);
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("可以中国人民")));
    ASSERT_TRUE(editor.Select(2, 2)); // 中国
    PointAtEditor(3);

    input.Chord({"Control_L", "0"});

    const QString want = QString::fromUtf8("可以") + Converted("中国") + QString::fromUtf8("人民");
    EXPECT_TRUE(editor.WaitForText(want))
        << "editor: " << editor.Text().toStdString() << "; want " << want.toStdString();
    EXPECT_EQ(InputUtf8(), "中国");
}

TEST_F(HotkeyReplaceTest, CtrlEightOnlyFetchesAndTheNextCopyIsPastedBack) {
    OpenOnDesktop();
    TurnOn(ids::ClipboardWatch);
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("中国人民")));
    PointAtEditor(1);

    input.Chord({"Control_L", "8"});

    ASSERT_TRUE(WaitUntil([&] { return InputUtf8() == "中国人民"; }))
        << "input box: " << InputUtf8();
    // Fetched only: the field keeps its text; the window recorded it for the next change.
    // The next text put on the clipboard (by any program) is converted and pasted into it,
    // which shows that nothing was pasted before.
    ASSERT_TRUE(editor.PutOnClipboard(QString::fromUtf8("人民")));
    const QString converted = Converted("人民");
    EXPECT_TRUE(editor.WaitForText(converted))
        << "editor: " << editor.Text().toStdString() << "; want " << converted.toStdString();
    EXPECT_EQ(editor.Texts(), QStringList{converted});
    EXPECT_EQ(InputUtf8(), "人民");
}

TEST_F(HotkeyReplaceTest, OverTheProgramsOwnWindowNothingChanges) {
    OpenOnDesktop();
    TurnOn(ids::ClipboardWatch);
    SetInputUtf8("可以");
    window->InputBox()->selectAll();
    ASSERT_TRUE(editor.SetField(QString::fromUtf8("中国人民")));
    // Every text the input box shows from now on.
    std::vector<std::string> inputs;
    QObject listening; // ends the recording with the test
    QObject::connect(window->InputBox(), &QTextEdit::textChanged, &listening, [&] {
        const std::string text = InputUtf8();
        if (inputs.empty() || inputs.back() != text)
            inputs.push_back(text);
    });
    PointAtInputBox();

    input.Chord({"Control_L", "0"});

    // Then the fetching hotkey over the editor, and a text put on the clipboard, which is
    // pasted into the editor the second hotkey recorded. The hook reports keys in order, so by
    // then the first hotkey was handled: it copied nothing from either window and pasted
    // nothing anywhere.
    PointAtEditor(1);
    input.Chord({"Control_L", "8"});
    ASSERT_TRUE(WaitUntil([&] { return InputUtf8() == "中国人民"; })) << InputUtf8();
    ASSERT_TRUE(editor.PutOnClipboard(QString::fromUtf8("人民")));
    const QString converted = Converted("人民");
    EXPECT_TRUE(editor.WaitForText(converted))
        << "editor: " << editor.Text().toStdString() << "; want " << converted.toStdString();
    EXPECT_EQ(editor.Texts(), QStringList{converted});
    EXPECT_EQ(inputs, (std::vector<std::string>{"中国人民", "人民"}));
}

} // namespace
} // namespace lumeqa::e2e
