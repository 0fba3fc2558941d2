#include "TextCapture.h"

#include "Gb18030.h"

#include <chrono>
#include <cstring>

namespace lumeqa::captureengine {

TextCapture::TextCapture(SourceFactory makeSource, Notify notify)
    : makeSource_(std::move(makeSource)), notify_(std::move(notify)) {}

TextCapture::~TextCapture() {
    Stop();
}

void TextCapture::Start() {
    std::lock_guard lock(mutex_);
    if (worker_.joinable())
        return;
    stopping_ = false;
    worker_ = std::thread([this] { Work(); });
}

void TextCapture::Stop() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        armed_ = false;
        ++generation_;
        request_.reset();
        worker = std::move(worker_);
    }
    wake_.notify_all();
    if (worker.joinable())
        worker.join();
}

bool TextCapture::Running() const {
    std::lock_guard lock(mutex_);
    return worker_.joinable();
}

void TextCapture::Arm(std::uintptr_t window, int x, int y) {
    {
        std::lock_guard lock(mutex_);
        armed_ = true;
        text_.clear();
        request_ = Request{++generation_, window, x, y};
    }
    wake_.notify_all();
}

void TextCapture::Disarm() {
    std::lock_guard lock(mutex_);
    armed_ = false;
    ++generation_;
    request_.reset();
}

bool TextCapture::Armed() const {
    std::lock_guard lock(mutex_);
    return armed_;
}

std::string TextCapture::Text() const {
    std::lock_guard lock(mutex_);
    return text_;
}

std::size_t TextCapture::CopyText(char* buffer, std::int64_t size) const {
    if (!buffer || size <= 0)
        return 0;
    std::lock_guard lock(mutex_);
    std::string_view cut = CutAtCharacter(text_, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = '\0';
    return cut.size();
}

std::string_view TextCapture::CutAtCharacter(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + gb::CharLength(text, end);
        if (next > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

void TextCapture::Work() {
    std::unique_ptr<TextSource> source = makeSource_ ? makeSource_() : nullptr;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!wake_.wait_for(lock, std::chrono::milliseconds(IdleMs),
                            [this] { return stopping_ || request_.has_value(); })) {
            lock.unlock();
            if (source)
                source->Idle();
            lock.lock();
            continue;
        }
        if (stopping_)
            break;
        Request request = *request_;
        request_.reset();
        lock.unlock();
        if (source)
            source->Idle();
        std::string found = source ? source->TextAt(request.x, request.y) : std::string();
        lock.lock();
        // Disarmed or armed again meanwhile: this answer is no longer wanted.
        if (stopping_ || !armed_ || request.generation != generation_)
            continue;
        text_ = std::move(found);
        if (notify_)
            notify_(request.window, text_.empty() ? 1u : 0u);
    }
    lock.unlock();
    source.reset();
}

} // namespace lumeqa::captureengine
