// Writes a scrambled data file for the tests: reads UTF-8 text from standard input and
// writes it, in the engine's encoding, scrambled to the file named by the argument.
#include "DataFileAccess.h"
#include "SystemDataFiles.h"
#include "TextCodec.h"

#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FILE < utf-8-text\n";
        return 2;
    }
    std::string utf8{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    if (!lumeqa::WriteScrambledFile(&lumeqa::platform::SystemDataFiles::Instance(),
                                    lumeqa::platform::Utf8ToGb18030(utf8), argv[1])
             .Ok()) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
