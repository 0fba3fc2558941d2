#include "WpsExport.h"

#include "BstrText.h"
#include "EqFieldCode.h"
#include "LateBoundCalls.h"

namespace lumeqa::exports {

using platform::DispatchPtr;
using platform::Gb18030ToUtf16;
using platform::LateBoundCalls;
using platform::Variant;

namespace {

// Takes the selection's range, gives it the text and moves to the end of the line.
void TypeAtSelection(const DispatchPtr& selection, const std::string& text) {
    const DispatchPtr range = LateBoundCalls::GetObject(selection, u"Range");
    LateBoundCalls::Put(range, u"Text", Variant::Bstr(Gb18030ToUtf16(text)));
    LateBoundCalls::Method(selection, u"EndKey");
}

// A size cut to whole points, as a 4-byte integer.
std::int32_t WholePoints(float size) {
    if (!(size > -2147483648.0f && size < 2147483648.0f))
        return 0;
    return static_cast<std::int32_t>(size);
}

} // namespace

void WpsExport::Run(const DispatchPtr& application, const RubyUnits& units, bool pinyinAbove,
                    const HtmlStyle& style, bool addSpace) {
    LateBoundCalls::Put(application, u"Visible", Variant::Bool(true));
    const DispatchPtr documents = LateBoundCalls::GetObject(application, u"Documents");
    Variant added;
    LateBoundCalls::Method(documents, u"Add", {}, &added);
    const DispatchPtr document = added.AsDispatch();
    const DispatchPtr selection = LateBoundCalls::GetObject(application, u"Selection");
    const DispatchPtr font = LateBoundCalls::GetObject(selection, u"Font");
    // The hanzi font whatever the layout, its size cut to whole points.
    LateBoundCalls::Put(font, u"Name", Variant::Bstr(Gb18030ToUtf16(style.fontHanzi)));
    LateBoundCalls::Put(font, u"Size", Variant::I4(WholePoints(style.sizeHanzi)));
    const DispatchPtr fields = LateBoundCalls::GetObject(document, u"Fields");

    for (const RubyUnit& unit : units) {
        switch (unit.kind) {
        case RubyUnit::Kind::Ruby: {
            const DispatchPtr range = LateBoundCalls::GetObject(selection, u"Range");
            Variant copy[1] = {Variant::Dispatch(range)};
            Variant field;
            LateBoundCalls::Method(fields, u"Add", copy, &field);
            const DispatchPtr code = LateBoundCalls::GetObject(field.AsDispatch(), u"Code");
            LateBoundCalls::Put(
                code, u"Text",
                Variant::Bstr(Gb18030ToUtf16(EqFieldCode(unit, pinyinAbove, style))));
            LateBoundCalls::Method(selection, u"EndKey");
            if (addSpace)
                TypeAtSelection(selection, " ");
            break;
        }
        case RubyUnit::Kind::Plain:
            TypeAtSelection(selection, unit.text);
            break;
        case RubyUnit::Kind::LineEnd:
            LateBoundCalls::Method(selection, u"TypeParagraph");
            break;
        }
    }
}

} // namespace lumeqa::exports
