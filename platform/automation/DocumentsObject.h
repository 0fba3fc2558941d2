#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// The documents collection: Add makes a new, empty document and makes it the active one.
class DocumentsObject final : public OfficeObject {
  public:
    explicit DocumentsObject(std::shared_ptr<OfficeApplication> app)
        : OfficeObject(app, app->Members().documents) {}

  private:
    HRESULT Call(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                 ExceptionInfo* error) override;
};

} // namespace lumeqa::platform
