#include "DocxExport.h"

#include "HtmlBuilder.h"
#include "MemoryHtmlClipboard.h"
#include "WordApplicationServer.h"
#include "WordFastExport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <unistd.h>

namespace lumeqa::cli {

namespace {

std::string WriteFile(const std::string& path, const std::string& result, bool pinyinAbove) {
    exports::MemoryHtmlClipboard clipboard;
    platform::OfficeServerOptions options;
    options.clipboard = &clipboard;
    const exports::HtmlStyle style;
    const platform::AutomationRun run =
        exports::WordFastExport::Run(platform::WordApplicationServer::Create(options),
                                     exports::HtmlBuilder::Build(result, pinyinAbove, style),
                                     pinyinAbove, style, clipboard, clipboard, path);
    return run.Failed() ? run.Description() : std::string();
}

} // namespace

std::string DocxExport::Write(const std::string& path, const std::string& result, bool pinyinAbove,
                              std::ostream& out) {
    if (path != "-")
        return WriteFile(path, result, pinyinAbove);
    // Standard output gets the bytes of a file of its own in the temporary folder.
    std::string temporary =
        (std::filesystem::temp_directory_path() / "lumeqa-convert-XXXXXX.docx").string();
    const int fd = mkstemps(temporary.data(), 5);
    if (fd < 0)
        return "cannot make a temporary file";
    close(fd);
    std::string problem = WriteFile(temporary, result, pinyinAbove);
    if (problem.empty()) {
        std::ifstream in(temporary, std::ios::binary);
        out << in.rdbuf();
        out.flush();
        if (!in || !out)
            problem = "cannot write the document";
    }
    std::remove(temporary.c_str());
    return problem;
}

} // namespace lumeqa::cli
