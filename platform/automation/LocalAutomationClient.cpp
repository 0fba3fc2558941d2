#include "LocalAutomationClient.h"

#include "DocumentViewer.h"
#include "WordApplicationServer.h"
#include "WpsApplicationServer.h"

#include <cctype>

namespace lumeqa::platform {

namespace {

bool SameProgId(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The program that shows a server's documents.
DocumentViewer::Program ProgramOf(std::string_view classId) {
    return classId == WpsApplicationServer::ProgId ? DocumentViewer::Program::Wps
                                                   : DocumentViewer::Program::Default;
}

} // namespace

std::optional<std::string> LocalAutomationClient::ClassFromProgId(std::string_view progId) {
    for (const char* known : {WordApplicationServer::ProgId, WpsApplicationServer::ProgId})
        if (SameProgId(progId, known))
            return viewer_.CanOpen(ProgramOf(known)) ? std::optional<std::string>(known)
                                                     : std::nullopt;
    return std::nullopt;
}

CreatedObject LocalAutomationClient::CreateInstance(const std::string& classId) {
    if (classId != WordApplicationServer::ProgId && classId != WpsApplicationServer::ProgId)
        return {REGDB_E_CLASSNOTREG, nullptr};
    if (!viewer_.CanOpen(ProgramOf(classId)))
        return {CO_E_SERVER_EXEC_FAILURE, nullptr};
    OfficeServerOptions options;
    options.viewer = &viewer_;
    options.clipboard = &clipboard_;
    options.documentFolder = documentFolder_;
    if (classId == WordApplicationServer::ProgId)
        return {S_OK, WordApplicationServer::Create(std::move(options))};
    return {S_OK, WpsApplicationServer::Create(std::move(options))};
}

} // namespace lumeqa::platform
