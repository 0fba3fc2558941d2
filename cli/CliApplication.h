#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace lumeqa::cli {

enum ExitStatus : int {
    ExitOk = 0,
    ExitFailure = 1,     // an input could not be read or the result not written
    ExitUsage = 2,       // wrong arguments
    ExitMissingData = 3, // a data file the conversion needs is missing, unreadable or damaged
};

// Where the program runs: the folders the default data folder is looked for from.
struct CliEnvironment {
    std::filesystem::path CurrentDirectory;
    std::filesystem::path Executable;
};

// lumeqa-convert from the arguments to the exit status: reads the arguments, the data and the
// whole input, converts, and only then writes the result.
class CliApplication {
  public:
    static constexpr const char* ProgramName = "lumeqa-convert";

    CliApplication(std::istream& in, std::ostream& out, std::ostream& err,
                   CliEnvironment environment);

    // The arguments after the program name.
    int Run(const std::vector<std::string>& args);

  private:
    int Usage(const std::string& message);
    int Fail(const std::string& message);
    int FailForData(const std::string& message);
    void Warn(const std::string& message);
    int Write(const std::string& text);
    // Writes an export's bytes to a file ("-": standard output).
    int WriteFile(const std::string& path, const std::string& bytes);

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    CliEnvironment environment_;
};

} // namespace lumeqa::cli
