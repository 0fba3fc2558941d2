#pragma once

#include "AutomationTypes.h"

#include <span>

namespace lumeqa::platform {

// Every member an office server's objects can have. Each server lists the ones it offers, with
// their names and identifiers, object by object.
enum class Member {
    Visible,
    Documents,
    Selection,
    Quit,
    Add,
    Fields,
    SaveAs,
    Close,
    Text,
    Font,
    Range,
    Delete,
    TypeBackspace,
    TypeText,
    TypeParagraph,
    HomeKey,
    EndKey,
    WholeStory,
    Paste,
    Name,
    Size,
    ToggleShowCodes,
    Code,
};

struct MemberEntry {
    const char16_t* name;
    DISPID id;
    Member member;
    unsigned kinds; // the InvokeKind values it answers
};

using MemberTable = std::span<const MemberEntry>;

// The members of one server, by object.
struct ServerMembers {
    MemberTable application;
    MemberTable documents;
    MemberTable document;
    MemberTable selection;
    MemberTable font;
    MemberTable fields;
    MemberTable field;
    MemberTable range;
};

} // namespace lumeqa::platform
