#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// A span of a document's text, which follows the edits around it, or the code of a field.
// Putting its Text replaces the span, which then holds the new text.
class RangeObject final : public DocumentObjectBase {
  public:
    RangeObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc,
                std::shared_ptr<TrackedSpan> span)
        : DocumentObjectBase(app, app->Members().range, std::move(doc)), span_(std::move(span)) {}
    RangeObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc,
                std::uint32_t fieldCode)
        : DocumentObjectBase(app, app->Members().range, std::move(doc)), field_(fieldCode) {}

    // Where the range is now; nothing when its field is gone.
    std::optional<TrackedSpan> Span() const;
    using DocumentObjectBase::DocumentPtr;

  private:
    HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                     ExceptionInfo* error) override;

    std::shared_ptr<TrackedSpan> span_;
    std::uint32_t field_ = 0;
};

} // namespace lumeqa::platform
