#pragma once

#include "DispatchDriver.h"
#include "HtmlBuilder.h"

// The steps both Word exports take on the application and its selection.
namespace lumeqa::exports::WordDocumentSteps {

// Shows Word and adds a visible document (property 448 set, its errors ignored); the new
// document.
platform::DispatchDriver AddVisibleDocument(platform::DispatchDriver& application,
                                            platform::AutomationRun& run);

// Puts the base font of the layout (the characters' with the readings above them, else the
// readings') on the selection through its font object.
void SetBaseFont(platform::DispatchDriver& selection, const HtmlStyle& style, bool pinyinAbove);

} // namespace lumeqa::exports::WordDocumentSteps
