#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
struct _XDisplay;

namespace lumeqa::platform {

// Watches every key press and release of the X display, whatever window has the focus, through
// the X RECORD extension. The records arrive on a second connection and are read on the thread
// that started the recorder (the user-interface thread) when its event loop runs. Start fails
// without an X server or without the extension.
//
// The handler may stop the recorder (or do anything else) while it runs; the records that came
// in the same batch after that are dropped. The recorder itself must outlive such a call.
class X11KeyRecorder : public QObject {
    Q_OBJECT

  public:
    struct Key {
        bool press = false;
        unsigned keycode = 0;
        unsigned long keysym = 0; // the key's keysym without modifiers (group 1, level 1)
    };
    using Handler = std::function<void(const Key&)>;

    explicit X11KeyRecorder(Handler handler, QObject* parent = nullptr);
    ~X11KeyRecorder() override;

    bool Start();
    void Stop();
    bool Running() const { return context_ != 0; }

    // The keys down at this moment (XQueryKeymap), with press = true.
    std::vector<Key> KeysDown() const;

    // Gives up the X connections without any further call into Qt; for the end of the process,
    // when the application object may be gone already.
    void Abandon();

  private:
    static void OnRecord(char* closure, void* data);
    void ReadRecords();
    void Deliver(unsigned type, unsigned keycode);
    void Teardown();

    Handler handler_;
    _XDisplay* control_ = nullptr; // requests, key symbols
    _XDisplay* data_ = nullptr;    // the recorded stream
    unsigned long context_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool reading_ = false;
    bool stopAfterReading_ = false;
};

} // namespace lumeqa::platform
