// Saving the result as text: the empty-result message, the save dialog's suggested name and
// default extension, and the write, which appends the result box's text as UTF-8.
#include "CResultEdit.h"
#include "ControlIds.h"
#include "MainWindowFixture.h"
#include "MainWindowTexts.h"
#include "TextExport.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace lumeqa;
using namespace lumeqa::test;
namespace ids = lumeqa::app::ids;
using lumeqa::exports::TextExport;

namespace {

void DropFile(QWidget* target, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(TextExport, SuggestedNames) {
    struct Case {
        const char* dropped;
        const char* name;
    };
    const Case cases[] = {
        {"", "Wenlix.txt"},
        {"/home/u/notes.htm", "Wenlix.htm"},
        {"/home/u/README", "Wenlix.txt"},
        {"/home/u/a.tar.GZ", "Wenlix.GZ"},
        {"/home/u/trailing.", "Wenlix."},
        // The last '.' of the whole path, directories included.
        {"/home/u.d/README", "Wenlix.d/README"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextExport::SuggestedName(c.dropped), c.name) << c.dropped;
}

TEST(TextExport, AppendingKeepsWhatTheFileHeld) {
    TempDir dir;
    const std::string path = dir.path() + "/out.h";
    EXPECT_TRUE(TextExport::AppendToFile(path, "ab\r\n"));
    EXPECT_TRUE(TextExport::AppendToFile(path, std::string("c\0d", 3)));
    EXPECT_EQ(FileBytes(path), std::string("ab\r\nc\0d", 7));
    EXPECT_FALSE(TextExport::AppendToFile(dir.path() + "/missing/out.h", "x"));
}

TEST_F(MainWindowTest, SavingAnEmptyResultOnlySaysSo) {
    Open();
    SetInputUtf8("");
    Click(ids::Convert);
    ASSERT_EQ(ResultUtf8(), "");
    Command(ids::CmdSaveText);
    EXPECT_EQ(boxes.texts, (std::vector<QString>{QString::fromUtf8("没有转换结果!\nTovrik")}));
    EXPECT_EQ(boxes.types, (std::vector<unsigned>{platform::MB_OK}));
    EXPECT_TRUE(fileDialogs.saveRequests.empty());
}

TEST_F(MainWindowTest, SavingTwiceAppendsTheResultAsUtf8) {
    Open();
    SetInputUtf8("中国\n人民");
    Click(ids::Convert);
    const std::string shown = W().ResultBox()->TextGb();
    ASSERT_NE(shown.find("\r\n"), std::string::npos);
    const std::string path = dir.path() + "/result.h";
    fileDialogs.saveAnswer = QString::fromStdString(path);
    Command(ids::CmdSaveText);
    Command(ids::CmdSaveText);
    const std::string once = U(shown);
    EXPECT_EQ(FileBytes(path), once + once);
    EXPECT_EQ(FileBytes(path).find('\0'), std::string::npos);
    ASSERT_EQ(fileDialogs.saveRequests.size(), 2u);
    EXPECT_EQ(fileDialogs.saveRequests[0].fileName, QStringLiteral("Wenlix.txt"));
    EXPECT_EQ(fileDialogs.saveRequests[0].defaultSuffix, QStringLiteral("h"));
    EXPECT_EQ(fileDialogs.saveRequests[0].filter, QString());
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(MainWindowTest, SavingAddsToAFileThatExists) {
    Open();
    SetInputUtf8("银行");
    Click(ids::Convert);
    const std::string path = dir.path() + "/kept.txt";
    dir.Write("kept.txt", "before\n");
    fileDialogs.saveAnswer = QString::fromStdString(path);
    Command(ids::CmdSaveText);
    EXPECT_EQ(FileBytes(path), "before\n" + U(W().ResultBox()->TextGb()));
}

TEST_F(MainWindowTest, ANameWithoutExtensionIsSavedWithH) {
    Open();
    fileDialogs.saveAnswer = QString::fromStdString(dir.path() + "/out");
    Command(ids::CmdSaveText);
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/out.h"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/out"));
    EXPECT_EQ(FileBytes(dir.path() + "/out.h"), U(W().ResultBox()->TextGb()));
}

TEST_F(MainWindowTest, CancellingTheSaveDialogWritesNothing) {
    Open();
    const auto before = std::distance(std::filesystem::directory_iterator(dir.path()),
                                      std::filesystem::directory_iterator());
    fileDialogs.saveAnswer.reset();
    Command(ids::CmdSaveText);
    EXPECT_EQ(fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              before);
}

TEST_F(MainWindowTest, TheSuggestedNameFollowsTheDroppedFile) {
    struct Case {
        const char* file;
        const char* suggested;
    };
    const Case cases[] = {{"notes.htm", "Wenlix.htm"}, {"README", "Wenlix.txt"}};
    Open();
    for (const Case& c : cases) {
        dir.Write(c.file, "中国");
        DropFile(&W(), dir.path() + "/" + c.file);
        ASSERT_EQ(W().DroppedFilePath(), dir.path() + "/" + c.file);
        fileDialogs.saveRequests.clear();
        Command(ids::CmdSaveText);
        ASSERT_EQ(fileDialogs.saveRequests.size(), 1u);
        EXPECT_EQ(fileDialogs.saveRequests[0].fileName.toStdString(), c.suggested) << c.file;
    }
}
