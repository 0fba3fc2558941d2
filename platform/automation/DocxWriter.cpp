#include "DocxWriter.h"

#include "BstrText.h"

#include <libxml/xmlwriter.h>
#include <zip.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace lumeqa::platform {

namespace {

using Kind = StoryElement::Kind;

constexpr const char* WordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

const char* ContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" "
    "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";

const char* PackageRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

const char* DocumentRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "</Relationships>";

// The defaults of text without a font or size of its own: 宋体 at 10.5 points.
const char* Styles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Times New Roman\" w:eastAsia=\"\xE5\xAE\x8B\xE4\xBD\x93\" "
    "w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
    "<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/>"
    "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
    "</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
    "<w:name w:val=\"Normal\"/></w:style>"
    "</w:styles>";

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

int HalfPoints(float points) {
    return static_cast<int>(std::lround(points * 2));
}

const char* AlignName(RubyAlign align) {
    switch (align) {
    case RubyAlign::DistributeLetter:
        return "distributeLetter";
    case RubyAlign::DistributeSpace:
        return "distributeSpace";
    case RubyAlign::Left:
        return "left";
    case RubyAlign::Right:
        return "right";
    default:
        return "center";
    }
}

// Characters XML cannot hold become U+FFFD.
char32_t XmlSafe(char32_t c) {
    if ((c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF)
        return 0xFFFD;
    return c;
}

class Xml {
  public:
    Xml() : buffer_(xmlBufferCreate()), writer_(xmlNewTextWriterMemory(buffer_, 0)) {
        xmlTextWriterStartDocument(writer_, nullptr, "UTF-8", "yes");
    }
    ~Xml() {
        if (writer_)
            xmlFreeTextWriter(writer_);
        xmlBufferFree(buffer_);
    }
    Xml(const Xml&) = delete;
    Xml& operator=(const Xml&) = delete;

    void Start(const char* name) { xmlTextWriterStartElement(writer_, X(name)); }
    void End() { xmlTextWriterEndElement(writer_); }
    void Attr(const char* name, const std::string& value) {
        xmlTextWriterWriteAttribute(writer_, X(name), X(value.c_str()));
    }
    void Empty(const char* name, const char* attr = nullptr, const std::string& value = {}) {
        Start(name);
        if (attr)
            Attr(attr, value);
        End();
    }
    void Text(const std::string& utf8) { xmlTextWriterWriteString(writer_, X(utf8.c_str())); }

    std::string Finish() {
        xmlTextWriterEndDocument(writer_);
        xmlFreeTextWriter(writer_);
        writer_ = nullptr;
        return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer_)),
                           static_cast<std::size_t>(xmlBufferLength(buffer_)));
    }

  private:
    xmlBufferPtr buffer_;
    xmlTextWriterPtr writer_;
};

void RunProperties(Xml& x, const CharFormat& f) {
    if (f.font.empty() && f.size <= 0 && !f.color)
        return;
    x.Start("w:rPr");
    if (!f.font.empty()) {
        x.Start("w:rFonts");
        x.Attr("w:ascii", f.font);
        x.Attr("w:eastAsia", f.font);
        x.Attr("w:hAnsi", f.font);
        x.Attr("w:cs", f.font);
        x.End();
    }
    if (f.color) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(*f.color & 0xFFFFFF));
        x.Empty("w:color", "w:val", hex);
    }
    if (f.size > 0) {
        x.Empty("w:sz", "w:val", std::to_string(HalfPoints(f.size)));
        x.Empty("w:szCs", "w:val", std::to_string(HalfPoints(f.size)));
    }
    x.End();
}

// One run of text in one format; tabs are w:tab.
void TextRun(Xml& x, const CharFormat& f, std::u32string_view text, const char* element) {
    x.Start("w:r");
    RunProperties(x, f);
    std::u32string piece;
    auto flush = [&] {
        if (piece.empty())
            return;
        x.Start(element);
        x.Attr("xml:space", "preserve");
        x.Text(CodePointsToUtf8(piece));
        x.End();
        piece.clear();
    };
    for (char32_t c : text) {
        if (c == U'\t' && element[2] == 't') {
            flush();
            x.Empty("w:tab");
        } else {
            piece += XmlSafe(c);
        }
    }
    flush();
    x.End();
}

void Ruby(Xml& x, const CharFormat& baseFormat, const RubyText& ruby) {
    x.Start("w:r");
    RunProperties(x, baseFormat);
    x.Start("w:ruby");
    x.Start("w:rubyPr");
    x.Empty("w:rubyAlign", "w:val", AlignName(ruby.align));
    const float annotationSize = ruby.annotationFormat.size > 0 ? ruby.annotationFormat.size : 5;
    const float baseSize = baseFormat.size > 0 ? baseFormat.size : 10.5f;
    x.Empty("w:hps", "w:val", std::to_string(HalfPoints(annotationSize)));
    x.Empty("w:hpsRaise", "w:val", std::to_string(HalfPoints(baseSize)));
    x.Empty("w:hpsBaseText", "w:val", std::to_string(HalfPoints(baseSize)));
    x.Empty("w:lid", "w:val", "zh-CN");
    x.End();
    x.Start("w:rt");
    TextRun(x, ruby.annotationFormat, Utf8ToCodePoints(ruby.annotation), "w:t");
    x.End();
    x.Start("w:rubyBase");
    TextRun(x, baseFormat, Utf8ToCodePoints(ruby.base), "w:t");
    x.End();
    x.End();
    x.End();
}

void FieldChar(Xml& x, const CharFormat& f, const char* type) {
    x.Start("w:r");
    RunProperties(x, f);
    x.Empty("w:fldChar", "w:fldCharType", type);
    x.End();
}

// Writes the body, keeping the open fields' codes to give each its result at its end.
class BodyWriter {
  public:
    explicit BodyWriter(Xml& x) : x_(x) {}

    void Write(const std::vector<StoryElement>& elements) {
        std::size_t i = 0;
        while (i < elements.size()) {
            x_.Start("w:p");
            const std::size_t mark = ParagraphEnd(elements, i);
            x_.Start("w:pPr");
            RunProperties(x_, elements[mark].format);
            x_.End();
            Content(elements, i, mark);
            x_.End();
            i = mark + 1;
        }
    }

  private:
    static std::size_t ParagraphEnd(const std::vector<StoryElement>& e, std::size_t i) {
        while (i + 1 < e.size() && e[i].kind != Kind::ParagraphMark)
            ++i;
        return i;
    }

    void Content(const std::vector<StoryElement>& e, std::size_t from, std::size_t to) {
        std::size_t i = from;
        while (i < to) {
            const StoryElement& el = e[i];
            switch (el.kind) {
            case Kind::Char: {
                std::size_t j = i;
                std::u32string text;
                while (j < to && e[j].kind == Kind::Char && e[j].format == el.format)
                    text += e[j++].ch;
                const bool inCode = !open_.empty();
                TextRun(x_, el.format, text, inCode ? "w:instrText" : "w:t");
                i = j;
                continue;
            }
            case Kind::LineBreak:
                x_.Start("w:r");
                RunProperties(x_, el.format);
                x_.Empty("w:br");
                x_.End();
                break;
            case Kind::Ruby:
                Ruby(x_, el.format, *el.ruby);
                break;
            case Kind::FieldBegin:
                // No result is kept: a program computes it from the code when it opens the
                // document (an equation field shows its overlay).
                x_.Start("w:r");
                RunProperties(x_, el.format);
                x_.Start("w:fldChar");
                x_.Attr("w:fldCharType", "begin");
                x_.Attr("w:dirty", "true");
                x_.End();
                x_.End();
                open_.push_back(el.format);
                break;
            case Kind::FieldEnd:
                EndField(el.format);
                break;
            case Kind::ParagraphMark:
                break;
            }
            ++i;
        }
    }

    void EndField(const CharFormat& format) {
        if (!open_.empty())
            open_.pop_back();
        FieldChar(x_, format, "end");
    }

    Xml& x_;
    std::vector<CharFormat> open_; // the fields whose code is being written
};

struct ZipDiscard {
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

std::string DocxWriter::DocumentXml(const std::vector<StoryElement>& elements) {
    Xml x;
    x.Start("w:document");
    x.Attr("xmlns:w", WordNs);
    x.Start("w:body");
    BodyWriter(x).Write(elements);
    x.Start("w:sectPr");
    x.Start("w:pgSz");
    x.Attr("w:w", "11906");
    x.Attr("w:h", "16838");
    x.End();
    x.Start("w:pgMar");
    for (const char* side : {"w:top", "w:bottom"})
        x.Attr(side, "1440");
    for (const char* side : {"w:left", "w:right"})
        x.Attr(side, "1800");
    for (const char* side : {"w:header", "w:footer"})
        x.Attr(side, "851");
    x.Attr("w:gutter", "0");
    x.End();
    x.End();
    x.End();
    x.End();
    return x.Finish();
}

bool DocxWriter::Write(const std::string& path, const std::vector<StoryElement>& elements,
                       std::string& error) {
    const std::string document = DocumentXml(elements);
    int code = 0;
    std::unique_ptr<zip_t, ZipDiscard> archive(
        zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    const std::pair<const char*, std::string_view> parts[] = {
        {"[Content_Types].xml", ContentTypes}, {"_rels/.rels", PackageRels},
        {"word/document.xml", document},       {"word/_rels/document.xml.rels", DocumentRels},
        {"word/styles.xml", Styles},
    };
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive.get(), name, source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            error = zip_strerror(archive.get());
            return false;
        }
    }
    if (zip_close(archive.get()) != 0) {
        error = zip_strerror(archive.get());
        return false;
    }
    archive.release();
    return true;
}

} // namespace lumeqa::platform
