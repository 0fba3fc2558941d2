#include "MainWindowTexts.h"

#include "TextCodec.h"

namespace lumeqa::app::texts {

std::string SampleText() {
    return platform::Utf8ToGb18030(
        "这是一个示例! \r\nPravindov4.7\r\n可以通过右键菜单改变文字大小\r\n"
        "或者将结果导出为MS Word/WPS/HTML格式");
}

QString EditedReadingsQuestion() {
    return QString::fromUtf8("你已编辑过同音字了, 如果选择\"是\"将会删除文本框里内容\n, 是否继续?");
}

QString SegmentUndoQuestion() {
    return QString::fromUtf8("是否恢复上一分词前的内容?");
}

QString NotAnInteger() {
    return QString::fromUtf8("请键入一个整数。");
}

QString IntegerOutOfRange(int minimum, int maximum) {
    return QString::fromUtf8("“请填入一个在%1和%2之间的整数。”").arg(minimum).arg(maximum);
}

QString ReplaceNotEnabled() {
    return QString::fromUtf8("请先选择启用替换功能! \n\tTovrik");
}

QString ReplaceFindEmpty() {
    return QString::fromUtf8("请先输入要替换的内容! \n\tTovrik");
}

QString ReplaceAlreadyAdded() {
    return QString::fromUtf8("已经添加过了, 呵呵! \n\tTovrik");
}

QString ReplaceNothingSelected() {
    return QString::fromUtf8("没有选择可以删除的项, 呵呵! \n\tTovrik");
}

QString NoResult() {
    return QString::fromUtf8("没有转换结果!\nTovrik");
}

QString BadSequencesReplaced(const QString& file, size_t count, size_t firstOffset) {
    return QString::fromUtf8("文件 %1 中有%2处无效的UTF-8字节, 已替换为\"\uFFFD\" "
                             "(第一处的字节偏移: %3)!\n\tTovrik")
        .arg(file)
        .arg(count)
        .arg(firstOffset);
}

QString WubiCaption(int wubiVersion) {
    return QString::fromUtf8(wubiVersion == 1 ? "输出五笔编码86" : "输出五笔编码98");
}

} // namespace lumeqa::app::texts
