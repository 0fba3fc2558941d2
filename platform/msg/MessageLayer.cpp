#include "MessageLayer.h"

#include "MessageDispatcher.h"
#include "MessageNameRegistry.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <mutex>

namespace lumeqa::platform {

namespace {

WindowRegistry& Windows() {
    static WindowRegistry registry;
    return registry;
}

MessageNameRegistry& Names() {
    static MessageNameRegistry registry;
    return registry;
}

void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    SendMessage(window, message, wParam, lParam);
}

std::mutex dispatcherMutex;
QPointer<MessageDispatcher> dispatcher;

// The dispatcher of the running application, made on first use and owned by the application
// object. Null without one.
MessageDispatcher* Dispatcher() {
    std::lock_guard<std::mutex> lock(dispatcherMutex);
    if (!dispatcher) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        auto* d = new MessageDispatcher(&Deliver);
        d->moveToThread(app->thread());
        d->setParent(app);
        dispatcher = d;
    }
    return dispatcher.data();
}

} // namespace

HWND RegisterWindow(MessageReceiver* receiver, QWidget* widget) {
    HWND handle = Windows().Register(receiver, widget);
    if (handle && widget)
        QObject::connect(widget, &QObject::destroyed, [handle] { UnregisterWindow(handle); });
    // Made here, on the user-interface thread, so that posting from other threads finds it.
    Dispatcher();
    return handle;
}

void UnregisterWindow(HWND window) {
    if (!Windows().Unregister(window))
        return;
    std::lock_guard<std::mutex> lock(dispatcherMutex);
    if (dispatcher)
        dispatcher->KillTimers(window);
}

bool IsWindow(HWND window) {
    return Windows().Receiver(window) != nullptr;
}

QWidget* WindowWidget(HWND window) {
    return Windows().Widget(window);
}

HWND WindowFromWidget(const QWidget* widget) {
    return widget ? Windows().HandleOf(widget) : 0;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageReceiver* receiver = Windows().Receiver(window);
    return receiver ? receiver->WindowProc(message, wParam, lParam) : 0;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window))
        return false;
    MessageDispatcher* d = Dispatcher();
    if (!d)
        return false;
    d->Post(window, message, wParam, lParam);
    return true;
}

UINT RegisterWindowMessage(std::string_view name) {
    return Names().Register(name);
}

bool SetTimer(HWND window, UINT_PTR id, UINT milliseconds) {
    if (!IsWindow(window))
        return false;
    MessageDispatcher* d = Dispatcher();
    if (!d)
        return false;
    d->SetTimer(window, id, milliseconds);
    return true;
}

bool KillTimer(HWND window, UINT_PTR id) {
    MessageDispatcher* d = Dispatcher();
    return d && d->KillTimer(window, id);
}

} // namespace lumeqa::platform
