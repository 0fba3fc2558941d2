// The scrambled container reader on arbitrary bytes: as an image in memory and as a file.

#include "DataFileAccess.h"
#include "FuzzSupport.h"
#include "ScrambledFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace lumeqa;
using lumeqa::fuzz::Expect;

// "缺少文件!" in the engine's encoding.
static const std::string MissingFileMessage = "\xC8\xB1\xC9\xD9\xCE\xC4\xBC\xFE!";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string image(reinterpret_cast<const char*>(data), size);
    const std::string before = "the text of an earlier load";

    // In memory.
    std::string text = before;
    const bool valid = scramble::Decode(image, text);
    if (!valid) {
        Expect(text == before, "a rejected image leaves the target alone");
    } else {
        Expect(size >= 4, "an accepted image holds the trailer");
        Expect(text.find('\0') == std::string::npos, "the text ends at its first NUL");
        Expect(text.size() <= size - 4, "the text is no longer than the body");
        if (text.size() == size - 4)
            Expect(scramble::Encode(text) == image, "scrambling the text again gives the image");
    }

    // Any text scrambles into an image that reads back as the text up to its first NUL.
    std::string back;
    Expect(scramble::Decode(scramble::Encode(image), back), "an encoded image is accepted");
    Expect(back == fuzz::UpToNul(image), "encode then decode gives the text back");

    // As a file.
    const fuzz::ScratchFolder& folder = fuzz::ScratchFolder::Get();
    DataFiles* files = fuzz::PlainDataFiles::Get();
    folder.Write("e3.dat", image);
    fuzz::CountingMessages messages;
    std::string target = before;
    ReadScrambledFile(files, target, folder.path(), "e3.dat", &messages);
    if (valid) {
        Expect(target == text, "the file reads as the image decodes");
        Expect(messages.count == 0, "no message for a good file");
    } else {
        Expect(target == before, "a bad file leaves the target alone");
        Expect(messages.count == 1, "one message for a bad file");
        Expect(messages.lastText == MissingFileMessage + " e3.dat" &&
                   messages.lastCaption == MissingFileMessage,
               "the message names the file; its caption is the missing-file text");
    }
    // The same name written with a backslash, as the loader names its files.
    std::string viaDat = before;
    folder.Write("dat/e9.dat", image);
    ReadScrambledFile(files, viaDat, folder.path(), "dat\\e9.dat", nullptr);
    Expect(viaDat == target, "the reader without a message service reads the same");

    // A missing file leaves the target alone and shows nothing.
    fuzz::CountingMessages none;
    std::string untouched = before;
    ReadScrambledFile(files, untouched, folder.path(), "absent.dat", &none);
    Expect(untouched == before && none.count == 0, "a missing file changes nothing");

    // The plain reader takes the file as it is, up to its first NUL.
    std::string raw = before;
    Expect(ReadTextFile(files, "e3.dat", raw, folder.path()), "the plain reader opens the file");
    Expect(raw == fuzz::UpToNul(image), "the plain reader stops at the first NUL");

    // Writer and reader agree.
    Expect(WriteScrambledFile(files, image, folder.path() + "/written.dat").Ok(),
           "the writer writes");
    std::string reread;
    ReadScrambledFile(files, reread, folder.path(), "written.dat", nullptr);
    Expect(reread == fuzz::UpToNul(image), "a written file reads back");
    return 0;
}
