#include "BstrText.h"
#include "DocxProbe.h"
#include "DocxWriter.h"
#include "WordDocument.h"

#include <gtest/gtest.h>

namespace lumeqa::platform {
namespace {

using Kind = StoryElement::Kind;

// The document as text: characters as they are, [ ] around a field, | a paragraph mark,
// / a line break, {base:reading} a ruby.
std::string Picture(const WordDocument& d) {
    std::string out;
    for (const StoryElement& e : d.Elements()) {
        switch (e.kind) {
        case Kind::Char:
            out += CodePointsToUtf8(std::u32string(1, e.ch));
            break;
        case Kind::LineBreak:
            out += '/';
            break;
        case Kind::ParagraphMark:
            out += '|';
            break;
        case Kind::FieldBegin:
            out += '[';
            break;
        case Kind::FieldEnd:
            out += ']';
            break;
        case Kind::Ruby:
            out += "{" + e.ruby->base + ":" + e.ruby->annotation + "}";
            break;
        }
    }
    return out;
}

TEST(OfficeDocumentModel, EmptyFieldTakesItsCodeTypedBetweenItsSpaces) {
    WordDocument d;
    d.TypeText(U"a");
    const std::uint32_t field = d.AddField(d.SelectionStart(), d.SelectionEnd(), std::nullopt);
    EXPECT_EQ(Picture(d), "a[  ]|");
    d.Delete(1);
    d.TypeBackspace();
    d.TypeText(U"EQ x");
    EXPECT_EQ(Picture(d), "a[EQ x]|");
    d.EndKey(WordDocument::Unit::Line, false);
    d.TypeText(U"b");
    EXPECT_EQ(Picture(d), "a[EQ x]b|");
    const auto span = d.FieldCodeSpan(field);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, 2u);
    EXPECT_EQ(span->end, 6u);
}

TEST(OfficeDocumentModel, EditsKeepFieldMarksInPairsAndTheLastParagraphMark) {
    struct Case {
        const char* name;
        void (*edit)(WordDocument&);
        const char* expected;
    } cases[] = {
        {"backspace stops at a field's end",
         [](WordDocument& d) {
             d.EndKey(WordDocument::Unit::Story, false);
             d.TypeBackspace();
             d.TypeBackspace();
             d.TypeBackspace();
         },
         "x[ab]|"},
        {"delete stops at a field's start",
         [](WordDocument& d) {
             d.HomeKey(WordDocument::Unit::Story, false);
             d.Delete(5);
         },
         "[ab]yz|"},
        {"a span over half a field keeps its marks",
         [](WordDocument& d) {
             d.Select(0, 3); // x [ a
             d.TypeText(U"Q");
         },
         "Q[b]yz|"},
        {"the whole story goes with its fields, not its last mark",
         [](WordDocument& d) {
             d.WholeStory();
             d.TypeText(U"new");
         },
         "new|"},
        {"delete never takes the last mark",
         [](WordDocument& d) {
             d.EndKey(WordDocument::Unit::Story, false);
             d.Delete(3);
         },
         "x[ab]yz|"},
    };
    for (const Case& c : cases) {
        WordDocument d;
        d.TypeText(U"x");
        d.AddField(1, 1, std::u32string(U"ab"));
        d.TypeText(U"yz");
        ASSERT_EQ(Picture(d), "x[ab]yz|");
        c.edit(d);
        EXPECT_EQ(Picture(d), c.expected) << c.name;
    }
}

TEST(OfficeDocumentModel, LinesEndAtBreaksAndParagraphMarks) {
    WordDocument d;
    d.TypeText(U"ab\vcd\ref");
    EXPECT_EQ(Picture(d), "ab/cd|ef|");
    d.Select(4, 4); // in "cd"
    d.EndKey(WordDocument::Unit::Line, false);
    EXPECT_EQ(d.SelectionStart(), 5u);
    d.HomeKey(WordDocument::Unit::Line, true);
    EXPECT_EQ(d.SelectionStart(), 3u);
    EXPECT_EQ(d.SelectionEnd(), 5u);
}

TEST(OfficeDocumentModel, FontOnCollapsedSelectionGoesToWhatIsTypedNextAndTheEmptyParagraph) {
    WordDocument d;
    d.ApplyFont(std::string("F"), 12.0f);
    EXPECT_EQ(d.Elements().back().format.font, "F");
    d.TypeText(U"a");
    EXPECT_EQ(d.Elements()[0].format, (CharFormat{"F", 12.0f, std::nullopt}));
    // Text put through a range at the start takes the empty paragraph's look as well.
    WordDocument e;
    e.ApplyFont(std::string("G"), std::nullopt);
    e.Replace(0, 0, e.TextElements(U"b", e.InsertionFormat(0, 0, false)));
    EXPECT_EQ(e.Elements()[0].format.font, "G");
}

TEST(OfficeDocumentModel, TrackedSpansFollowEditsBeforeThem) {
    WordDocument d;
    d.TypeText(U"abcdef");
    auto span = d.Track(3, 5);
    d.Replace(0, 1, d.TextElements(U"XYZ", CharFormat{}));
    EXPECT_EQ(span->start, 5u);
    EXPECT_EQ(span->end, 7u);
    d.Replace(6, 8, {});
    EXPECT_EQ(span->start, 5u);
    EXPECT_EQ(span->end, 6u);
}

TEST(OfficeDocumentModel, FieldsOfASelectionAreThoseStartingInItOrAroundTheCaret) {
    WordDocument d;
    d.TypeText(U"a");
    const std::uint32_t first = d.AddField(1, 1, std::u32string(U"x"));
    d.TypeText(U"b");
    const std::uint32_t second = d.AddField(d.SelectionStart(), d.SelectionStart(), std::nullopt);
    EXPECT_EQ(d.FieldsIn(d.SelectionStart(), d.SelectionEnd()), std::vector<std::uint32_t>{second});
    EXPECT_EQ(d.FieldsIn(0, d.Elements().size()), (std::vector<std::uint32_t>{first, second}));
    EXPECT_TRUE(d.ShowsCodes(second));
    EXPECT_FALSE(d.ShowsCodes(first));
    d.ToggleShowCodes(d.AllFields());
    EXPECT_FALSE(d.ShowsCodes(second));
}

TEST(OfficeDocx, RunsCarryFontsSizesAndColoursAndXmlSpecialsSurvive) {
    WordDocument d;
    d.ApplyFont(std::string("Face & <Co>"), 10.5f);
    d.TypeText(U"a<&>\"b\tc");
    d.TypeParagraph();
    const test::DocxProbe probe = test::DocxProbe::FromXml(DocxWriter::DocumentXml(d.Elements()));
    ASSERT_TRUE(probe.Ok());
    EXPECT_EQ(probe.Count("//w:p"), 2);
    EXPECT_EQ(probe.Value("string(//w:r[1]/w:rPr/w:rFonts/@w:eastAsia)"), "Face & <Co>");
    EXPECT_EQ(probe.Value("string(//w:r[1]/w:rPr/w:rFonts/@w:ascii)"), "Face & <Co>");
    EXPECT_EQ(probe.Value("string(//w:r[1]/w:rPr/w:sz/@w:val)"), "21");
    EXPECT_EQ(probe.Value("string(//w:r[1]/w:rPr/w:szCs/@w:val)"), "21");
    EXPECT_EQ(probe.Strings("//w:t"), (std::vector<std::string>{"a<&>\"b", "c"}));
    EXPECT_EQ(probe.Count("//w:r[1]/w:tab"), 1);
}

TEST(OfficeDocx, ControlCharactersBecomeReplacementsSoTheXmlStaysValid) {
    WordDocument d;
    d.TypeText(std::u32string(U"a") + char32_t{1} + U"b");
    const test::DocxProbe probe = test::DocxProbe::FromXml(DocxWriter::DocumentXml(d.Elements()));
    ASSERT_TRUE(probe.Ok());
    EXPECT_EQ(probe.Value("string(//w:t)"), "a\xEF\xBF\xBD"
                                            "b");
}

TEST(OfficeDocx, WriteReportsAFolderThatIsNotThere) {
    WordDocument d;
    std::string error;
    EXPECT_FALSE(DocxWriter::Write("/nonexistent-folder-of-lumeqa/x.docx", d.Elements(), error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace lumeqa::platform
