#pragma once

#include "AutomationTypes.h"

// The dispatch identifiers of the Word members the exports call, and the values of their
// arguments.
namespace lumeqa::exports::word {

using platform::DISPID;

// Application
constexpr DISPID Visible = 23;
constexpr DISPID Documents = 6;
constexpr DISPID Selection = 5;
constexpr DISPID Quit = 1105;
// Documents
constexpr DISPID Add = 14;
// Document
constexpr DISPID Property448 = 448;
constexpr DISPID SaveAs = 376;
constexpr DISPID Close = 1105;
// Selection
constexpr DISPID Text = 0;
constexpr DISPID Font = 5;
constexpr DISPID Fields = 64;
constexpr DISPID Range = 400;
constexpr DISPID Delete = 127;
constexpr DISPID TypeBackspace = 513;
constexpr DISPID TypeText = 507;
constexpr DISPID TypeParagraph = 512;
constexpr DISPID HomeKey = 504;
constexpr DISPID EndKey = 505;
constexpr DISPID WholeStory = 524;
constexpr DISPID Paste = 121;
// Font
constexpr DISPID Name = 142;
constexpr DISPID Size = 141;
// Fields
constexpr DISPID FieldsAdd = 105;
constexpr DISPID ToggleShowCodes = 100;

// Units of HomeKey, EndKey and Delete.
constexpr std::int32_t Character = 1;
constexpr std::int32_t Line = 5;
constexpr std::int32_t Story = 6;

} // namespace lumeqa::exports::word
