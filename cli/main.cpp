#include "CliApplication.h"
#include "ExecutablePath.h"

#include <iostream>

int main(int argc, char** argv) {
    std::error_code ec;
    lumeqa::cli::CliEnvironment environment{std::filesystem::current_path(ec),
                                            lumeqa::platform::ExecutablePath()};
    if (ec)
        environment.CurrentDirectory = ".";
    std::vector<std::string> args(argv + 1, argv + argc);
    lumeqa::cli::CliApplication application(std::cin, std::cout, std::cerr, std::move(environment));
    return application.Run(args);
}
