#include "CliApplication.h"

#include "AtomicFile.h"
#include "CliArguments.h"
#include "CliOptionTable.h"
#include "ConvertCommand.h"
#include "DataFolderLocator.h"
#include "DocxExport.h"
#include "HtmlBuilder.h"
#include "HtmlFile.h"
#include "InputReader.h"
#include "OpenCcFolding.h"
#include "Options.h"
#include "RubyPairingWalk.h"
#include "StackedLayoutCheck.h"
#include "StderrMessages.h"
#include "TextCodec.h"
#include "XmlUnfitCharacters.h"

#include <cstring>
#include <ostream>

#ifndef LUMEQA_VERSION
#define LUMEQA_VERSION "unknown"
#endif

namespace lumeqa::cli {

CliApplication::CliApplication(std::istream& in, std::ostream& out, std::ostream& err,
                               CliEnvironment environment)
    : in_(in), out_(out), err_(err), environment_(std::move(environment)) {}

int CliApplication::Usage(const std::string& message) {
    err_ << ProgramName << ": " << message << "\nTry '" << ProgramName
         << " --help' for more information.\n"
         << std::flush;
    return ExitUsage;
}

int CliApplication::Fail(const std::string& message) {
    err_ << ProgramName << ": " << message << "\n" << std::flush;
    return ExitFailure;
}

int CliApplication::FailForData(const std::string& message) {
    err_ << ProgramName << ": " << message
         << "\n(--allow-missing-data converts all the same, copying characters without data)\n"
         << std::flush;
    return ExitMissingData;
}

namespace {

// Which data file did not load, and why.
std::string DataProblem(const DataFileStatus& status) {
    const std::string file = "'" + status.path + "': ";
    switch (status.state) {
    case DataFileStatus::State::Missing:
        return file + "missing";
    case DataFileStatus::State::Unreadable:
        return file + "cannot be read (" + std::strerror(status.error) + ")";
    case DataFileStatus::State::Damaged:
        return file + "damaged (not a data file of this program, or cut short)";
    case DataFileStatus::State::NoAccess:
        return file + "not read (no access to files)";
    case DataFileStatus::State::Loaded:
        break;
    }
    return file + "loaded";
}

} // namespace

void CliApplication::Warn(const std::string& message) {
    err_ << ProgramName << ": " << message << "\n" << std::flush;
}

int CliApplication::Write(const std::string& text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    if (!out_)
        return Fail("cannot write the result");
    return ExitOk;
}

int CliApplication::WriteFile(const std::string& path, const std::string& bytes) {
    if (path == "-")
        return Write(bytes);
    FileReplaceResult outcome;
    switch (exports::HtmlFile::Write(path, bytes, &outcome)) {
    case exports::HtmlFile::WriteResult::NotCreated:
        return Fail("cannot create '" + path + "': " + platform::ReplaceFailureText(outcome));
    case exports::HtmlFile::WriteResult::WriteFailed:
        return Fail("cannot write '" + path + "': " + platform::ReplaceFailureText(outcome));
    case exports::HtmlFile::WriteResult::Written:
        break;
    }
    return ExitOk;
}

int CliApplication::Run(const std::vector<std::string>& args) {
    CliArguments parser(CliOptionTable());
    ParseResult parsed = parser.Parse(args);
    if (!parsed.Ok)
        return Usage(parsed.Error);
    const CliSettings& settings = parsed.Settings;
    if (settings.Action == CliAction::Help)
        return Write(parser.HelpText(ProgramName));
    if (settings.Action == CliAction::Version)
        return Write(std::string(ProgramName) + " " + LUMEQA_VERSION + "\n");

    // The HTML export reads the result as pairs of a reading line and a character line.
    if (!settings.HtmlFile.empty()) {
        if (const std::string_view problem =
                exports::StackedLayoutCheck::Problem(settings.OptionsWord());
            !problem.empty())
            return Usage("--html: " + std::string(problem));
    }
    // So does the Word document.
    if (!settings.DocxFile.empty()) {
        if (!settings.HtmlFile.empty())
            return Usage("--docx: cannot be given with --html");
        if (const std::string_view problem =
                exports::StackedLayoutCheck::Problem(settings.OptionsWord());
            !problem.empty())
            return Usage("--docx: " + std::string(problem));
    }

    std::error_code ec;
    if (!settings.DataFolder.empty() && !std::filesystem::is_directory(settings.DataFolder, ec))
        return Usage("--dat: not a folder: '" + settings.DataFolder + "'");

    std::string text;
    std::string error;
    std::vector<std::string> warnings;
    if (!InputReader(in_).Read(settings.Files, settings.Encoding, text, error, warnings))
        return Fail(error);
    for (const std::string& warning : warnings)
        Warn(warning);

    std::string dataFolder = settings.DataFolder;
    if (dataFolder.empty()) {
        DataFolderLocator locator(environment_.CurrentDirectory, environment_.Executable);
        if (auto found = locator.Locate()) {
            dataFolder = found->string();
        } else {
            std::string tried;
            for (const auto& candidate : locator.Candidates())
                tried += (tried.empty() ? "" : ", ") + candidate.string();
            const std::string problem = "no data folder (tried " + tried + ")";
            if (!settings.AllowMissingData)
                return FailForData(problem);
            Warn(problem + "; characters are copied as they are");
        }
    }

    platform::StderrMessages messages(std::string(ProgramName) + ": ", err_);
    platform::OpenCcFolding folding;
    ConvertCommand command(settings, &messages, &folding);
    if (!dataFolder.empty()) {
        command.LoadData(dataFolder);
        std::string problems;
        for (const DataFileStatus& status : command.MissingData()) {
            if (settings.AllowMissingData)
                Warn(DataProblem(status));
            else
                problems += (problems.empty() ? "" : "\n" + std::string(ProgramName) + ": ") +
                            DataProblem(status);
        }
        if (!problems.empty())
            return FailForData(problems);
    }
    if (std::string problem = command.Prepare(); !problem.empty())
        return Fail(problem);
    std::string result = command.Convert(text);
    if ((command.Options() & OptTraditional) && !folding.LastError().empty())
        Warn("traditional characters are kept: " + folding.LastError());
    if (!settings.HtmlFile.empty()) {
        // With the export settings' defaults: 宋体, 36 and 24 points, centred, red.
        const bool pinyinAbove = (command.Options() & LayoutPinyinAbove) != 0;
        return WriteFile(settings.HtmlFile, exports::HtmlFile::Content(exports::HtmlBuilder::Build(
                                                result, pinyinAbove, exports::HtmlStyle{})));
    }
    if (!settings.DocxFile.empty()) {
        const bool pinyinAbove = (command.Options() & LayoutPinyinAbove) != 0;
        if (const size_t leftOut =
                exports::XmlUnfitCharacters::In(exports::RubyPairingWalk(result, pinyinAbove));
            leftOut > 0)
            Warn("--docx: " + std::to_string(leftOut) +
                 (leftOut == 1 ? " character" : " characters") +
                 " a Word document cannot hold (a control character, U+FFFE or U+FFFF) " +
                 (leftOut == 1 ? "was" : "were") + " left out");
        if (const std::string problem =
                DocxExport::Write(settings.DocxFile, result, pinyinAbove, out_);
            !problem.empty())
            return Fail(problem);
        return ExitOk;
    }
    return Write(platform::Gb18030ToUtf8(result));
}

} // namespace lumeqa::cli
