#include "ReadingLookup.h"

#include "Gb18030.h"

namespace lumeqa {

static bool ReadingAt(std::string_view table, size_t j, size_t charLen, std::string_view& reading) {
    size_t lf = table.find('\n', j + charLen);
    if (lf == std::string_view::npos)
        return false;
    reading = table.substr(j + charLen, lf - (j + charLen));
    return true;
}

static size_t IndexedPosition(const CharIndex& index, std::string_view character) {
    if (character.size() != 2)
        return std::string_view::npos;
    uint32_t j = index.Find(static_cast<unsigned char>(character[0]),
                            static_cast<unsigned char>(character[1]));
    return j == CharIndex::None ? std::string_view::npos : j;
}

bool DefaultReadingLiteral(std::string_view table, std::string_view character,
                           std::string_view& reading) {
    size_t j = gb::FindWholeChar(table, character, 0);
    if (j == std::string_view::npos)
        return false;
    return ReadingAt(table, j, character.size(), reading);
}

bool DefaultReadingIndexed(std::string_view table, const CharIndex& index,
                           std::string_view character, std::string_view& reading) {
    size_t j = IndexedPosition(index, character);
    if (j == std::string_view::npos)
        return false;
    return ReadingAt(table, j, character.size(), reading);
}

static void FieldAt(std::string_view table, size_t j, std::string_view& field) {
    // The character, one separator byte, then the field up to the line end (CR LF).
    size_t begin = std::min(table.size(), j + 3);
    size_t lf = table.find('\n', begin);
    size_t end = lf == std::string_view::npos ? table.size() : lf;
    if (end > begin && table[end - 1] == '\r')
        --end;
    field = table.substr(begin, end - begin);
}

bool WubiFieldLiteral(std::string_view table, std::string_view character, std::string_view& field) {
    size_t j = gb::FindWholeChar(table, character, 0);
    if (j == std::string_view::npos)
        return false;
    FieldAt(table, j, field);
    return true;
}

bool WubiFieldIndexed(std::string_view table, const CharIndex& index, std::string_view character,
                      std::string_view& field) {
    size_t j = IndexedPosition(index, character);
    if (j == std::string_view::npos)
        return false;
    FieldAt(table, j, field);
    return true;
}

std::string_view WubiCode(std::string_view field, int version) {
    size_t comma = field.find(',');
    if (comma == std::string_view::npos)
        return field;
    return version == 1 ? field.substr(0, comma) : field.substr(comma + 1);
}

} // namespace lumeqa
