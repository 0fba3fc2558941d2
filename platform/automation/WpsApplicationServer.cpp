#include "WpsApplicationServer.h"

#include "ApplicationObject.h"

namespace lumeqa::platform {

namespace {

constexpr unsigned M = DISPATCH_METHOD;
constexpr unsigned G = DISPATCH_PROPERTYGET;
constexpr unsigned P = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

// The identifiers are this server's own; callers find them by name.
const MemberEntry Application[] = {
    {u"Visible", 1, Member::Visible, P},
    {u"Documents", 2, Member::Documents, G},
    {u"Selection", 3, Member::Selection, G},
    {u"Quit", 4, Member::Quit, M},
};
const MemberEntry Documents[] = {
    {u"Add", 1, Member::Add, M},
};
const MemberEntry Document[] = {
    {u"Fields", 1, Member::Fields, G},
};
const MemberEntry Selection[] = {
    {u"Font", 1, Member::Font, G},
    {u"Range", 2, Member::Range, G},
    {u"EndKey", 3, Member::EndKey, M},
    {u"TypeParagraph", 4, Member::TypeParagraph, M},
};
const MemberEntry Font[] = {
    {u"Name", 1, Member::Name, P},
    {u"Size", 2, Member::Size, P},
};
const MemberEntry Fields[] = {
    {u"Add", 1, Member::Add, M},
};
const MemberEntry Field[] = {
    {u"Code", 1, Member::Code, G},
};
const MemberEntry Range[] = {
    {u"Text", 0, Member::Text, P},
};

const ServerMembers WpsMembers{Application, Documents, Document, Selection,
                               Font,        Fields,    Field,    Range};

} // namespace

const ServerMembers& WpsApplicationServer::Members() {
    return WpsMembers;
}

DispatchPtr WpsApplicationServer::Create(OfficeServerOptions options) {
    options.members = WpsMembers;
    options.program = DocumentViewer::Program::Wps;
    return std::make_shared<ApplicationObject>(
        std::make_shared<OfficeApplication>(std::move(options)));
}

} // namespace lumeqa::platform
