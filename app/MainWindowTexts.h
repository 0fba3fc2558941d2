#pragma once

#include <QString>

#include <cstddef>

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

// The messages of the replacement dialog.
QString ReplaceNotEnabled();
QString ReplaceFindEmpty();
QString ReplaceAlreadyAdded();
QString ReplaceNothingSelected();
// The message of the text export when the result box is empty.
QString NoResult();

// The message after a drop of a file read as UTF-8 whose bad sequences became U+FFFD: how
// many there were and the byte offset of the first.
QString BadSequencesReplaced(const QString& file, size_t count, size_t firstOffset);

// The caption of the Wubi check box 1021 for a Wubi version.
QString WubiCaption(int wubiVersion);

} // namespace lumeqa::app::texts
