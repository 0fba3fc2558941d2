#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace lumeqa {

// The result text of a pass, written through a cursor into a string that is kept longer than
// the text written so far: short pieces (the readings) are copied without a call, and the room
// is checked once per piece. Finish() cuts the string to the text written.
class OutputText {
  public:
    // Takes over `target`, which is emptied; `expected` is the length the text will likely
    // reach.
    OutputText(std::string& target, size_t expected);
    OutputText(const OutputText&) = delete;
    OutputText& operator=(const OutputText&) = delete;

    void Append(std::string_view piece) {
        const size_t n = piece.size();
        if (n > target_.size() - used_)
            Grow(n);
        char* d = target_.data() + used_;
        const char* s = piece.data();
        if (n <= 16) {
            // Two overlapping copies of fixed size cover every length up to 16.
            if (n >= 8) {
                std::memcpy(d, s, 8);
                std::memcpy(d + n - 8, s + n - 8, 8);
            } else if (n >= 4) {
                std::memcpy(d, s, 4);
                std::memcpy(d + n - 4, s + n - 4, 4);
            } else if (n > 0) {
                d[0] = s[0];
                d[n / 2] = s[n / 2];
                d[n - 1] = s[n - 1];
            }
        } else {
            std::memcpy(d, s, n);
        }
        used_ += n;
    }
    // The same for a piece of at most 16 bytes with 16 readable bytes from its start.
    void AppendPadded(const char* piece, size_t n) {
        if (target_.size() - used_ < 16)
            Grow(16);
        std::memcpy(target_.data() + used_, piece, 16);
        used_ += n;
    }
    void Push(char c) {
        if (target_.size() == used_)
            Grow(1);
        target_[used_++] = c;
    }
    bool Empty() const { return used_ == 0; }
    // The last byte written; the text must not be empty.
    char Back() const { return target_[used_ - 1]; }
    void PopBack() { --used_; }
    // Cuts the string to the text written; the object is not used after it.
    void Finish() { target_.resize(used_); }

  private:
    void Grow(size_t needed);

    std::string& target_;
    size_t used_ = 0;
};

} // namespace lumeqa
