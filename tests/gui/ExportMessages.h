#pragma once

// The messages the export commands show, as the tests expect them (UTF-8).

namespace lumeqa::test {

inline const char* const NeedLayout = "请选择\"上拼音下汉字\"或者\"上汉字下拼音\"!\n\tTovrik";
inline const char* const NeedSpaces = "请选择\"加上空格\"!\n\tTovrik";
inline const char* const OpenQuestion = "产生成功,要打开此文件吗?";

} // namespace lumeqa::test
