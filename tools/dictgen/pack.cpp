// lumeqa-pack: writes text files as the engine's scrambled dictionary files.
//
//   lumeqa-pack IN OUT [IN OUT ...]
//
// Each IN is read as bytes and written to OUT with WriteScrambledFile, so the container format
// is always the one the engine reads.
#include "DataFileAccess.h"
#include "SystemDataFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

static bool ReadWhole(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 1) % 2 != 0) {
        std::fprintf(stderr, "usage: lumeqa-pack IN OUT [IN OUT ...]\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string text;
        if (!ReadWhole(argv[i], text)) {
            std::fprintf(stderr, "lumeqa-pack: cannot read %s\n", argv[i]);
            return 1;
        }
        if (text.find('\0') != std::string::npos) {
            // the reader stops at the first NUL byte
            std::fprintf(stderr, "lumeqa-pack: %s holds a NUL byte\n", argv[i]);
            return 1;
        }
        if (!lumeqa::WriteScrambledFile(&lumeqa::platform::SystemDataFiles::Instance(), text,
                                        argv[i + 1])
                 .Ok()) {
            std::fprintf(stderr, "lumeqa-pack: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
