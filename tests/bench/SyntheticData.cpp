#include "SyntheticData.h"

#include "DataFileAccess.h"
#include "SystemDataFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace lumeqa::bench {

namespace {

// The syllables of standard pinyin ("v" for ü).
constexpr std::string_view SyllableList =
    "a o e ai ei ao ou an en ang eng er yi ya ye yao you yan yin yang ying yong yu yue yuan yun "
    "wu wa wo wai wei wan wen wang weng "
    "ba bo bai bei bao ban ben bang beng bi bie biao bian bin bing bu "
    "pa po pai pei pao pou pan pen pang peng pi pie piao pian pin ping pu "
    "ma mo me mai mei mao mou man men mang meng mi mie miao miu mian min ming mu "
    "fa fo fei fou fan fen fang feng fu "
    "da de dai dei dao dou dan den dang deng dong di die diao diu dian ding du duo dui duan dun "
    "ta te tai tao tou tan tang teng tong ti tie tiao tian ting tu tuo tui tuan tun "
    "na ne nai nei nao nou nan nen nang neng nong ni nie niao niu nian nin niang ning nu nuo "
    "nuan nv nve "
    "la le lai lei lao lou lan lang leng long li lia lie liao liu lian lin liang ling lu luo "
    "luan lun lv lve "
    "ga ge gai gei gao gou gan gen gang geng gong gu gua guo guai gui guan gun guang "
    "ka ke kai kao kou kan ken kang keng kong ku kua kuo kuai kui kuan kun kuang "
    "ha he hai hei hao hou han hen hang heng hong hu hua huo huai hui huan hun huang "
    "ji jia jie jiao jiu jian jin jiang jing jiong ju jue juan jun "
    "qi qia qie qiao qiu qian qin qiang qing qiong qu que quan qun "
    "xi xia xie xiao xiu xian xin xiang xing xiong xu xue xuan xun "
    "zha zhe zhi zhai zhei zhao zhou zhan zhen zhang zheng zhong zhu zhua zhuo zhuai zhui zhuan "
    "zhun zhuang "
    "cha che chi chai chao chou chan chen chang cheng chong chu chua chuo chuai chui chuan chun "
    "chuang "
    "sha she shi shai shei shao shou shan shen shang sheng shu shua shuo shuai shui shuan shun "
    "shuang "
    "re ri rao rou ran ren rang reng rong ru ruo rui ruan run "
    "za ze zi zai zei zao zou zan zen zang zeng zong zu zuo zui zuan zun "
    "ca ce ci cai cao cou can cen cang ceng cong cu cuo cui cuan cun "
    "sa se si sai sao sou san sen sang seng song su suo sui suan sun";

// Some syllables of Cantonese Jyutping.
constexpr std::string_view OrvenaSyllableList =
    "aa aai aak aam aan aang aap aat aau ai ak am an ang ap at au baa baai baak baan baang bat "
    "bei bik bin bing bit bou bun caa caai cam can cang cat cau ce ci cik cin cing cit co coeng "
    "cyun daa daai daan dai dak dang dei dik din ding dit diu do doi dou dung dyun faa faai "
    "faan fai fan fat fau fei fo fong fu fung gaa gaai gaan gai gam gan gau gei geng gik gin "
    "ging go goi gong gou gu gung gwaa gwai gwan gwok gwong haa haai haak hai ham han hang hau "
    "hei hin hing ho hoi hon hou hung hyun jaa jan jat jau je jeng jik jin jing jiu jyu jyun "
    "kaa kai kau kei king kwai laa laai lai lam lang lau lei lik lin ling lo loi lok lou lung "
    "lyun maa maai maan mai man mat mau mei min ming mo mou mun naa naam nei ngaa ngo ngoi nin "
    "ning noi nou nung oi on ou saa saai saam san sang sau se sei sik sin sing siu so sou sung "
    "syu syun taa taai tai tau tin ting to toi tou tung waa waai wai wan wing wong wu zaa zaai "
    "zai zau ze zi zik zin zing ziu zo zoeng zou zung zyu zyun";

std::vector<std::string> Words(std::string_view list) {
    std::vector<std::string> out;
    std::istringstream in{std::string(list)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string Char2(unsigned lead, unsigned trail) {
    return {static_cast<char>(lead), static_cast<char>(trail)};
}

// Bopomofo symbols A8C5 (ㄅ) to A8E9 (ㄩ) by their place in that row.
std::string Bopomofo(int k) {
    return Char2(0xA8, 0xC5u + static_cast<unsigned>(k));
}

// The zhuyin spelling of a syllable.
std::string ZhuyinOf(std::string s) {
    static const std::vector<std::pair<std::string, int>> initials = {
        {"zh", 14}, {"ch", 15}, {"sh", 16}, {"b", 0},  {"p", 1},  {"m", 2},  {"f", 3},
        {"d", 4},   {"t", 5},   {"n", 6},   {"l", 7},  {"g", 8},  {"k", 9},  {"h", 10},
        {"j", 11},  {"q", 12},  {"x", 13},  {"r", 17}, {"z", 18}, {"c", 19}, {"s", 20}};
    static const std::map<std::string, std::vector<int>> finals = {
        {"a", {21}},       {"o", {22}},        {"e", {23}},        {"ai", {25}},
        {"ei", {26}},      {"ao", {27}},       {"ou", {28}},       {"an", {29}},
        {"en", {30}},      {"ang", {31}},      {"eng", {32}},      {"er", {33}},
        {"ong", {35, 32}}, {"i", {34}},        {"ia", {34, 21}},   {"ie", {34, 24}},
        {"iao", {34, 27}}, {"iu", {34, 28}},   {"iou", {34, 28}},  {"ian", {34, 29}},
        {"in", {34, 30}},  {"iang", {34, 31}}, {"ing", {34, 32}},  {"iong", {36, 32}},
        {"u", {35}},       {"ua", {35, 21}},   {"uo", {35, 22}},   {"uai", {35, 25}},
        {"ui", {35, 26}},  {"uei", {35, 26}},  {"uan", {35, 29}},  {"un", {35, 30}},
        {"uen", {35, 30}}, {"uang", {35, 31}}, {"ueng", {35, 32}}, {"v", {36}},
        {"ve", {36, 24}},  {"van", {36, 29}},  {"vn", {36, 30}}};
    std::string out;
    int initial = -1;
    for (const auto& [text, k] : initials) {
        if (s.compare(0, text.size(), text) == 0) {
            initial = k;
            s.erase(0, text.size());
            break;
        }
    }
    if (initial < 0 && !s.empty() && (s[0] == 'y' || s[0] == 'w')) {
        // y and w spell the medials.
        bool y = s[0] == 'y';
        s.erase(0, 1);
        if (y && s.compare(0, 1, "u") == 0)
            s[0] = 'v';
        else if (y && s.compare(0, 1, "i") != 0)
            s.insert(0, "i");
        else if (!y && s.compare(0, 1, "u") != 0)
            s.insert(0, "u");
    }
    if (initial >= 11 && initial <= 13 && !s.empty() && s[0] == 'u')
        s[0] = 'v'; // ju, qu, xu
    if (initial >= 0)
        out += Bopomofo(initial);
    if (initial >= 14 && s == "i")
        return out; // zhi, chi, shi, ri, zi, ci, si
    auto it = finals.find(s);
    if (it != finals.end())
        for (int k : it->second)
            out += Bopomofo(k);
    return out;
}

} // namespace

size_t DataFiles::TotalBytes() const {
    return e3.size() + e2.size() + e8.size() + e7.size() + e9.size() + e4.size() + e1.size() +
           shengpizi.size() + duoyinzi.size() + sandhi.size();
}

SyntheticData::SyntheticData(DataSizes sizes, uint32_t seed) : sizes_(sizes), rng_(seed) {
    // The GBK ideographs of B0A1-F7FE, the common ones (B0-D7) first.
    std::vector<std::string> common, rare, extension;
    for (unsigned lead = 0xB0; lead <= 0xF7; ++lead)
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail)
            if (!(lead == 0xD7 && trail >= 0xFA))
                (lead <= 0xD7 ? common : rare).push_back(Char2(lead, trail));
    // Extension ideographs (GBK/3 and GBK/4).
    for (unsigned lead = 0x81; lead <= 0xA0; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail)
            if (trail != 0x7F)
                extension.push_back(Char2(lead, trail));
    for (unsigned lead = 0xAA; lead <= 0xFE; ++lead)
        for (unsigned trail = 0x40; trail <= 0xA0; ++trail)
            if (trail != 0x7F)
                extension.push_back(Char2(lead, trail));

    std::shuffle(common.begin(), common.end(), rng_);
    std::shuffle(rare.begin(), rare.end(), rng_);
    byFrequency_ = common;
    byFrequency_.insert(byFrequency_.end(), rare.begin(), rare.end());

    // Polyphonic characters: many among the most frequent ones, as in real text.
    std::vector<size_t> ranks;
    for (size_t r = 0; r < byFrequency_.size(); ++r)
        ranks.push_back(r);
    std::shuffle(ranks.begin() + 1000, ranks.end(), rng_);
    std::shuffle(ranks.begin(), ranks.begin() + 1000, rng_);
    const size_t fromTop = std::min<size_t>(sizes_.polyphonicCharacters * 3 / 20, 1000);
    for (size_t k = 0; k < fromTop; ++k)
        polyphonic_.push_back(byFrequency_[ranks[k]]);
    for (size_t k = 1000; polyphonic_.size() < sizes_.polyphonicCharacters; ++k)
        polyphonic_.push_back(byFrequency_[ranks[k]]);

    // Every ideograph of B0A1-F7FE has a reading line, polyphonic ones two or three; extension
    // characters fill up the lines.
    characters_ = byFrequency_;
    size_t lines = characters_.size() + polyphonic_.size() * 3 / 2;
    std::shuffle(extension.begin(), extension.end(), rng_);
    for (size_t k = 0; k < extension.size() && lines < sizes_.readingLines; ++k, ++lines)
        characters_.push_back(extension[k]);

    double total = 0;
    for (size_t r = 0; r < byFrequency_.size(); ++r) {
        total += 1.0 / (static_cast<double>(r) + 10.0);
        zipf_.push_back(total);
    }
}

std::string SyntheticData::Syllable() {
    static const std::vector<std::string> syllables = Words(SyllableList);
    return syllables[R(syllables.size())];
}

std::string SyntheticData::Reading() {
    unsigned r = R(20);
    char tone = r < 19 ? static_cast<char>('1' + r % 4) : '5';
    return Syllable() + tone;
}

std::string SyntheticData::OrvenaReading() {
    static const std::vector<std::string> syllables = Words(OrvenaSyllableList);
    return syllables[R(syllables.size())] + static_cast<char>('1' + R(6));
}

const std::string& SyntheticData::FrequentCharacter() {
    if (R(100) == 0)
        return characters_[byFrequency_.size() + R(characters_.size() - byFrequency_.size())];
    double u = static_cast<double>(rng_()) / 4294967296.0 * zipf_.back();
    size_t r = static_cast<size_t>(std::lower_bound(zipf_.begin(), zipf_.end(), u) - zipf_.begin());
    return byFrequency_[std::min(r, byFrequency_.size() - 1)];
}

// A listed phrase of two to four characters containing x; a doubled x is followed by the
// reading of the second one.
std::string SyntheticData::Phrase(const std::string& x) {
    std::string p;
    if (R(40) == 0) {
        p = x + x;
        if (samplePhrases_.size() < 60000)
            samplePhrases_.push_back(p);
        return p + Reading();
    }
    unsigned len = 2 + (R(10) < 7 ? 0 : 1 + R(2));
    unsigned at = R(len);
    for (unsigned k = 0; k < len; ++k)
        p += k == at ? x : FrequentCharacter();
    if (R(4) == 0 && samplePhrases_.size() < 60000)
        samplePhrases_.push_back(p);
    return p;
}

std::string SyntheticData::PhraseRecords(size_t lines, bool orvena) {
    std::string out;
    out.reserve(lines * 44);
    const size_t perCharacter = lines / polyphonic_.size();
    size_t written = 0;
    for (size_t c = 0; c < polyphonic_.size(); ++c) {
        const std::string& x = polyphonic_[c];
        size_t n = c + 1 == polyphonic_.size() ? lines - written : perCharacter;
        int readings = 2 + static_cast<int>(R(2));
        std::vector<std::string> names;
        for (int r = 0; r < readings; ++r)
            names.push_back(orvena ? OrvenaReading() : Reading());
        // One record per reading; the lines go to the readings unevenly.
        for (int r = 0; r < readings; ++r) {
            size_t m = r + 1 == readings ? n : std::max<size_t>(1, n / 2);
            n -= std::min(n, m);
            out += "." + x + "\n";
            for (size_t k = 0; k < m; ++k) {
                out += names[static_cast<size_t>(r)];
                unsigned phrases = 3 + R(6);
                for (unsigned q = 0; q < phrases; ++q)
                    out += " " + Phrase(x);
                out += "\n";
                ++written;
            }
        }
    }
    return out;
}

DataFiles SyntheticData::MakeFiles() {
    DataFiles f;
    std::unordered_map<std::string, int> extra;
    for (const std::string& x : polyphonic_)
        extra[x] = 1 + static_cast<int>(R(2));
    f.e3.reserve(characters_.size() * 12);
    for (const std::string& x : characters_) {
        f.e3 += x + Reading() + "\n";
        auto it = extra.find(x);
        if (it != extra.end())
            for (int k = 0; k < it->second; ++k)
                f.e3 += x + Reading() + "\n";
    }
    for (const std::string& x : characters_)
        f.e8 += x + OrvenaReading() + "\n";
    f.e2 = PhraseRecords(sizes_.phraseLines, false);
    f.e7 = PhraseRecords(sizes_.orvenaPhraseLines, true);

    static const std::string keys = "abcdefghijklmnopqrstuvwxy";
    auto code = [&] {
        std::string c;
        unsigned n = 1 + R(4);
        for (unsigned k = 0; k < n; ++k)
            c.push_back(keys[R(keys.size())]);
        return c;
    };
    for (const std::string& x : characters_) {
        std::string c86 = code();
        f.e9 += x + " " + c86 + "," + (R(5) == 0 ? code() : c86) + "\r\n";
    }

    for (const std::string& s : Words(SyllableList))
        f.e4 += s + "\t" + ZhuyinOf(s) + "\r\n";

    // Kana key lines: hiragana A4A1-A4F3 with a romaji value.
    static const std::vector<std::string> romaji =
        Words("a i u e o ka ki ku ke ko sa shi su se so");
    for (unsigned trail = 0xA1; trail <= 0xF3; ++trail)
        f.e1 += Char2(0xA4, trail) + " " + romaji[trail % romaji.size()] + "\r\n";

    for (size_t k = 0; k < 100; ++k)
        f.shengpizi += characters_[characters_.size() - 1 - k] + Reading() + "\n";
    for (size_t k = 0; k < 20; ++k) {
        const std::string& x = polyphonic_[k * 7];
        // A full-width space between reading and phrases, as users type it.
        f.duoyinzi += "." + x + "\n" + Reading() + "\xA1\xA1" + Phrase(x) + " " + Phrase(x) + "\n";
    }
    for (size_t k = 0; k < sizes_.sandhiWords; ++k)
        f.sandhi += FrequentCharacter() + FrequentCharacter() + "\n";
    return f;
}

std::string SyntheticData::MakeText(size_t bytes) {
    static const std::vector<std::string> clauseEnds = {
        "\xA3\xAC", "\xA3\xAC", "\xA3\xAC", "\xA3\xAC", "\xA1\xA3", "\xA1\xA3",
        "\xA1\xA2", "\xA3\xBB", "\xA3\xBA", "\xA3\xBF", "\xA3\xA1"}; // ，，，，。。、；：？！
    static const std::vector<std::string> ascii = {
        " iPhone ",      "2024", " CPU ", "3.5",   " Wi-Fi ", "100",   " OK", "(1)",
        " http://a.cn ", " A ",  "12:30", " USB ", "5G",      " the ", " PDF"};
    std::string t;
    t.reserve(bytes + 256);
    while (t.size() < bytes) {
        unsigned clauses = 3 + R(10);
        for (unsigned c = 0; c < clauses; ++c) {
            if (R(12) == 0)
                t += "\xA1\xB0"; // “
            unsigned units = 4 + R(12);
            for (unsigned u = 0; u < units; ++u) {
                unsigned r = R(100);
                if (r < 22 && !samplePhrases_.empty())
                    t += samplePhrases_[R(samplePhrases_.size())];
                else if (r < 25)
                    t += ascii[R(ascii.size())];
                else
                    t += FrequentCharacter();
            }
            if (R(12) == 0)
                t += "\xA1\xB1"; // ”
            t += R(30) == 0 ? std::string(R(2) ? ", " : ". ") : clauseEnds[R(clauseEnds.size())];
        }
        t += R(3) == 0 ? "\n" : "\r\n";
    }
    return t;
}

size_t SyntheticData::WriteFiles(const DataFiles& f, const std::string& folder) {
    std::filesystem::create_directories(folder);
    size_t bytes = 0;
    auto scrambled = [&](const char* name, const std::string& text) {
        if (!WriteScrambledFile(&platform::SystemDataFiles::Instance(), text, folder + "/" + name)
                 .Ok())
            throw std::runtime_error(std::string("cannot write ") + name);
        bytes += text.size() + 4;
    };
    auto plain = [&](const char* name, const std::string& text) {
        std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + name);
        bytes += text.size();
    };
    scrambled("e1.dat", f.e1);
    scrambled("e2.dat", f.e2);
    scrambled("e3.dat", f.e3);
    scrambled("e4.dat", f.e4);
    scrambled("e7.dat", f.e7);
    scrambled("e8.dat", f.e8);
    scrambled("e9.dat", f.e9);
    plain("duoyinzi.txt", f.duoyinzi);
    plain("shengpizi.txt", f.shengpizi);
    plain("shangshengbiandiao.txt", f.sandhi);
    return bytes;
}

} // namespace lumeqa::bench
