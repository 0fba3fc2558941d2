#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// The fields of a document, or those of its selection as the selection is at each call: Add
// and ToggleShowCodes.
class FieldsObject final : public DocumentObjectBase {
  public:
    enum class Scope { Selection, Document };

    FieldsObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc,
                 Scope scope)
        : DocumentObjectBase(app, app->Members().fields, std::move(doc)), scope_(scope) {}

  private:
    HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                     ExceptionInfo* error) override;
    HRESULT Add(std::span<Variant> args, Variant* result, ExceptionInfo* error);

    Scope scope_;
};

} // namespace lumeqa::platform
