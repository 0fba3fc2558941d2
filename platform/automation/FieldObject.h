#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// One field of a document: Code is the range of its code.
class FieldObject final : public DocumentObjectBase {
  public:
    FieldObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc,
                std::uint32_t field)
        : DocumentObjectBase(app, app->Members().field, std::move(doc)), field_(field) {}

    std::uint32_t Number() const { return field_; }

  private:
    HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                     ExceptionInfo* error) override;

    std::uint32_t field_;
};

} // namespace lumeqa::platform
