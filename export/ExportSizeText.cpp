#include "ExportSizeText.h"

#include "HtmlBuilder.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumeqa::exports {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string ExportSizeText(float size) {
    // The size text the exports write into their styles and field codes.
    return HtmlBuilder::SizeText(size);
}

float ReadExportSize(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Digits, or a decimal point before one; "inf", "nan" and hexadecimal forms are no sizes.
    const bool startsNumber =
        i < text.size() &&
        (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])));
    if (!startsNumber)
        return 0;
    double value = 0;
    const char* first = text.data() + i;
    auto [end, error] =
        std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end == first || !std::isfinite(value) ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return 0;
    const auto size = static_cast<float>(value);
    return negative ? -size : size;
}

} // namespace lumeqa::exports
