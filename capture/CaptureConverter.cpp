#include "CaptureConverter.h"

#include "Engine.h"
#include "Options.h"
#include "PassRunner.h"
#include "TipReply.h"

#include <exception>

namespace lumeqa::capture {

namespace {

// Keeps what the last pass of the window left in the engine (the polyphones the result box is
// coloured by, the last word) across a conversion for the tip.
class PassOutputsKept {
  public:
    explicit PassOutputsKept(Engine& engine)
        : engine_(engine), polyphones_(engine.PolyphonesFound), pinyin_(engine.WordPinyin),
          hanzi_(engine.WordHanzi) {}
    ~PassOutputsKept() {
        engine_.PolyphonesFound.swap(polyphones_);
        engine_.WordPinyin.swap(pinyin_);
        engine_.WordHanzi.swap(hanzi_);
    }
    PassOutputsKept(const PassOutputsKept&) = delete;
    PassOutputsKept& operator=(const PassOutputsKept&) = delete;

  private:
    Engine& engine_;
    std::string polyphones_;
    std::string pinyin_;
    std::string hanzi_;
};

} // namespace

std::string CaptureConverter::Convert(std::string_view captured, std::uint32_t lastOptions) const {
    try {
        PassOutputsKept kept(engine_);
        return TipReply::Make(Run(captured, lastOptions));
    } catch (const std::exception&) {
        return std::string();
    }
}

std::string CaptureConverter::Run(std::string_view captured, std::uint32_t lastOptions) const {
    std::string text(captured);
    if (lastOptions & OptSegment) {
        std::string segmented;
        if (engine_.SegmentText(text, segmented))
            text = std::move(segmented);
    }
    std::string result;
    app::PassRunner(engine_, kanaMode_).Run(text, lastOptions, result);
    return result;
}

} // namespace lumeqa::capture
