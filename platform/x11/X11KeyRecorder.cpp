#include "X11KeyRecorder.h"

#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>

#include <cstdlib>

namespace lumeqa::platform {

X11KeyRecorder::X11KeyRecorder(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

X11KeyRecorder::~X11KeyRecorder() {
    Stop();
}

bool X11KeyRecorder::Start() {
    if (Running()) {
        stopAfterReading_ = false;
        return true;
    }
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return false;
    control_ = XOpenDisplay(name);
    data_ = control_ ? XOpenDisplay(name) : nullptr;
    int major = 0, minor = 0;
    if (!data_ || !XRecordQueryVersion(control_, &major, &minor)) {
        Teardown();
        return false;
    }
    XRecordRange* range = XRecordAllocRange();
    if (!range) {
        Teardown();
        return false;
    }
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    XRecordClientSpec clients = XRecordAllClients;
    context_ = XRecordCreateContext(control_, 0, &clients, 1, &range, 1);
    XFree(range);
    if (context_ == 0) {
        Teardown();
        return false;
    }
    XSync(control_, False);
    if (!XRecordEnableContextAsync(data_, context_,
                                   reinterpret_cast<XRecordInterceptProc>(&OnRecord),
                                   reinterpret_cast<XPointer>(this))) {
        Teardown();
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(data_), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { ReadRecords(); });
    ReadRecords();
    return true;
}

void X11KeyRecorder::Stop() {
    if (reading_) {
        // Called from the handler: finish the batch first.
        stopAfterReading_ = true;
        return;
    }
    notifier_.reset();
    Teardown();
}

void X11KeyRecorder::Abandon() {
    // The notifier belongs to the event loop, which may be gone; leave it.
    (void)notifier_.release();
    Teardown();
}

void X11KeyRecorder::Teardown() {
    if (context_ != 0 && control_) {
        XRecordDisableContext(control_, context_);
        XRecordFreeContext(control_, context_);
        XSync(control_, False);
    }
    context_ = 0;
    if (data_)
        XCloseDisplay(data_);
    if (control_)
        XCloseDisplay(control_);
    data_ = nullptr;
    control_ = nullptr;
    stopAfterReading_ = false;
}

void X11KeyRecorder::ReadRecords() {
    // A handler that runs an event loop of its own would bring us back here; the records are
    // then read when it returns.
    if (reading_ || !data_)
        return;
    reading_ = true;
    XRecordProcessReplies(data_);
    reading_ = false;
    if (stopAfterReading_)
        Stop();
}

void X11KeyRecorder::OnRecord(char* closure, void* data) {
    auto* self = reinterpret_cast<X11KeyRecorder*>(closure);
    auto* record = static_cast<XRecordInterceptData*>(data);
    if (record->category == XRecordFromServer && record->data_len * 4 >= sizeof(xEvent) &&
        !self->stopAfterReading_) {
        const auto* event = reinterpret_cast<const xEvent*>(record->data);
        self->Deliver(event->u.u.type & 0x7Fu, event->u.u.detail);
    }
    XRecordFreeData(record);
}

void X11KeyRecorder::Deliver(unsigned type, unsigned keycode) {
    if ((type != KeyPress && type != KeyRelease) || !handler_)
        return;
    Key key;
    key.press = type == KeyPress;
    key.keycode = keycode;
    key.keysym = XkbKeycodeToKeysym(control_, static_cast<KeyCode>(keycode), 0, 0);
    handler_(key);
}

std::vector<X11KeyRecorder::Key> X11KeyRecorder::KeysDown() const {
    std::vector<Key> keys;
    if (!control_)
        return keys;
    char map[32] = {};
    XQueryKeymap(control_, map);
    for (unsigned code = 8; code < 256; ++code) {
        if (map[code / 8] & (1 << (code % 8))) {
            Key key;
            key.press = true;
            key.keycode = code;
            key.keysym = XkbKeycodeToKeysym(control_, static_cast<KeyCode>(code), 0, 0);
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace lumeqa::platform
