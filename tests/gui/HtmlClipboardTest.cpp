// The HTML clipboard writer on the system clipboard (Qt's offscreen one): the item's HTML
// document as text/html and the whole "HTML Format" buffer beside it; and the main window's
// choice between the writer of its context and its own.
#include "HtmlClipboard.h"
#include "ClipboardHtmlWriter.h"
#include "HtmlClipboardBuffer.h"
#include "MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace lumeqa;
using namespace lumeqa::test;
using lumeqa::exports::HtmlClipboardBuffer;

namespace {

class RecordingClipboard : public exports::HtmlClipboardWriter {
  public:
    void Write(const std::string& fragment, const std::string& style) override {
        writes.emplace_back(fragment, style);
    }
    std::vector<std::pair<std::string, std::string>> writes;
};

std::string MimeBytes(const QMimeData* data, const QString& type) {
    const QByteArray bytes = data->data(type);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

TEST(ClipboardHtmlWriter, PutsTheItemOnTheClipboardInUtf8) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    exports::ClipboardHtmlWriter writer;
    const std::string fragment = G("<p class=\"wenlix\">\n<ruby><rb>中</rb></ruby>\n");
    const std::string style = G("<style>\n.wenlix {font-family:宋体;}\n</style>\n");
    writer.Write(fragment, style);

    const auto expected = HtmlClipboardBuffer::Build(U(style), U(fragment));
    ASSERT_TRUE(expected);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(MimeBytes(data, QStringLiteral("text/html")), std::string(expected->Html()));
    EXPECT_EQ(MimeBytes(data, QString::fromLatin1(platform::HtmlClipboard::HtmlFormatMimeType)),
              expected->Bytes());
    EXPECT_EQ(platform::HtmlClipboard::FormatBuffer(), expected->Bytes());
    // The previous text is gone: the item is all the clipboard holds.
    EXPECT_FALSE(data->hasText());
    EXPECT_NE(MimeBytes(data, QStringLiteral("text/html")).find(U(G("宋体"))), std::string::npos);
}

TEST_F(MainWindowTest, TheHtmlClipboardIsTheContextsElseTheSystems) {
    RecordingClipboard recorder;
    doubles.htmlClipboard = &recorder;
    Open();
    W().HtmlClipboard().Write("f", "s");
    EXPECT_EQ(recorder.writes.size(), 1u);
    Close();

    doubles.htmlClipboard = nullptr;
    Open();
    W().HtmlClipboard().Write("<p>f", "<style></style>");
    EXPECT_EQ(recorder.writes.size(), 1u);
    const std::string buffer = platform::HtmlClipboard::FormatBuffer();
    EXPECT_EQ(buffer, HtmlClipboardBuffer::Build("<style></style>", "<p>f")->Bytes());
}
