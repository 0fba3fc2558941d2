#pragma once

#include <string>

namespace lumeqa {

// How one data file fared at the last load.
struct DataFileStatus {
    enum class State {
        Loaded,
        Missing,    // there is no such file
        Unreadable, // it exists but could not be read (`error` says why)
        Damaged,    // it was read, but it is not a file of this format (or it was cut short)
        NoAccess,   // nothing was read: the engine was given no DataFiles service
    };
    std::string name; // as the loader names it ("e2.dat")
    std::string path; // as it was opened
    State state = State::Missing;
    int error = 0; // the system's error number when unreadable or missing, else 0

    // True when a file stands there whose content did not reach the store: writing the store
    // back would replace it with less than it holds.
    bool Failed() const { return state == State::Unreadable || state == State::Damaged; }
};

} // namespace lumeqa
