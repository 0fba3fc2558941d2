// The two-line layouts in the result box: every reading starts exactly over (or under) its
// character, at every font size.
#include "CResultEdit.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "Options.h"

#include <QTextBlock>
#include <QTextLayout>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;

namespace {

// Screen columns of a character of the result: one for ASCII and the pinyin letters, two for
// any other character.
int Columns(QChar c) {
    static const QString narrow = QString::fromUtf8("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜɡɑü");
    return c.unicode() < 0x80 || narrow.contains(c) ? 1 : 2;
}

// The x position, in the box, of the character at `index` of a block.
qreal XOf(const QTextBlock& block, int index) {
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(index);
    return line.cursorToX(index) + layout->position().x();
}

} // namespace

TEST_F(MainWindowTest, ReadingsStandOverTheirCharacters) {
    struct Case {
        int size;
        int layout;
        int readingLine; // the block holding the readings
    };
    const Case cases[] = {
        {20, ids::LayoutPinyinAbove, 0}, {20, ids::LayoutHanziAbove, 1},
        {16, ids::LayoutPinyinAbove, 0}, {24, ids::LayoutHanziAbove, 1},
        {15, ids::LayoutPinyinAbove, 0}, {33, ids::LayoutPinyinAbove, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " px, layout " + std::to_string(c.layout));
        WriteSettings("[Dialog]\nFontSize=" + std::to_string(c.size) + "\n");
        Open();
        // Tone marks, print forms and a lone syllable shorter than its character.
        SetInputUtf8("中国人民银行, 女绿 lv 格式");
        Click(c.layout);
        Click(ids::ToneDigits);
        const QTextDocument* doc = W().ResultBox()->document();
        ASSERT_GE(doc->blockCount(), 2);
        const QTextBlock readings = doc->findBlockByNumber(c.readingLine);
        const QTextBlock characters = doc->findBlockByNumber(1 - c.readingLine);
        const QString r = readings.text();
        const QString h = characters.text();
        int checked = 0;
        int hc = 0;
        for (int j = 0; j < h.size(); ++j) {
            if (Columns(h[j]) == 2) {
                // The reading whose first letter stands in the character's column.
                int rc = 0;
                int i = 0;
                while (i < r.size() && rc < hc)
                    rc += Columns(r[i++]);
                ASSERT_EQ(rc, hc) << "no reading starts at column " << hc;
                ASSERT_LT(i, r.size());
                EXPECT_NEAR(XOf(readings, i), XOf(characters, j), 0.01)
                    << "column " << hc << ": " << r.toStdString();
                ++checked;
            }
            hc += Columns(h[j]);
        }
        EXPECT_EQ(checked, 10);
        Close();
    }
}
