#include "WordApplicationServer.h"

#include "ApplicationObject.h"

namespace lumeqa::platform {

namespace {

constexpr unsigned M = DISPATCH_METHOD;
constexpr unsigned G = DISPATCH_PROPERTYGET;
constexpr unsigned P = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

const MemberEntry Application[] = {
    {u"Visible", 23, Member::Visible, P},
    {u"Documents", 6, Member::Documents, G},
    {u"Selection", 5, Member::Selection, G},
    {u"Quit", 1105, Member::Quit, M},
};
const MemberEntry Documents[] = {
    {u"Add", 14, Member::Add, M},
};
// Document property 448 is not offered: there is nothing it would change here.
const MemberEntry Document[] = {
    {u"SaveAs", 376, Member::SaveAs, M},
    {u"Close", 1105, Member::Close, M},
};
const MemberEntry Selection[] = {
    {u"Text", 0, Member::Text, P},
    {u"Font", 5, Member::Font, G | P},
    {u"Fields", 64, Member::Fields, G},
    {u"Range", 400, Member::Range, G},
    {u"Delete", 127, Member::Delete, M},
    {u"TypeBackspace", 513, Member::TypeBackspace, M},
    {u"TypeText", 507, Member::TypeText, M},
    {u"TypeParagraph", 512, Member::TypeParagraph, M},
    {u"HomeKey", 504, Member::HomeKey, M},
    {u"EndKey", 505, Member::EndKey, M},
    {u"WholeStory", 524, Member::WholeStory, M},
    {u"Paste", 121, Member::Paste, M},
};
const MemberEntry Font[] = {
    {u"Name", 142, Member::Name, P},
    {u"Size", 141, Member::Size, P},
};
const MemberEntry Fields[] = {
    {u"Add", 105, Member::Add, M},
    {u"ToggleShowCodes", 100, Member::ToggleShowCodes, M},
};

const ServerMembers WordMembers{Application, Documents, Document, Selection, Font, Fields, {}, {}};

} // namespace

const ServerMembers& WordApplicationServer::Members() {
    return WordMembers;
}

DispatchPtr WordApplicationServer::Create(OfficeServerOptions options) {
    options.members = WordMembers;
    return std::make_shared<ApplicationObject>(
        std::make_shared<OfficeApplication>(std::move(options)));
}

} // namespace lumeqa::platform
