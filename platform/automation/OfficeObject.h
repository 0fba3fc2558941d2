#pragma once

#include "DispatchObject.h"
#include "OfficeApplication.h"

#include <memory>
#include <optional>
#include <string>

namespace lumeqa::platform {

// What the objects of an office server share: finding members in the server's table, refusing
// calls after the server quit, and reading arguments.
class OfficeObject : public DispatchObject {
  public:
    HRESULT GetIDsOfNames(std::u16string_view name, DISPID& id) override;
    HRESULT Invoke(DISPID id, unsigned kinds, std::span<Variant> args, Variant* result,
                   ExceptionInfo* error) final;

  protected:
    OfficeObject(std::shared_ptr<OfficeApplication> app, MemberTable table)
        : app_(std::move(app)), table_(table) {}

    virtual HRESULT Call(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                         ExceptionInfo* error) = 0;

    // DISP_E_EXCEPTION with the description.
    static HRESULT Fail(ExceptionInfo* error, const std::string& description);
    static HRESULT Return(Variant* result, Variant value);
    // The argument at `i`, or null when it was not given or is missing.
    static const Variant* Arg(std::span<Variant> args, std::size_t i);
    // An optional whole-number argument; false when one is given that is not a number.
    static bool IntArg(std::span<Variant> args, std::size_t i, std::int32_t fallback,
                       std::int32_t& out);
    static const std::u16string* StringArg(std::span<Variant> args, std::size_t i);

    OfficeApplication& App() const { return *app_; }
    const std::shared_ptr<OfficeApplication>& AppPtr() const { return app_; }

  private:
    std::shared_ptr<OfficeApplication> app_;
    MemberTable table_;
};

// An object of one document: it keeps the document in use, and refuses calls once the
// document is closed.
class DocumentObjectBase : public OfficeObject {
  protected:
    DocumentObjectBase(std::shared_ptr<OfficeApplication> app, MemberTable table,
                       std::shared_ptr<OfficeDocument> document)
        : OfficeObject(app, table), document_(std::move(document)), use_(app->UseOf(document_)) {}

    HRESULT Call(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                 ExceptionInfo* error) final;
    virtual HRESULT CallOpen(Member member, unsigned kind, std::span<Variant> args, Variant* result,
                             ExceptionInfo* error) = 0;

    OfficeDocument& Document() const { return *document_; }
    const std::shared_ptr<OfficeDocument>& DocumentPtr() const { return document_; }
    WordDocument& Model() const { return document_->model; }

  private:
    std::shared_ptr<OfficeDocument> document_;
    std::shared_ptr<void> use_;
};

} // namespace lumeqa::platform
