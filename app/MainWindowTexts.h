#pragma once

#include <QString>

#include <string>

// The texts the main window shows or puts into its boxes.
namespace lumeqa::app::texts {

// The input text of a new window (GB18030).
std::string SampleText();

// Questions and messages.
QString EditedReadingsQuestion();
QString SegmentUndoQuestion();
QString NotAnInteger();
QString IntegerOutOfRange(int minimum, int maximum);

// The caption of the Wubi check box 1021 for a Wubi version.
QString WubiCaption(int wubiVersion);

} // namespace lumeqa::app::texts
