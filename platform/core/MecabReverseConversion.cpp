#include "MecabReverseConversion.h"

#include "TextCodec.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>
#include <mecab.h>
#include <string_view>

namespace lumeqa::platform {

struct MecabReverseConversion::Api {
    decltype(&::mecab_new) create = nullptr;
    decltype(&::mecab_destroy) destroy = nullptr;
    decltype(&::mecab_dictionary_info) dictionaryInfo = nullptr;
    decltype(&::mecab_nbest_init2) nbestInit = nullptr;
    decltype(&::mecab_nbest_next_tonode) nbestNext = nullptr;
};

namespace {

template <typename F> bool Bind(void* library, const char* name, F& target) {
    target = reinterpret_cast<F>(::dlsym(library, name));
    return target != nullptr;
}

bool IsUtf8Charset(const char* charset) {
    if (!charset)
        return false;
    std::string c(charset);
    std::transform(c.begin(), c.end(), c.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return c == "utf-8" || c == "utf8";
}

// Field `index` of a comma-separated feature text, or empty.
std::string_view Field(std::string_view feature, int index) {
    size_t begin = 0;
    for (int k = 0; k < index; ++k) {
        size_t comma = feature.find(',', begin);
        if (comma == std::string_view::npos)
            return {};
        begin = comma + 1;
    }
    size_t end = feature.find(',', begin);
    return feature.substr(begin,
                          end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// The reading of one analysis: for each word its dictionary reading (field 8 of IPADIC's
// features), or its text when the dictionary has none; white space MeCab skipped stays.
std::string ReadingOf(const mecab_node_t* bos) {
    std::string reading;
    for (const mecab_node_t* node = bos; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const std::string_view surface(node->surface, node->length);
        if (node->rlength > node->length)
            reading.append(node->surface - (node->rlength - node->length),
                           node->rlength - node->length);
        std::string_view word =
            node->stat == MECAB_NOR_NODE && node->feature ? Field(node->feature, 7) : "";
        if (word.empty() || word == "*")
            word = surface;
        reading.append(word);
    }
    return reading;
}

} // namespace

std::string KatakanaToHiragana(const std::string& utf8) {
    std::string out = utf8;
    // ァ (U+30A1) to ン (U+30F3) are E3 82 A1 .. E3 83 B3; hiragana lie 0x60 code points lower.
    for (size_t i = 0; i + 2 < out.size(); ++i) {
        if (static_cast<unsigned char>(out[i]) != 0xE3)
            continue;
        const unsigned char b1 = static_cast<unsigned char>(out[i + 1]);
        const unsigned char b2 = static_cast<unsigned char>(out[i + 2]);
        if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80)
            continue;
        const unsigned cp = 0x3000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if (cp >= 0x30A1 && cp <= 0x30F3) {
            const unsigned h = cp - 0x60;
            out[i + 1] = static_cast<char>(0x80 | ((h >> 6) & 0x3F));
            out[i + 2] = static_cast<char>(0x80 | (h & 0x3F));
        }
        i += 2;
    }
    return out;
}

std::unique_ptr<MecabReverseConversion>
MecabReverseConversion::Open(const std::string& library, const std::string& dictionary) {
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto api = std::make_unique<Api>();
    if (!Bind(handle, "mecab_new", api->create) || !Bind(handle, "mecab_destroy", api->destroy) ||
        !Bind(handle, "mecab_dictionary_info", api->dictionaryInfo) ||
        !Bind(handle, "mecab_nbest_init2", api->nbestInit) ||
        !Bind(handle, "mecab_nbest_next_tonode", api->nbestNext)) {
        ::dlclose(handle);
        return nullptr;
    }
    std::string program = "mecab", option = "-d", folder = dictionary;
    char* argv[] = {program.data(), option.data(), folder.data(), nullptr};
    mecab_t* tagger = api->create(3, argv);
    if (!tagger) {
        ::dlclose(handle);
        return nullptr;
    }
    const mecab_dictionary_info_t* info = api->dictionaryInfo(tagger);
    if (!info || !IsUtf8Charset(info->charset)) {
        api->destroy(tagger);
        ::dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<MecabReverseConversion>(
        new MecabReverseConversion(handle, std::move(api), tagger));
}

MecabReverseConversion::MecabReverseConversion(void* library, std::unique_ptr<Api> api,
                                               mecab_t* tagger)
    : library_(library), api_(std::move(api)), tagger_(tagger) {}

MecabReverseConversion::~MecabReverseConversion() {
    api_->destroy(tagger_);
    ::dlclose(library_);
}

std::string MecabReverseConversion::Description() const {
    return "Japanese reverse conversion: MeCab with IPADIC (IME Standard)";
}

bool MecabReverseConversion::Candidates(const std::string& run,
                                        std::vector<std::string>& candidates) {
    candidates.clear();
    const std::string utf8 = Gb18030ToUtf8(run);
    if (utf8.empty())
        return true;
    if (!api_->nbestInit(tagger_, utf8.data(), utf8.size()))
        return false;
    for (int k = 0; k < Analyses; ++k) {
        const mecab_node_t* bos = api_->nbestNext(tagger_);
        if (!bos)
            break;
        std::string reading = Utf8ToGb18030(KatakanaToHiragana(ReadingOf(bos)));
        if (std::find(candidates.begin(), candidates.end(), reading) == candidates.end())
            candidates.push_back(std::move(reading));
    }
    return true;
}

} // namespace lumeqa::platform
