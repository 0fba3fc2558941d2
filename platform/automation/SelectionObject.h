#pragma once

#include "OfficeObject.h"

namespace lumeqa::platform {

// The selection of a document: typing, deleting, moving, the font, the range and the fields
// of the selected text, and Paste from the clipboard.
class SelectionObject final : public DocumentObjectBase {
  public:
    SelectionObject(std::shared_ptr<OfficeApplication> app, std::shared_ptr<OfficeDocument> doc)
        : DocumentObjectBase(app, app->Members().selection, std::move(doc)) {}

  private:
    HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                     ExceptionInfo* error) override;
    HRESULT Move(Member member, std::span<Variant> args, ExceptionInfo* error);
    HRESULT PutFont(std::span<Variant> args);
    void Paste();
};

} // namespace lumeqa::platform
