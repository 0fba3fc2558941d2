#pragma once

#include <functional>
#include <string>

namespace lumeqa::platform {

// The system clipboard as the clipboard watch uses it: plain text in the program's encoding
// (GB18030) and one watcher told of every change of the contents, the program's own writes
// included, the moment the clipboard reports them. Tests put a fake in its place.
class ClipboardService {
  public:
    virtual ~ClipboardService() = default;
    // Whether the clipboard holds text (of any kind the platform can give as plain text).
    virtual bool HasText() = 0;
    // The clipboard's text as GB18030; empty when it holds none.
    virtual std::string Text() = 0;
    // Replaces the contents with the text (GB18030).
    virtual void SetText(const std::string& gb) = 0;
    // Empties the clipboard.
    virtual void Clear() = 0;
    // Calls `changed` on each change from now on, until Unwatch; a second Watch replaces the
    // first watcher.
    virtual void Watch(std::function<void()> changed) = 0;
    virtual void Unwatch() = 0;
};

} // namespace lumeqa::platform
