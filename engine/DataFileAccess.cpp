#include "DataFileAccess.h"

#include "ScrambledFile.h"

namespace lumeqa {

std::string JoinDataPath(const std::string& directory, const std::string& name) {
    std::string rel = name;
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    if (directory.empty())
        return rel;
    if (directory.back() == '/')
        return directory + rel;
    return directory + "/" + rel;
}

DataFileStatus ReadScrambledFile(DataFiles* files, std::string& target,
                                 const std::string& directory, const std::string& name,
                                 MessageService* messages) {
    DataFileStatus status;
    status.name = name;
    status.path = JoinDataPath(directory, name);
    if (!files) {
        status.state = DataFileStatus::State::NoAccess;
        return status;
    }
    DataFileRead read = files->Read(status.path);
    switch (read.state) {
    case DataFileRead::State::Loaded:
        break;
    case DataFileRead::State::Missing:
        status.state = DataFileStatus::State::Missing;
        status.error = read.error;
        return status;
    case DataFileRead::State::Unreadable:
        status.state = DataFileStatus::State::Unreadable;
        status.error = read.error;
        return status;
    }
    std::string text;
    if (!scramble::Decode(read.bytes, text)) {
        status.state = DataFileStatus::State::Damaged;
        if (messages) {
            // "缺少文件!"
            static const std::string Missing = "\xC8\xB1\xC9\xD9\xCE\xC4\xBC\xFE!";
            messages->ShowMessage(Missing + " " + name, Missing);
        }
        return status;
    }
    target.swap(text);
    status.state = DataFileStatus::State::Loaded;
    return status;
}

FileReplaceResult WriteScrambledFile(DataFiles* files, const std::string& text,
                                     const std::string& path) {
    if (!files)
        return {FileReplaceResult::Status::Failed, 0};
    return files->Replace(path, scramble::Encode(text));
}

bool ReadFileBytes(DataFiles* files, const std::string& path, std::string& out) {
    if (!files)
        return false;
    DataFileRead read = files->Read(path);
    if (read.state != DataFileRead::State::Loaded)
        return false;
    out.swap(read.bytes);
    return true;
}

bool ReadTextFile(DataFiles* files, const std::string& name, std::string& target,
                  const std::string& directory) {
    std::string data;
    if (!ReadFileBytes(files, directory.empty() ? name : JoinDataPath(directory, name), data))
        return false;
    size_t nul = data.find('\0');
    if (nul != std::string::npos)
        data.resize(nul);
    target.swap(data);
    return true;
}

} // namespace lumeqa
