#include "DocumentObject.h"

#include "BstrText.h"
#include "DocxWriter.h"
#include "FieldsObject.h"

namespace lumeqa::platform {

namespace {

// Word's numbers for the formats this server writes: a document (0), and the two Office Open
// XML documents (12, 16). All are written as Office Open XML.
bool IsDocumentFormat(std::int32_t format) {
    return format == 0 || format == 12 || format == 16;
}

} // namespace

HRESULT DocumentObject::CallOpen(Member member, unsigned, std::span<Variant> args, Variant* result,
                                 ExceptionInfo* error) {
    switch (member) {
    case Member::Fields:
        return Return(result, Variant::Dispatch(std::make_shared<FieldsObject>(
                                  AppPtr(), DocumentPtr(), FieldsObject::Scope::Document)));
    case Member::SaveAs:
        return SaveAs(args, error);
    case Member::Close: {
        // Close(save changes, format, route): 0 discards, -1 saves to the document's file.
        std::int32_t save = 0;
        if (!IntArg(args, 0, 0, save))
            return DISP_E_TYPEMISMATCH;
        if (save == -1) {
            if (Document().path.empty())
                return Fail(error, "The document has no file to be saved to.");
            if (const HRESULT hr = Save(Document().path, error); Failed(hr))
                return hr;
        } else if (save != 0) {
            return Fail(error, "There is no one to ask whether to save the document.");
        }
        App().CloseDocument(DocumentPtr());
        return S_OK;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT DocumentObject::SaveAs(std::span<Variant> args, ExceptionInfo* error) {
    const std::u16string* name = StringArg(args, 0);
    if (!name || name->empty())
        return Fail(error, "SaveAs needs a file name.");
    std::int32_t format = 0;
    if (!IntArg(args, 1, 0, format))
        return DISP_E_TYPEMISMATCH;
    if (!IsDocumentFormat(format))
        return Fail(error, "The document can only be saved as a Word document.");
    for (std::size_t password : {3u, 5u}) {
        if (const std::u16string* p = StringArg(args, password); p && !p->empty())
            return Fail(error, "The document cannot be protected by a password.");
        if (const Variant* v = Arg(args, password); v && !v->AsString())
            return DISP_E_TYPEMISMATCH;
    }
    return Save(Utf16ToUtf8(*name), error);
}

HRESULT DocumentObject::Save(const std::string& path, ExceptionInfo* error) {
    std::string why;
    if (!DocxWriter::Write(path, Model().Elements(), why))
        return Fail(error, "The document could not be saved as \"" + path + "\": " + why);
    Document().path = path;
    Document().writtenRevision = Model().Revision();
    return S_OK;
}

} // namespace lumeqa::platform
