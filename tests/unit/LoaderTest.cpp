// Dictionary files and their loading: the scrambled container, the plain-text reader, and what
// LoadDictionaries puts into each store.
#include "DataFileAccess.h"
#include "DictionaryLoader.h"
#include "Engine.h"
#include "ScrambledFile.h"
#include "Services.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

using namespace lumeqa;
using lumeqa::test::G;
using lumeqa::test::TempDir;
using lumeqa::test::U;

namespace {

// A request of the standard pass with tone digits.
ConversionRequest ToneDigits() {
    ConversionRequest request;
    request.Options = OptToneDigits;
    return request;
}

class RecordingMessages : public MessageService {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        shown.emplace_back(text, caption);
    }
    std::vector<std::pair<std::string, std::string>> shown;
};

DataFiles* Files() {
    return lumeqa::test::SystemFiles();
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The key byte as the container defines it: the low byte of the seed XORed with every key
// character with its top bit set.
unsigned char ExpectedKeyByte() {
    unsigned char k = static_cast<unsigned char>(scramble::ScrambleSeed & 0xFF);
    for (const char* c = scramble::ScrambleKey; *c; ++c)
        k = static_cast<unsigned char>(k ^ (static_cast<unsigned char>(*c) | 0x80));
    return k;
}

// A file image built by hand from the format: body XOR (k XOR N mod 256), then the marker
// letters and a NUL, each XOR k.
std::string HandScrambled(const std::string& text, const char* marker = scramble::FileMarker) {
    const unsigned char k = ExpectedKeyByte();
    const unsigned char bodyKey = static_cast<unsigned char>(k ^ (text.size() % 256));
    std::string image;
    for (char c : text)
        image.push_back(static_cast<char>(static_cast<unsigned char>(c) ^ bodyKey));
    for (int i = 0; i < 4; ++i) {
        unsigned char m = i < 3 ? static_cast<unsigned char>(marker[i]) : 0;
        image.push_back(static_cast<char>(m ^ k));
    }
    return image;
}

// Every byte value except NUL, repeated to the wanted length.
std::string AllBytes(size_t length) {
    std::string s;
    for (size_t i = 0; i < length; ++i)
        s.push_back(static_cast<char>(1 + i % 255));
    return s;
}

const std::string kMissing = G("缺少文件!");

} // namespace

// ---------------------------------------------------------------------------------------------
// The scrambled container

TEST(ScrambledFile, KeyByteFollowsFromTheConstants) {
    EXPECT_EQ(scramble::KeyByte(), ExpectedKeyByte());
    EXPECT_EQ(std::string(scramble::FileMarker).size(), 3u);
    EXPECT_EQ(std::string(scramble::ScrambleKey).size(), 8u);
}

TEST(ScrambledFile, WrittenImageIsBodyThenTrailer) {
    // The body key depends on the length modulo 256, so lengths around 256 matter.
    for (size_t length : {0u, 1u, 5u, 255u, 256u, 257u, 600u}) {
        SCOPED_TRACE(length);
        TempDir dir;
        const std::string text = AllBytes(length);
        const std::string path = dir.path() + "/e3.dat";
        ASSERT_TRUE(WriteScrambledFile(Files(), text, path).Ok());
        const std::string image = ReadBytes(path);
        EXPECT_EQ(image.size(), length + 4);
        EXPECT_EQ(image, HandScrambled(text));
    }
}

TEST(ScrambledFile, RoundTripKeepsEveryByte) {
    const std::vector<std::string> texts = {
        "", "a", G("中zhong1\r\n国guo2\n"), AllBytes(255), AllBytes(256), AllBytes(1000),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        TempDir dir;
        dir.WriteScrambled("dat/e3.dat", text);
        std::string target = "old";
        ReadScrambledFile(Files(), target, dir.path(), "dat\\e3.dat", nullptr);
        EXPECT_EQ(target, text);
    }
}

TEST(ScrambledFile, ReaderAcceptsAnImageBuiltByHand) {
    TempDir dir;
    const std::string text = G("中zhong1\n");
    dir.Write("dat/e3.dat", HandScrambled(text));
    std::string target;
    ReadScrambledFile(Files(), target, dir.path(), "dat\\e3.dat", nullptr);
    EXPECT_EQ(U(target), "中zhong1\n");
}

TEST(ScrambledFile, TextEndsAtTheFirstNulByte) {
    TempDir dir;
    dir.Write("dat/e3.dat", HandScrambled(std::string("ab\0cd", 5)));
    std::string target;
    ReadScrambledFile(Files(), target, dir.path(), "dat\\e3.dat", nullptr);
    EXPECT_EQ(target, "ab");
}

TEST(ScrambledFile, BadOrMissingFilesLeaveTheTargetAlone) {
    struct Case {
        const char* name;
        bool write;
        std::string image;
        size_t messages;
    };
    const std::vector<Case> cases = {
        {"missing file", false, "", 0},
        {"other marker", true, HandScrambled("text", "XYZ"), 1},
        {"marker without its NUL", true,
         HandScrambled("text").substr(0, 7) + static_cast<char>('!' ^ ExpectedKeyByte()), 1},
        {"plain text", true, "中zhong1\n", 1},
        {"shorter than a trailer", true, "ab", 1},
        {"empty file", true, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.write)
            dir.Write("dat/e3.dat", c.image);
        else
            std::filesystem::create_directories(dir.path() + "/dat");
        RecordingMessages messages;
        std::string target = "previous";
        ReadScrambledFile(Files(), target, dir.path(), "dat\\e3.dat", &messages);
        EXPECT_EQ(target, "previous");
        ASSERT_EQ(messages.shown.size(), c.messages);
        // The message names the file.
        for (const auto& [text, caption] : messages.shown) {
            EXPECT_EQ(U(text), "缺少文件! dat\\e3.dat");
            EXPECT_EQ(U(caption), "缺少文件!");
        }
    }
}

TEST(ScrambledFile, FolderInPlaceOfTheFileIsUnreadable) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/dat/e3.dat");
    RecordingMessages messages;
    std::string target = "previous";
    EXPECT_NO_THROW(ReadScrambledFile(Files(), target, dir.path(), "dat\\e3.dat", &messages));
    EXPECT_EQ(target, "previous");
    EXPECT_TRUE(messages.shown.empty());
    bool read = false;
    EXPECT_NO_THROW(read = ReadTextFile(Files(), "dat\\e3.dat", target, dir.path()));
    EXPECT_FALSE(read);
    EXPECT_EQ(target, "previous");
    // Loading goes on with the other files.
    dir.WriteScrambled("dat/e2.dat", G(".中\nzhong1 中国\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    EXPECT_NO_THROW(engine.LoadDictionaries(dir.path(), {}));
    EXPECT_EQ(U(engine.Stores().PhraseTable), ".中\nzhong1 中国\n");
}

TEST(ScrambledFile, EmptyBodyLoadsAsEmptyText) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", "");
    EXPECT_EQ(ReadBytes(dir.path() + "/dat/e3.dat").size(), 4u);
    std::string target = "previous";
    ReadScrambledFile(Files(), target, dir.path(), "dat\\e3.dat", nullptr);
    EXPECT_EQ(target, "");
}

TEST(ScrambledFile, WriterReportsAPathItCannotCreate) {
    TempDir dir;
    EXPECT_FALSE(WriteScrambledFile(Files(), "text", dir.path() + "/no-such-folder/e2.dat").Ok());
    EXPECT_FALSE(WriteScrambledFile(Files(), "text", dir.path()).Ok()); // a folder, not a file
    // Rewriting an existing file replaces it whole.
    const std::string path = dir.path() + "/e2.dat";
    ASSERT_TRUE(WriteScrambledFile(Files(), AllBytes(300), path).Ok());
    ASSERT_TRUE(WriteScrambledFile(Files(), "short", path).Ok());
    EXPECT_EQ(ReadBytes(path), HandScrambled("short"));
}

// ---------------------------------------------------------------------------------------------
// Plain-text files

TEST(TextFile, ReadsWholeFileUpToTheFirstNul) {
    TempDir dir;
    dir.Write("dat/a.txt", std::string("one\r\ntwo\0three", 14));
    dir.Write("dat/b.txt", G("中 国\n"));

    std::string target = "old";
    EXPECT_TRUE(ReadTextFile(Files(), "dat\\a.txt", target, dir.path()));
    EXPECT_EQ(target, "one\r\ntwo");

    EXPECT_TRUE(ReadTextFile(Files(), "dat\\b.txt", target, dir.path()));
    EXPECT_EQ(U(target), "中 国\n");

    // Without a directory the name is the whole path.
    EXPECT_TRUE(ReadTextFile(Files(), dir.path() + "/dat/b.txt", target, ""));
    EXPECT_EQ(U(target), "中 国\n");
}

TEST(TextFile, MissingFileLeavesTargetAlone) {
    TempDir dir;
    std::string target = "old";
    EXPECT_FALSE(ReadTextFile(Files(), "dat\\none.txt", target, dir.path()));
    EXPECT_EQ(target, "old");
    EXPECT_FALSE(ReadTextFile(Files(), dir.path() + "/none.txt", target, ""));
    EXPECT_EQ(target, "old");
}

// ---------------------------------------------------------------------------------------------
// LoadDictionaries

namespace {

// A data folder where every file holds a text naming its origin.
void WriteEveryFile(const TempDir& dir) {
    dir.WriteScrambled("dat/e1.dat", "e1 kana\n");
    dir.WriteScrambled("dat/e2.dat", G(".中\nzhong4 中奖\n"));
    dir.WriteScrambled("dat/e3.dat", G("中zhong1\n"));
    dir.WriteScrambled("dat/e5.dat", G(".中\nzhong4 big5\n"));
    dir.WriteScrambled("dat/e6.dat", G("中big5\n"));
    dir.WriteScrambled("dat/e7.dat", G(".中\nzung3 中意\n"));
    dir.WriteScrambled("dat/e8.dat", G("中zung1\n"));
    dir.WriteScrambled("dat/e9.dat", G("中 khk,kh\r\n"));
    dir.Write("dat/duoyinzi.txt", G(".中\nzhong1 中国\n"));
    dir.Write("dat/duoyinzi_yueyu.txt", G(".中\nzung1 中国\n"));
    dir.Write("dat/shengpizi.txt", G("国guo2\n"));
    dir.Write("dat/shengpizi_yueyu.txt", G("国gwok3\n"));
    dir.Write("dat/shangshengbiandiao.txt", G("美好\n"));
}

} // namespace

TEST(LoadDictionaries, FillsEveryStoreTextFileFirst) {
    TempDir dir;
    WriteEveryFile(dir);
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {.Big5System = false, .ThirdToneSandhi = true});
    const DictionaryStores& s = engine.Stores();
    EXPECT_EQ(U(s.ReadingTable), "国guo2\n中zhong1\n");
    EXPECT_EQ(U(s.PhraseTable), ".中\nzhong1 中国\n.中\nzhong4 中奖\n");
    EXPECT_EQ(U(s.OrvenaReadingTable), "国gwok3\n中zung1\n");
    EXPECT_EQ(U(s.OrvenaPhraseTable), ".中\nzung1 中国\n.中\nzung3 中意\n");
    EXPECT_EQ(s.KanaTable, "e1 kana\n");
    EXPECT_EQ(U(s.WubiTable), "中 khk,kh\r\n");
    EXPECT_EQ(U(s.SandhiWords), "美好\n");
    EXPECT_EQ(U(MapValue(s.PhraseMap, G("中"))), "\nzhong1 中国\nzhong4 中奖");
}

TEST(LoadDictionaries, Big5SystemReadsItsOwnPair) {
    TempDir dir;
    WriteEveryFile(dir);
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {.Big5System = true});
    const DictionaryStores& s = engine.Stores();
    EXPECT_EQ(U(s.ReadingTable), "国guo2\n中big5\n");
    EXPECT_EQ(U(s.PhraseTable), ".中\nzhong1 中国\n.中\nzhong4 big5\n");
    // The other files are the same for both systems.
    EXPECT_EQ(U(s.OrvenaReadingTable), "国gwok3\n中zung1\n");
    EXPECT_EQ(s.KanaTable, "e1 kana\n");
}

TEST(LoadDictionaries, EmptyFolderGivesEmptyStoresWithoutMessages) {
    TempDir dir;
    RecordingMessages messages;
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.SetMessageService(&messages);
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = true});
    const DictionaryStores& s = engine.Stores();
    EXPECT_TRUE(s.ReadingTable.empty());
    EXPECT_TRUE(s.PhraseTable.empty());
    EXPECT_TRUE(s.PhraseMap.empty());
    EXPECT_TRUE(s.OrvenaReadingTable.empty());
    EXPECT_TRUE(s.OrvenaPhraseTable.empty());
    EXPECT_TRUE(s.KanaTable.empty());
    EXPECT_TRUE(s.WubiTable.empty());
    EXPECT_TRUE(s.ZhuyinMap.empty());
    EXPECT_TRUE(s.SandhiWords.empty());
    EXPECT_TRUE(messages.shown.empty());
    // Nothing found: characters are their own output.
    EXPECT_EQ(U(engine.Convert({}, G("中a")).Text), "中a");
}

TEST(LoadDictionaries, OneMessagePerDamagedFile) {
    TempDir dir;
    dir.Write("dat/e3.dat", HandScrambled("x", "ABC"));
    dir.Write("dat/e9.dat", "not scrambled at all");
    dir.WriteScrambled("dat/e2.dat", G(".中\nzhong1 中国\n"));
    RecordingMessages messages;
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.SetMessageService(&messages);
    engine.LoadDictionaries(dir.path(), {});
    ASSERT_EQ(messages.shown.size(), 2u);
    // Each names its file.
    EXPECT_EQ(U(messages.shown[0].first), "缺少文件! e3.dat");
    EXPECT_EQ(U(messages.shown[1].first), "缺少文件! e9.dat");
    for (const auto& [text, caption] : messages.shown)
        EXPECT_EQ(caption, kMissing);
    EXPECT_TRUE(engine.Stores().ReadingTable.empty());
    EXPECT_TRUE(engine.Stores().WubiTable.empty());
    EXPECT_EQ(U(engine.Stores().PhraseTable), ".中\nzhong1 中国\n");
}

TEST(LoadDictionaries, FullWidthSpacesBecomeAsciiInTextFilesOnly) {
    TempDir dir;
    dir.Write("dat/shengpizi.txt", G("国　guo2\n"));
    dir.Write("dat/shengpizi_yueyu.txt", G("国　gwok3\n"));
    dir.Write("dat/duoyinzi.txt", G(".中\nzhong1　中国　中间\n"));
    dir.Write("dat/duoyinzi_yueyu.txt", G(".中\nzung1　中国\n"));
    dir.WriteScrambled("dat/e3.dat", G("中　zhong1\n"));
    dir.WriteScrambled("dat/e2.dat", G(".国\nguo2　国家\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    const DictionaryStores& s = engine.Stores();
    EXPECT_EQ(U(s.ReadingTable), "国 guo2\n中　zhong1\n");
    EXPECT_EQ(U(s.OrvenaReadingTable), "国 gwok3\n");
    EXPECT_EQ(U(s.PhraseTable), ".中\nzhong1 中国 中间\n.国\nguo2　国家\n");
    EXPECT_EQ(U(s.OrvenaPhraseTable), ".中\nzung1 中国\n");

    // The full-width space of the text file separates the reading from the phrases.
    EXPECT_EQ(U(engine.Convert(ToneDigits(), G("中间")).Text), "zhong1间");
}

TEST(LoadDictionaries, FullWidthSpaceIsReplacedOnlyAsAWholeCharacter) {
    // 啊 ends with the byte A1 and 、 starts with it: together they hold A1 A1 across the
    // character boundary, which is no full-width space.
    TempDir dir;
    dir.Write("dat/duoyinzi.txt", G(".啊\na5 好啊、\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(U(engine.Stores().PhraseTable), ".啊\na5 好啊、\n");
}

TEST(LoadDictionaries, ShengpiziLineWinsOverTheShippedLine) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("中zhong1\n国guo2\n"));
    dir.Write("dat/shengpizi.txt", G("中zhong4\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(U(engine.Convert(ToneDigits(), G("中国")).Text), "zhong4guo2");
}

// The switches themselves are the conversion request's (the callers take them from the same
// settings); the load reads the third-tone word list only with the switch on.
TEST(LoadDictionaries, SandhiSwitchesAndWordList) {
    TempDir dir;
    dir.Write("dat/shangshengbiandiao.txt", G("美好\n"));
    struct Case {
        bool thirdTone;
        bool yiqibabu;
        const char* words;
    };
    for (const Case& c : {Case{true, false, "美好\n"}, Case{false, true, ""}}) {
        SCOPED_TRACE(c.thirdTone);
        Engine engine;
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(),
                                {.ThirdToneSandhi = c.thirdTone, .YiQiBaBu = c.yiqibabu});
        EXPECT_EQ(U(engine.Stores().SandhiWords), c.words);
    }
}

TEST(LoadDictionaries, WordListIsNeverClearedAndReadOnlyWhenEmpty) {
    TempDir dir;
    dir.Write("dat/shangshengbiandiao.txt", G("美好\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = false});
    EXPECT_TRUE(engine.Stores().SandhiWords.empty());

    // Turned on later: read now, since the list is empty.
    engine.LoadSandhiWordsIfEmpty(dir.path());
    EXPECT_EQ(U(engine.Stores().SandhiWords), "美好\n");

    // Not read again while it holds something.
    dir.Write("dat/shangshengbiandiao.txt", G("水果\n"));
    engine.LoadSandhiWordsIfEmpty(dir.path());
    EXPECT_EQ(U(engine.Stores().SandhiWords), "美好\n");

    // A reload with the switch off keeps the list.
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = false});
    EXPECT_EQ(U(engine.Stores().SandhiWords), "美好\n");
}

TEST(LoadDictionaries, LongWorkingDirectory) {
    TempDir base;
    std::string deep = base.path();
    for (int i = 0; i < 4; ++i)
        deep += "/" + std::string(100, static_cast<char>('a' + i));
    ASSERT_GT(deep.size(), 400u);
    std::filesystem::create_directories(deep + "/dat");
    WriteBytes(deep + "/dat/e3.dat", HandScrambled(G("中zhong1\n")));
    WriteBytes(deep + "/dat/shengpizi.txt", G("国guo2\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(deep, {});
    EXPECT_EQ(U(engine.Stores().ReadingTable), "国guo2\n中zhong1\n");
}

// ---------------------------------------------------------------------------------------------
// PhraseMap

TEST(PhraseMap, BodiesOfAllRecordsInFileOrder) {
    TempDir dir;
    dir.Write("dat/duoyinzi.txt", G(".中\nzhong4 中奖\n.国\nguo2 国家\n.中\nzhong1 中国\n"));
    dir.WriteScrambled("dat/e2.dat", G(".中\nzhong3 中中\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    const StringMap& map = engine.Stores().PhraseMap;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(U(MapValue(map, G("中"))), "\nzhong4 中奖\nzhong1 中国\nzhong3 中中");
    EXPECT_EQ(U(MapValue(map, G("国"))), "\nguo2 国家");
}

TEST(PhraseMap, RecordShapes) {
    struct Case {
        const char* name;
        const char* table;
        std::map<std::string, std::string> expected; // UTF-8 keys and values
    };
    const std::vector<Case> cases = {
        {"CR LF line ends",
         ".中\r\nzhong1 中国\r\nzhong4 中奖\r\n.国\r\nguo2 国家\r\n",
         {{"中", "\nzhong1 中国\r\nzhong4 中奖"}, {"国", "\nguo2 国家"}}},
        {"white space around the body is trimmed",
         ".中  \n\n  zhong1 中国  \n\n.国\nguo2 国家",
         {{"中", "\nzhong1 中国"}, {"国", "\nguo2 国家"}}},
        {"empty record is skipped, the next one is read",
         ".中\n.国\nguo2 国家\n",
         {{"国", "\nguo2 国家"}}},
        {"empty record with CR LF", ".中\r\n.国\r\nguo2 国家\r\n", {{"国", "\nguo2 国家"}}},
        {"empty record at the end", ".国\nguo2 国家\n.中\n", {{"国", "\nguo2 国家"}}},
        {"a dot with no character after it ends the table",
         ".国\nguo2 国家\n.",
         {{"国", "\nguo2 国家"}}},
        {"text before the first record is ignored",
         "notes\n.国\nguo2 国家\n",
         {{"国", "\nguo2 国家"}}},
        {"reduplication reading stays in the body",
         ".看\nkan4 看看kan5 好看\n",
         {{"看", "\nkan4 看看kan5 好看"}}},
        {"no records", "zhong1 中国\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringMap map;
        BuildPhraseMap(G(c.table), map);
        std::map<std::string, std::string> got;
        for (const auto& [key, value] : map)
            got[U(key)] = U(value);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(PhraseMap, ReloadGivesTheSameValues) {
    TempDir dir;
    dir.Write("dat/duoyinzi.txt", G(".中\nzhong1 中国\n"));
    dir.WriteScrambled("dat/e2.dat", G(".中\nzhong4 中奖\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(U(MapValue(engine.Stores().PhraseMap, G("中"))), "\nzhong1 中国\nzhong4 中奖");
    EXPECT_EQ(U(engine.Stores().PhraseTable), ".中\nzhong1 中国\n.中\nzhong4 中奖\n");
}

// ---------------------------------------------------------------------------------------------
// Reloading

TEST(Reload, ScrambledFileGoneOrDamagedKeepsTheLastShippedText) {
    struct Case {
        const char* name;
        bool damage; // false: remove the files
        size_t messages;
    };
    for (const Case& c : {Case{"removed", false, 0}, Case{"damaged", true, 2}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.WriteScrambled("dat/e3.dat", G("中zhong1\n"));
        dir.WriteScrambled("dat/e2.dat", G(".中\nzhong4 中奖\n"));
        dir.Write("dat/shengpizi.txt", G("国guo2\n"));
        dir.Write("dat/duoyinzi.txt", G(".中\nzhong1 中国\n"));
        RecordingMessages messages;
        Engine engine;
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.SetMessageService(&messages);
        engine.LoadDictionaries(dir.path(), {});

        if (c.damage) {
            dir.Write("dat/e3.dat", "garbage");
            dir.Write("dat/e2.dat", "garbage");
        } else {
            std::filesystem::remove(dir.path() + "/dat/e3.dat");
            std::filesystem::remove(dir.path() + "/dat/e2.dat");
        }
        dir.Write("dat/shengpizi.txt", G("人ren2\n"));
        engine.LoadDictionaries(dir.path(), {});
        EXPECT_EQ(messages.shown.size(), c.messages);
        const DictionaryStores& s = engine.Stores();
        EXPECT_EQ(U(s.ReadingTable), "人ren2\n中zhong1\n");
        EXPECT_EQ(U(s.PhraseTable), ".中\nzhong1 中国\n.中\nzhong4 中奖\n");
        EXPECT_EQ(U(MapValue(s.PhraseMap, G("中"))), "\nzhong1 中国\nzhong4 中奖");
        // A third load changes nothing more.
        engine.LoadDictionaries(dir.path(), {});
        EXPECT_EQ(U(engine.Stores().ReadingTable), "人ren2\n中zhong1\n");
    }
}

TEST(Reload, TextFileGoneAndScrambledFileGone) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("中zhong1\n"));
    dir.Write("dat/shengpizi.txt", G("国guo2\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    std::filesystem::remove(dir.path() + "/dat/e3.dat");
    std::filesystem::remove(dir.path() + "/dat/shengpizi.txt");
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(U(engine.Stores().ReadingTable), "中zhong1\n");
}

TEST(Reload, NewShippedTextReplacesTheOld) {
    TempDir dir;
    dir.WriteScrambled("dat/e3.dat", G("中zhong1\n"));
    dir.Write("dat/shengpizi.txt", G("国guo2\n"));
    Engine engine;
    engine.SetDataFiles(lumeqa::test::SystemFiles());
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(U(engine.Convert(ToneDigits(), G("中国")).Text), "zhong1guo2");
    dir.WriteScrambled("dat/e3.dat", G("中zhong4\n"));
    std::filesystem::remove(dir.path() + "/dat/shengpizi.txt");
    engine.LoadDictionaries(dir.path(), {});
    EXPECT_EQ(U(engine.Stores().ReadingTable), "中zhong4\n");
    EXPECT_EQ(U(engine.Convert(ToneDigits(), G("中国")).Text), "zhong4国");
}

// ---------------------------------------------------------------------------------------------
// ZhuyinMap

TEST(ZhuyinMap, TabLines) {
    struct Case {
        const char* name;
        const char* text;
        std::map<std::string, std::string> expected;
    };
    const std::vector<Case> cases = {
        {"plain lines", "zhong\tㄓㄨㄥ\nguo\tㄍㄨㄛ\n", {{"zhong", "ㄓㄨㄥ"}, {"guo", "ㄍㄨㄛ"}}},
        {"spaces before the key and after the value", "  zhong\tㄓㄨㄥ  \n", {{"zhong", "ㄓㄨㄥ"}}},
        {"CR LF, last line without a break",
         "zhong\tㄓㄨㄥ\r\nguo\tㄍㄨㄛ",
         {{"zhong", "ㄓㄨㄥ"}, {"guo", "ㄍㄨㄛ"}}},
        {"a space is no TAB", "ma ㄇㄚ\nguo\tㄍㄨㄛ\n", {{"guo", "ㄍㄨㄛ"}}},
        {"later line wins", "ma\tㄇ\nma\tㄇㄚ\n", {{"ma", "ㄇㄚ"}}},
        {"value runs past a second TAB", "ma\tㄇ\tㄚ\n", {{"ma", "ㄇ\tㄚ"}}},
        {"blank lines", "\n\n  \nma\tㄇㄚ\n\n", {{"ma", "ㄇㄚ"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.WriteScrambled("dat/e4.dat", G(c.text));
        Engine engine;
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(), {});
        std::map<std::string, std::string> got;
        for (const auto& [key, value] : engine.Stores().ZhuyinMap)
            got[U(key)] = U(value);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(LoadDictionaries, EachScrambledFileHasItsStatus) {
    using State = DataFileStatus::State;
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> spoil;
        State state;
        int error;
    };
    const Case cases[] = {
        {"loaded", [](const std::string&) {}, State::Loaded, 0},
        {"missing", [](const std::string& p) { std::filesystem::remove(p); }, State::Missing,
         ENOENT},
        {"mode 000", [](const std::string& p) { ::chmod(p.c_str(), 0); }, State::Unreadable,
         EACCES},
        {"a folder",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directory(p);
         },
         State::Unreadable, EISDIR},
        {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 3); },
         State::Damaged, 0},
        {"another format", [](const std::string& p) { WriteBytes(p, "plain text\n"); },
         State::Damaged, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.WriteScrambled("dat/e2.dat", G(".中\nzhong1 中国\n"));
        const std::string path = dir.path() + "/dat/e2.dat";
        c.spoil(path);
        test::ScopedUnprivilegedUser::GiveFolder(dir.path());
        test::ScopedUnprivilegedUser user;
        Engine engine;
        engine.SetDataFiles(lumeqa::test::SystemFiles());
        engine.LoadDictionaries(dir.path(), {});
        const DataFileStatus* status = engine.Loader().FileStatus("e2.dat");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->state, c.state);
        EXPECT_EQ(status->error, c.error);
        EXPECT_EQ(status->path, path);
        EXPECT_EQ(status->Failed(), c.state == State::Unreadable || c.state == State::Damaged);
        // Every scrambled file of the load has a status, in the order read.
        std::vector<std::string> names;
        for (const DataFileStatus& s : engine.Loader().FileStatuses())
            names.push_back(s.name);
        EXPECT_EQ(names, (std::vector<std::string>{"e3.dat", "e2.dat", "e8.dat", "e7.dat", "e1.dat",
                                                   "e9.dat", "e4.dat"}));
    }
}

TEST(LoadDictionaries, WithoutDataFilesNothingIsReadAndEveryFileSaysSo) {
    TempDir dir;
    WriteEveryFile(dir);
    dir.Write(std::string("dat/") + ModalParticleFile, G("呢\tne5\n"));
    for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n)
        dir.Write("dat/" + WordLists::FileName(n), test::WordFile({}));
    RecordingMessages messages;
    Engine engine; // given no DataFiles
    engine.SetMessageService(&messages);
    engine.LoadDictionaries(dir.path(), {.ThirdToneSandhi = true});
    const DictionaryStores& s = engine.Stores();
    for (const std::string* table :
         {&s.ReadingTable, &s.PhraseTable, &s.OrvenaReadingTable, &s.OrvenaPhraseTable,
          &s.KanaTable, &s.WubiTable, &s.SandhiWords, &s.ModalParticles})
        EXPECT_TRUE(table->empty());
    EXPECT_TRUE(s.PhraseMap.empty());
    EXPECT_TRUE(s.ZhuyinMap.empty());
    EXPECT_TRUE(messages.shown.empty());
    std::vector<std::string> names;
    for (const DataFileStatus& status : engine.Loader().FileStatuses()) {
        SCOPED_TRACE(status.name);
        names.push_back(status.name);
        EXPECT_EQ(status.state, DataFileStatus::State::NoAccess);
        EXPECT_EQ(status.error, 0);
        EXPECT_EQ(status.path, dir.path() + "/dat/" + status.name);
        // Nothing is known of the file: saving is left to the writer, which has no way either.
        EXPECT_FALSE(status.Failed());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"e3.dat", "e2.dat", "e8.dat", "e7.dat", "e1.dat",
                                               "e9.dat", "e4.dat"}));

    // The word lists do not load, and segmentation leaves its output alone.
    EXPECT_FALSE(engine.LoadWordLists());
    std::string out = "untouched";
    EXPECT_FALSE(engine.SegmentText(G("中国"), out));
    EXPECT_EQ(out, "untouched");

    // Nothing is written, and the failure is told.
    const std::string path = dir.path() + "/dat/e2.dat";
    const std::string before = ReadBytes(path);
    const FileReplaceResult written = WriteScrambledFile(engine.Files(), "new text", path);
    EXPECT_EQ(written.status, FileReplaceResult::Status::Failed);
    EXPECT_EQ(ReadBytes(path), before);
    std::string text;
    EXPECT_FALSE(ReadTextFile(engine.Files(), "dat\\duoyinzi.txt", text, dir.path()));
}

namespace {

// Data files held in memory, by path; records every path asked for.
class MemoryDataFiles : public DataFiles {
  public:
    DataFileRead Read(const std::string& path) override {
        reads.push_back(path);
        DataFileRead read;
        auto it = files.find(path);
        if (it == files.end()) {
            read.error = ENOENT;
            return read;
        }
        read.state = DataFileRead::State::Loaded;
        read.bytes = it->second;
        return read;
    }
    FileReplaceResult Replace(const std::string& path, std::string_view bytes) override {
        files[path] = std::string(bytes);
        return {};
    }
    std::map<std::string, std::string> files;
    std::vector<std::string> reads;
};

} // namespace

TEST(LoadDictionaries, EveryFileIsReadThroughTheDataFiles) {
    // A folder that is not on disk: only the service has these files.
    const std::string folder = "/no-such-folder/dat";
    MemoryDataFiles memory;
    ASSERT_TRUE(WriteScrambledFile(&memory, G("中zhong1\n"), folder + "/e3.dat").Ok());
    ASSERT_TRUE(WriteScrambledFile(&memory, G(".中\nzhong4 中奖\n"), folder + "/e2.dat").Ok());
    memory.files[folder + "/shengpizi.txt"] = G("国guo2\n");
    memory.files[folder + "/shangshengbiandiao.txt"] = G("美好\n");
    for (int n = WordLists::Shortest; n <= WordLists::Longest; ++n)
        memory.files[folder + "/" + WordLists::FileName(n)] = test::WordFile({});
    memory.files[folder + "/" + WordLists::FileName(2)] = test::WordFile({"中国"});

    Engine engine;
    engine.SetDataFiles(&memory);
    engine.LoadDictionariesFrom(folder, {.ThirdToneSandhi = true});
    EXPECT_EQ(U(engine.Stores().ReadingTable), "国guo2\n中zhong1\n");
    EXPECT_EQ(U(engine.Stores().PhraseTable), ".中\nzhong4 中奖\n");
    EXPECT_EQ(U(engine.Stores().SandhiWords), "美好\n");
    EXPECT_EQ(engine.Loader().FileStatus("e3.dat")->state, DataFileStatus::State::Loaded);
    EXPECT_EQ(engine.Loader().FileStatus("e9.dat")->state, DataFileStatus::State::Missing);
    EXPECT_EQ(engine.Loader().FileStatus("e9.dat")->error, ENOENT);
    std::string segmented;
    ASSERT_TRUE(engine.SegmentText(G("中国人"), segmented));
    EXPECT_EQ(U(segmented), "中国 人");

    std::vector<std::string> names;
    for (const std::string& path : memory.reads) {
        ASSERT_EQ(path.rfind(folder + "/", 0), 0u) << path;
        names.push_back(path.substr(folder.size() + 1));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "e3.dat", "e2.dat", "e8.dat", "e7.dat", "e1.dat", "e9.dat", "shengpizi.txt",
                  "duoyinzi.txt", "shengpizi_yueyu.txt", "duoyinzi_yueyu.txt", "e4.dat",
                  ModalParticleFile, "shangshengbiandiao.txt", WordLists::FileName(2),
                  WordLists::FileName(3), WordLists::FileName(4), WordLists::FileName(5)}));
}
