#pragma once

#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>
#include <string>
#include <vector>

namespace lumeqa::test {

// Opens a written .docx with libzip and reads its main part with libxml2, to be asked with
// XPath (prefix "w" for the word-processing namespace).
class DocxProbe {
  public:
    explicit DocxProbe(const std::string& path);
    // From the XML of word/document.xml itself.
    static DocxProbe FromXml(const std::string& xml);
    ~DocxProbe();
    DocxProbe(DocxProbe&&) noexcept;
    DocxProbe(const DocxProbe&) = delete;
    DocxProbe& operator=(const DocxProbe&) = delete;

    bool Ok() const { return doc_ != nullptr; }
    // The names of the package's entries.
    const std::vector<std::string>& Entries() const { return entries_; }
    std::string Part(const std::string& name) const;

    // The string values of the nodes an expression selects.
    std::vector<std::string> Strings(const std::string& xpath) const;
    int Count(const std::string& xpath) const;
    // The string value of an expression (string(...), count(...) and the like).
    std::string Value(const std::string& xpath) const;

  private:
    DocxProbe() = default;
    void Load(const std::string& xml);

    std::vector<std::string> entries_;
    std::vector<std::pair<std::string, std::string>> parts_;
    xmlDocPtr doc_ = nullptr;
};

} // namespace lumeqa::test
