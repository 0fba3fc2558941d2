#include "ControlsTestSupport.h"
#include "GbTextMap.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>

using namespace lumeqa;
using controls::GbTextMap;
using test::Gb;

namespace {

// The GB18030 form of a document text as the boxes give it: line breaks as CR LF,
// non-breaking spaces as spaces.
std::string Expected(const QString& docText) {
    QString s;
    for (QChar c : docText) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            s += QStringLiteral("\r\n");
        else if (c == QChar::Nbsp)
            s += u' ';
        else
            s += c;
    }
    return platform::Utf8ToGb18030(s.toUtf8().toStdString());
}

// The document's own characters, one per position.
QString DocText(const QTextDocument& doc) {
    QTextCursor all(const_cast<QTextDocument*>(&doc));
    all.select(QTextCursor::Document);
    return all.selectedText();
}

struct MapCase {
    const char* name;
    QString text; // as typed: '\n' starts a paragraph, U+2028 breaks a line within one
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(TextMapTest, BytePositionsAreOffsetsOfTheGbText) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(GetParam().text);
    GbTextMap map(doc);
    const QString raw = DocText(doc);
    ASSERT_EQ(map.DocLength(), raw.size());
    EXPECT_EQ(map.Text(), Expected(raw));
    EXPECT_EQ(map.ByteLength(), static_cast<int>(map.Text().size()));
    for (int pos = 0; pos <= raw.size(); ++pos) {
        if (pos < raw.size() && raw[pos].isLowSurrogate())
            continue;
        const int byte = static_cast<int>(Expected(raw.left(pos)).size());
        EXPECT_EQ(map.ByteOf(pos), byte) << "position " << pos;
        EXPECT_EQ(map.DocOf(byte), pos == raw.size() ? map.DocLength() : pos) << "byte " << byte;
    }
}

TEST_P(TextMapTest, ABytePositionInsideACharacterMeansItsStart) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(GetParam().text);
    GbTextMap map(doc);
    for (int byte = 0; byte < map.ByteLength(); ++byte) {
        const int pos = map.DocOf(byte);
        EXPECT_LE(map.ByteOf(pos), byte);
        const int next = map.ByteOf(pos + 1);
        const bool pair = pos + 1 < map.DocLength() && DocText(doc)[pos + 1].isLowSurrogate();
        EXPECT_GT(pair ? map.ByteOf(pos + 2) : next, byte) << "byte " << byte;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextMapTest,
    ::testing::Values(
        MapCase{"Empty", QString()}, MapCase{"Ascii", QStringLiteral("abc")},
        MapCase{"DoubleByte", QString::fromUtf8("中国")},
        MapCase{"FourByteOutsideBmp", QString::fromUtf8("a😀b")},
        MapCase{"FourByteInsideBmp", QString::fromUtf8("Āā")},
        MapCase{"Mixed", QString::fromUtf8("a中😀b\n好")},
        MapCase{"EmptyLines", QString::fromUtf8("\n\n中\n")},
        MapCase{"LineSeparator", QString::fromUtf8("上") + QChar(QChar::LineSeparator) + "x"},
        MapCase{"NonBreakingSpace", QString::fromUtf8("a") + QChar(QChar::Nbsp) + "b"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(TextMap, PositionsOutsideTheTextAreClamped) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(QString::fromUtf8("中a"));
    GbTextMap map(doc);
    EXPECT_EQ(map.ByteOf(-5), 0);
    EXPECT_EQ(map.ByteOf(99), 3);
    EXPECT_EQ(map.DocOf(-1), 2);
    EXPECT_EQ(map.DocOf(3), 2);
    EXPECT_EQ(map.DocOf(1000), 2);
    EXPECT_EQ(map.Text(), Gb("中a"));
}

} // namespace
