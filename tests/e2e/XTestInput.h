#pragma once

#include <initializer_list>

struct _XDisplay;

namespace lumeqa::e2e {

// The user's hands: pointer motion and key presses made through the XTEST extension, on a
// connection of its own, as the X server delivers them to every client (the key recorder of
// the capture library included).
class XTestInput {
  public:
    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool Ready() const { return display_ != nullptr && extension_; }
    void MovePointer(int x, int y);
    // Presses the keys given as key symbol names ("Control_L", "0") in order and releases
    // them in reverse order.
    void Chord(std::initializer_list<const char*> keys);
    void Press(const char* key);
    void Release(const char* key);

  private:
    void Key(const char* key, bool down);
    _XDisplay* display_ = nullptr;
    bool extension_ = false;
};

} // namespace lumeqa::e2e
