#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// A document: its fields, SaveAs (as Office Open XML) and Close.
class DocumentObject final : public DocumentObjectBase {
  public:
    DocumentObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc)
        : DocumentObjectBase(app, app->Members().document, std::move(doc)) {}

    using DocumentObjectBase::Document;

  private:
    HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                     ExceptionInfo* error) override;
    HRESULT SaveAs(std::span<Variant> args, ExceptionInfo* error);
    HRESULT Save(const std::string& path, ExceptionInfo* error);
};

} // namespace lumeqa::platform
