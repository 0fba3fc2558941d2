// The add-phrase dialog from the main window's menu: Add merging into the phrase map at once,
// OK writing the phrase table that a fresh engine then reads, Cancel writing nothing, and a
// failed write reported; a table that did not load is never written back.
#include "CAddDuoYinDlg.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "Options.h"
#include "Services.h"

#include <QAbstractButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::exports::CAddDuoYinDlg;

namespace {

struct Entry {
    const char* character;
    const char* reading;
    const char* phrases;
};

class AddPhraseTest : public MainWindowTest {
  protected:
    // Runs the command; in the dialog, adds the entries one by one, records the status line
    // after each, and ends with OK or Cancel.
    std::vector<std::string> RunDialog(const std::vector<Entry>& entries, bool ok) {
        std::vector<std::string> statuses;
        bool opened = false;
        WhenModalOpens([&](QWidget* widget) {
            auto* dialog = qobject_cast<CAddDuoYinDlg*>(widget);
            opened = dialog != nullptr;
            if (!dialog) {
                widget->close();
                return;
            }
            for (const Entry& e : entries) {
                dialog->SetItemText(CAddDuoYinDlg::CharacterEdit, QString::fromUtf8(e.character));
                dialog->SetItemText(CAddDuoYinDlg::ReadingEdit, QString::fromUtf8(e.reading));
                dialog->SetItemText(CAddDuoYinDlg::PhrasesEdit, QString::fromUtf8(e.phrases));
                dialog->findChild<QAbstractButton*>(QString::number(CAddDuoYinDlg::AddButton))
                    ->click();
                statuses.push_back(dialog->ItemText(CAddDuoYinDlg::StatusLine).toStdString());
            }
            dialog->findChild<QAbstractButton*>(QString::number(ok ? 1 : 2))->click();
        });
        Command(ids::CmdAddPhrase);
        EXPECT_TRUE(opened);
        return statuses;
    }

    std::string TablePath() const { return dir.path() + "/dat/e2.dat"; }

    // The reading list of a character as a fresh engine loads it from disk.
    std::string ListedAfterRestart(const char* characterUtf8, bool big5System = false) {
        Engine fresh;
        fresh.SetDataFiles(lumeqa::test::SystemFiles());
        fresh.LoadDictionaries(dir.path(), {.Big5System = big5System});
        std::string list;
        fresh.ListReadings(G(characterUtf8), OptToneDigits, false, list);
        return U(list);
    }
};

TEST_F(AddPhraseTest, AddTakesEffectAtOnceAndOkSavesTheWholeTable) {
    Open();
    const std::string before = ListedAfterRestart("中");
    const auto statuses = RunDialog({{"会", "kuài", "会计，财会"}}, true);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], "已加入:会计 财会");
    EXPECT_EQ(U(engine.Stores().PhraseMap.at(G("会"))), "\r\nkuai4 会计 财会");
    // The new phrases are there after a restart, and the old records with them.
    const std::string listed = ListedAfterRestart("会");
    EXPECT_NE(listed.find("kuai4 会计 财会"), std::string::npos) << listed;
    EXPECT_EQ(ListedAfterRestart("中"), before);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(AddPhraseTest, OkSavesThePhraseTableTheLocaleLoads) {
    struct Case {
        bool big5;
        const char* saved;
        const char* untouched;
    };
    const Case cases[] = {{false, "e2.dat", "e5.dat"}, {true, "e5.dat", "e2.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        WriteData();
        big5Locale = c.big5;
        Open();
        const std::string untouched = dir.path() + "/dat/" + c.untouched;
        const auto before = std::filesystem::last_write_time(untouched);
        const std::string other = ListedAfterRestart("会", !c.big5);
        RunDialog({{"会", "kuài", "会计"}}, true);
        const std::string listed = ListedAfterRestart("会", c.big5);
        EXPECT_NE(listed.find("kuai4 会计"), std::string::npos) << listed;
        EXPECT_EQ(ListedAfterRestart("会", !c.big5), other);
        EXPECT_EQ(std::filesystem::last_write_time(untouched), before);
        Close();
    }
}

TEST_F(AddPhraseTest, TheNextConversionUsesTheNewReading) {
    Open();
    // 行 reads xing2 alone and hang2 in 银行; 行人 gets a phrase of its own.
    ConversionRequest request;
    request.Options = OptToneDigits | OptAddSpaces;
    const std::string before = U(engine.Convert(request, G("行人")).Text);
    EXPECT_EQ(before.find("hang2"), std::string::npos) << before;
    RunDialog({{"行", "hang2", "行人"}}, false);
    const std::string after = U(engine.Convert(request, G("行人")).Text);
    EXPECT_NE(after.find("hang2"), std::string::npos) << after;
}

TEST_F(AddPhraseTest, KnownPhrasesAreReportedAndTheOthersAdded) {
    Open();
    const auto statuses =
        RunDialog({{"会", "kuai4", "会计"}, {"会", "kuài", "会计，财会 会计师事务所 会a"}}, true);
    ASSERT_EQ(statuses.size(), 2u);
    std::vector<std::string> messages;
    for (const QString& t : boxes.texts)
        messages.push_back(t.toStdString());
    EXPECT_EQ(messages, (std::vector<std::string>{"会计 已经存在了!\n\t--Tovrik",
                                                  "会计师事务所 太长了!\n\t--Tovrik",
                                                  "会a 不能有英文或者标点符号!\n\t--Tovrik"}));
    const std::string listed = ListedAfterRestart("会");
    EXPECT_NE(listed.find("kuai4 会计 财会"), std::string::npos) << listed;
}

TEST_F(AddPhraseTest, CancelKeepsTheAdditionsForThisRunOnly) {
    Open();
    RunDialog({{"会", "kuai4", "会计"}}, false);
    EXPECT_EQ(engine.Stores().PhraseMap.count(G("会")), 1u);
    EXPECT_EQ(ListedAfterRestart("会"), "");
}

TEST_F(AddPhraseTest, OkWithoutAddStillRewritesTheTable) {
    Open();
    std::filesystem::remove(TablePath());
    RunDialog({}, true);
    EXPECT_TRUE(std::filesystem::exists(TablePath()));
    EXPECT_NE(ListedAfterRestart("中"), "");
}

TEST_F(AddPhraseTest, AFailedWriteIsReportedAndLeavesNoFile) {
    Open();
    // A folder where the table should be: it cannot be replaced.
    std::filesystem::remove(TablePath());
    std::filesystem::create_directory(TablePath());
    RunDialog({{"会", "kuai4", "会计"}}, true);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].toStdString().find("e2.dat"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(TablePath()));
}

TEST_F(AddPhraseTest, ATableThatDidNotLoadIsNeverWrittenBack) {
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> spoil;
        const char* why; // in the message
    };
    const Case cases[] = {
        {"cut short",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         "已损坏"},
        {"unreadable", [](const std::string& path) { ::chmod(path.c_str(), 0); }, "无法读取"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteData();
        c.spoil(TablePath());
        const std::string before = bytes(TablePath());
        const auto mode = std::filesystem::status(TablePath()).permissions();
        ScopedUnprivilegedUser::GiveFolder(dir.path());
        {
            ScopedUnprivilegedUser user;
            Open();
            boxes.texts.clear();
            RunDialog({{"会", "kuai4", "会计"}}, true);
            EXPECT_EQ(boxes.texts.size(), 1u);
            const std::string message = boxes.texts.empty() ? "" : boxes.texts[0].toStdString();
            EXPECT_NE(message.find(TablePath()), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
            EXPECT_NE(message.find("没有保存"), std::string::npos) << message;
            // The additions stay for this run.
            EXPECT_EQ(engine.Stores().PhraseMap.count(G("会")), 1u);
            Close();
        }
        EXPECT_EQ(bytes(TablePath()), before);
        EXPECT_EQ(std::filesystem::status(TablePath()).permissions(), mode);
    }
}

// The engine's data files of the system, except that every replacement is refused as if the
// file were read-only; the paths asked to be replaced are kept.
class RefusingDataFiles : public DataFiles {
  public:
    DataFileRead Read(const std::string& path) override { return SystemFiles()->Read(path); }
    FileReplaceResult Replace(const std::string& path, std::string_view) override {
        replaced.push_back(path);
        return {FileReplaceResult::Status::ReadOnly, 0};
    }
    std::vector<std::string> replaced;
};

TEST_F(AddPhraseTest, OkSavesThroughTheEnginesDataFiles) {
    Open();
    static RefusingDataFiles refusing; // outlives the window
    refusing.replaced.clear();
    engine.SetDataFiles(&refusing);
    const auto before = std::filesystem::last_write_time(TablePath());
    RunDialog({{"会", "kuai4", "会计"}}, true);
    EXPECT_EQ(refusing.replaced, std::vector<std::string>{TablePath()});
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].toStdString(),
              "文件 " + TablePath() + " 是只读的, 新加的词组没有保存!\n\t--Tovrik");
    EXPECT_EQ(std::filesystem::last_write_time(TablePath()), before);
    EXPECT_EQ(ListedAfterRestart("会"), "");
}

} // namespace
