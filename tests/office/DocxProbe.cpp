#include "DocxProbe.h"

#include <zip.h>

namespace lumeqa::test {

namespace {

constexpr const char* WordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

const xmlChar* X(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

} // namespace

DocxProbe::DocxProbe(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return;
    const zip_int64_t n = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file) {
            zip_fread(file, bytes.data(), st.size);
            zip_fclose(file);
        }
        entries_.push_back(name);
        parts_.emplace_back(name, bytes);
    }
    zip_close(archive);
    Load(Part("word/document.xml"));
}

DocxProbe DocxProbe::FromXml(const std::string& xml) {
    DocxProbe probe;
    probe.Load(xml);
    return probe;
}

void DocxProbe::Load(const std::string& xml) {
    if (!xml.empty())
        doc_ = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "document.xml", nullptr,
                             XML_PARSE_NONET);
}

DocxProbe::~DocxProbe() {
    if (doc_)
        xmlFreeDoc(doc_);
}

DocxProbe::DocxProbe(DocxProbe&& other) noexcept
    : entries_(std::move(other.entries_)), parts_(std::move(other.parts_)), doc_(other.doc_) {
    other.doc_ = nullptr;
}

std::string DocxProbe::Part(const std::string& name) const {
    for (const auto& [n, bytes] : parts_)
        if (n == name)
            return bytes;
    return {};
}

std::vector<std::string> DocxProbe::Strings(const std::string& xpath) const {
    std::vector<std::string> out;
    if (!doc_)
        return out;
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc_);
    xmlXPathRegisterNs(ctx, X("w"), X(WordNs));
    xmlXPathObjectPtr result = xmlXPathEvalExpression(X(xpath.c_str()), ctx);
    if (result && result->nodesetval) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
            out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            xmlFree(text);
        }
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(ctx);
    return out;
}

int DocxProbe::Count(const std::string& xpath) const {
    return static_cast<int>(Strings(xpath).size());
}

std::string DocxProbe::Value(const std::string& xpath) const {
    if (!doc_)
        return {};
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc_);
    xmlXPathRegisterNs(ctx, X("w"), X(WordNs));
    xmlXPathObjectPtr result = xmlXPathEvalExpression(X(xpath.c_str()), ctx);
    std::string out;
    if (result) {
        xmlChar* text = xmlXPathCastToString(result);
        out = reinterpret_cast<const char*>(text);
        xmlFree(text);
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(ctx);
    return out;
}

} // namespace lumeqa::test
