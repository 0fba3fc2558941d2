#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// The font of a document's selection. A name or size put on it changes the selection at once
// and stays with the object, so that putting the object back as the selection's font gives
// the same look again.
class FontObject final : public DocumentObjectBase {
  public:
    FontObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc)
        : DocumentObjectBase(app, app->Members().font, std::move(doc)) {}

    const std::optional<std::string>& Name() const { return name_; }
    const std::optional<float>& Size() const { return size_; }

  private:
    HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                     ExceptionInfo* error) override;

    std::optional<std::string> name_;
    std::optional<float> size_;
};

} // namespace lumeqa::platform
