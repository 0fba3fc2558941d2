#pragma once

#include <string>
#include <string_view>
#include <vector>

// Services the engine asks of its host. The engine declares them; the platform layer (or a
// test) implements them.
namespace lumeqa {

class MessageService {
  public:
    virtual ~MessageService() = default;
    // Shows a message with an OK button. Texts are GB18030.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

class TraditionalFolding {
  public:
    virtual ~TraditionalFolding() = default;
    // Maps traditional characters of a GB18030 text to simplified ones. Returns false (and
    // leaves `out` unspecified) when the mapping fails.
    virtual bool ToSimplified(const std::string& in, std::string& out) = 0;
};

class ProgressService {
  public:
    virtual ~ProgressService() = default;
    virtual void Show() = 0;
    // Position in the range 0 to 10.
    virtual void SetPosition(int position) = 0;
    virtual void Hide() = 0;
};

// Japanese reverse conversion: the kana readings of a run of Japanese text.
class ReverseConversion {
  public:
    virtual ~ReverseConversion() = default;
    // Names the converter; the shell picks it by a substring of this text.
    virtual std::string Description() const = 0;
    // The candidate readings of `run` (GB18030), best first, each in hiragana (GB18030), no
    // two alike. False when the conversion itself fails; an empty list is no failure.
    virtual bool Candidates(const std::string& run, std::vector<std::string>& candidates) = 0;
};

// What became of a file replacement.
struct FileReplaceResult {
    enum class Status {
        Replaced,
        NotCreated, // no new file could be made there (missing folder, no permission)
        ReadOnly,   // the file may not be written; it was left as it is
        NotAFile,   // a folder stands at the path
        Failed,     // writing failed (`error`); the old file is as it was
    };
    Status status = Status::Replaced;
    int error = 0; // the system's error number of a failure, else 0

    bool Ok() const { return status == Status::Replaced; }
};

// What a read of a whole data file found.
struct DataFileRead {
    enum class State {
        Loaded,
        Missing,    // nothing stands at the path, or a file stands where a folder of it should
        Unreadable, // something stands there that could not be read (`error` says why)
    };
    State state = State::Missing;
    int error = 0;     // the system's error number when missing or unreadable, else 0
    std::string bytes; // the whole file when loaded, else empty
};

// The engine's data files: it reads them and replaces them through this service, never
// itself. Paths are those of the host's file system.
class DataFiles {
  public:
    virtual ~DataFiles() = default;
    // Reads the whole of the regular file at `path`. A folder at the path is Unreadable with
    // EISDIR, any other kind of file (a device) Unreadable with EINVAL.
    virtual DataFileRead Read(const std::string& path) = 0;
    // Replaces the file at `path` with `bytes`, so that a reader sees either the old file or
    // the new one, never a part. A missing file is created; an existing one keeps its mode and
    // owner; a symbolic link is written through to its target. On any failure the old file
    // stays as it was and nothing else is left behind.
    virtual FileReplaceResult Replace(const std::string& path, std::string_view bytes) = 0;
};

} // namespace lumeqa
