#pragma once

// The control IDs of the main window (template 102) and the commands of its menu, buttons and
// accelerator.
namespace lumeqa::app::ids {

// Buttons and boxes.
inline constexpr int Convert = 1; // the dialog's OK button
inline constexpr int Paste = 1043;
inline constexpr int Copy = 1040;
inline constexpr int About = 1041;
inline constexpr int Collapse = 1069;
inline constexpr int InputBox = 1000;
inline constexpr int ResultBox = 1001;
inline constexpr int ResultLabel = 1042;
inline constexpr int ProgressBar = 1094;
inline constexpr int Splitter = 1095;

// Layout radios.
inline constexpr int LayoutReadingsOnly = 1023;
inline constexpr int LayoutPinyinAbove = 1024;
inline constexpr int LayoutHanziAbove = 1025;
inline constexpr int LayoutHanziLeft = 1026;
inline constexpr int LayoutPinyinLeft = 1027;

// Option check boxes and case radios.
inline constexpr int ToneDigits = 1010;
inline constexpr int HanziOnly = 1011;
inline constexpr int AddSpaces = 1012;
inline constexpr int Traditional = 1013;
inline constexpr int ToneMarks = 1014;
inline constexpr int PrintForms = 1015;
inline constexpr int Orvena = 1016;
inline constexpr int Capitalize = 1017;
inline constexpr int UpperCase = 1018;
inline constexpr int LowerCase = 1019;
inline constexpr int Wubi = 1021;
inline constexpr int OtherFrame = 1022;
inline constexpr int Kana = 1028;
inline constexpr int OptionFrame = 1029;
inline constexpr int InitialsOnly = 1030;
inline constexpr int EditPolyphones = 1031;
inline constexpr int ScreenCapture = 1033;
inline constexpr int Zhuyin = 1034;
inline constexpr int ClipboardWatch = 1035;
inline constexpr int Segment = 1036;

// The option area: every control from FirstOption to LastOption.
inline constexpr int FirstOption = 1010;
inline constexpr int LastOption = 1036;

// Menu 133 and accelerator 148.
inline constexpr int MenuId = 133;
inline constexpr int AcceleratorId = 148;
inline constexpr int CmdTextColor = 32771;
inline constexpr int CmdBackColor = 32772;
inline constexpr int CmdAbout = 32773;
inline constexpr int CmdFontSize = 32774;
inline constexpr int CmdPolyphoneColor = 32775;
inline constexpr int CmdReload = 32776;
inline constexpr int CmdSaveText = 32777;
inline constexpr int CmdExportWord = 32778;
inline constexpr int CmdClear = 32779;
inline constexpr int CmdExportWps = 32780;
inline constexpr int CmdWrapDialog = 32781;
inline constexpr int CmdReplaceDialog = 32782;
inline constexpr int CmdWubiVersion = 32783;
inline constexpr int CmdEditReading = 32784;
inline constexpr int CmdOtherSettings = 32785;
inline constexpr int CmdShortcutDialog = 32786;
inline constexpr int CmdAddPhrase = 32787;
inline constexpr int CmdExportHtml = 32788;
// The About item of the system menu and the framework's help command.
inline constexpr unsigned SysCmdAbout = 16;
inline constexpr int CmdHelp = 57670;

// Timers of the main window.
inline constexpr unsigned PopupTimer = 1;
// Empties the clipboard a second after the hotkey replacement pasted back.
inline constexpr unsigned ClipboardClearTimer = 2;

} // namespace lumeqa::app::ids
