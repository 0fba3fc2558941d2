#include "CliApplication.h"

#include "CliArguments.h"
#include "CliOptionTable.h"
#include "ConvertCommand.h"
#include "DataFolderLocator.h"
#include "InputReader.h"
#include "OpenCcFolding.h"
#include "Options.h"
#include "StderrMessages.h"
#include "TextCodec.h"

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

    std::error_code ec;
    if (!settings.DataFolder.empty() && !std::filesystem::is_directory(settings.DataFolder, ec))
        return Usage("--dat: not a folder: '" + settings.DataFolder + "'");

    std::string text;
    std::string error;
    if (!InputReader(in_).Read(settings.Files, settings.Encoding, text, error))
        return Fail(error);

    std::string dataFolder = settings.DataFolder;
    if (dataFolder.empty()) {
        DataFolderLocator locator(environment_.CurrentDirectory, environment_.Executable);
        if (auto found = locator.Locate()) {
            dataFolder = found->string();
        } else {
            std::string tried;
            for (const auto& candidate : locator.Candidates())
                tried += (tried.empty() ? "" : ", ") + candidate.string();
            Warn("no data folder (tried " + tried + "); characters are copied as they are");
        }
    }

    platform::StderrMessages messages(std::string(ProgramName) + ": ", err_);
    platform::OpenCcFolding folding;
    ConvertCommand command(settings, &messages, &folding);
    if (!dataFolder.empty())
        command.LoadData(dataFolder);
    if (std::string problem = command.Prepare(); !problem.empty())
        return Fail(problem);
    std::string result = command.Convert(std::move(text));
    if ((command.Options() & OptTraditional) && !folding.LastError().empty())
        Warn("traditional characters are kept: " + folding.LastError());
    return Write(platform::Gb18030ToUtf8(result));
}

} // namespace lumeqa::cli
