// The export options dialog (template 139) and the prompt the exports run it through, driven
// through the real widgets by control ID, on the program's store of the export options and a
// settings file of its own; the size texts as a table.
#include "AppSettings.h"
#include "CColorCombo.h"
#include "CExportOptionsDlg.h"
#include "CSettingsFile.h"
#include "ColorDialogService.h"
#include "ExportOptionsDialogPrompt.h"
#include "ExportSizeText.h"
#include "FakeColorDialog.h"
#include "FakeDialogColors.h"
#include "LoadSettings.h"
#include "SettingsExportStyleStore.h"
#include "SettingsSaver.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace lumeqa;
using namespace lumeqa::test;
using exports::CExportOptionsDlg;
using exports::ExportOptionsVisibility;
using platform::ColorRef;
using platform::Rgb;
using Dlg = CExportOptionsDlg;

namespace {

template <class W> W* Child(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QString::number(id));
}

std::string ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

// Runs `action` on the first modal dialog that opens while the caller's code runs; the action
// must close it. A dialog left open is cancelled after a while, so that the test still ends.
void WhenModalOpens(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(w);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                ADD_FAILURE() << "the action left the dialog open";
                d->reject();
            }
        }
    });
    timer->start();
}

// The MSWORD section as the settings file of these tests holds it before the dialog runs.
const char* const StoredOptions = "[Dialog]\r\n"
                                  "FontSize=20\r\n"
                                  "[MSWORD]\r\n"
                                  "FontName_HZ=楷体\r\n"
                                  "FontName_PY=DejaVu Sans\r\n"
                                  "FontSize_HZ=10.5\r\n"
                                  "FontSize_PY=24.0\r\n"
                                  "AlignMode=2\r\n"
                                  "ColorHZ=32768\r\n"
                                  "ColorPY=1193046\r\n"
                                  "AddSpace=1\r\n"
                                  "FastExport=0\r\n";

class ExportOptionsDialogTest : public ::testing::Test {
  protected:
    ExportOptionsDialogTest()
        : settingsFile(app::CSettingsFile::PathIn(dir.path())),
          saver(settingsFile, settings, colors), store(settings, saver) {
        std::filesystem::create_directories(dir.path() + "/dat");
    }

    // The settings file (UTF-8 text, written as GB18030), read into the settings.
    void Store(const std::string& iniUtf8) {
        dir.Write("dat/Vantaleo.ini", G(iniUtf8));
        app::LoadSettings(settingsFile, settings, colors);
    }

    // Makes the dialog (not run) with the given flags; families given replace those installed.
    QWidget* Open(ExportOptionsVisibility visibility = {},
                  std::optional<QStringList> families = std::nullopt) {
        dialog = std::make_unique<Dlg>(store, colorDialog, visibility);
        if (families)
            dialog->SetFontFamilies(*families);
        EXPECT_TRUE(dialog->Create());
        dialog->show();
        return dialog.get();
    }

    QComboBox* Combo(int id) const { return Child<QComboBox>(dialog.get(), id); }
    controls::CColorCombo* Picker(int id) const {
        return Child<controls::CColorCombo>(dialog.get(), id);
    }
    std::string Text(int id) const { return Combo(id)->currentText().toStdString(); }
    void Type(int id, const std::string& utf8) {
        QLineEdit* edit = Combo(id)->lineEdit();
        ASSERT_NE(edit, nullptr) << id;
        edit->selectAll();
        edit->del();
        // Keys for ASCII; any other text arrives whole, as an input method commits it.
        const QString text = QString::fromUtf8(utf8);
        bool ascii = true;
        for (QChar ch : text)
            ascii = ascii && ch.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(edit, text);
        else
            edit->insert(text);
    }
    void SetText(int id, const std::string& utf8) {
        ASSERT_NE(Combo(id)->lineEdit(), nullptr) << id;
        Combo(id)->lineEdit()->setText(QString::fromUtf8(utf8));
    }
    void Press(int id) {
        auto* button = Child<QAbstractButton>(dialog.get(), id);
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // Confirms the dialog as the user does; true when it ended with OK.
    bool Confirm() {
        Press(platform::IDOK);
        return !dialog->isVisible() && dialog->result() == platform::IDOK;
    }
    std::string OnDisk() const { return ReadFile(settingsFile.Path()); }

    TempDir dir;
    app::CSettingsFile settingsFile;
    app::AppSettings settings;
    FakeDialogColors colors;
    app::SettingsSaver saver;
    app::SettingsExportStyleStore store;
    FakeColorDialog colorDialog;
    std::unique_ptr<Dlg> dialog;
};

TEST(ExportSizeTexts, SizesShowWithoutATrailingZeroDecimal) {
    struct Case {
        float size;
        const char* text;
    };
    const Case cases[] = {
        {36, "36"},    {10.5f, "10.5"},  {12, "12"},    {0, "0"},
        {7.3f, "7.3"}, {100.04f, "100"}, {0.5f, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exports::ExportSizeText(c.size), c.text) << c.size;
}

TEST(ExportSizeTexts, TypedSizesReadAsTheirLeadingDecimalNumber) {
    struct Case {
        const char* text;
        float size;
    };
    const Case cases[] = {
        {"10.5", 10.5f}, {"12.0", 12}, {"36", 36},   {" 14", 14}, {"+9", 9},  {"-3", -3},
        {"12pt", 12},    {"1e2", 100}, {".5", 0.5f}, {"5.", 5},   {"", 0},    {"abc", 0},
        {"pt12", 0},     {"-", 0},     {".", 0},     {"inf", 0},  {"nan", 0}, {"0x10", 0},
        {"1e39", 0},     {"1e400", 0}, {"１２", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exports::ReadExportSize(c.text), c.size) << c.text;
}

TEST_F(ExportOptionsDialogTest, TheTemplateHasItsControlsCaptionsAndLists) {
    QWidget* d = Open({true, true, true});
    EXPECT_EQ(d->windowTitle(), QStringLiteral("导出选项"));
    for (int id : {Dlg::FontHanziList, Dlg::SizeHanziList, Dlg::FontPinyinList, Dlg::SizePinyinList,
                   Dlg::AlignList}) {
        ASSERT_NE(Combo(id), nullptr) << id;
        EXPECT_TRUE(Combo(id)->isEditable()) << id;
    }
    for (int id : {Dlg::ColorHanziPicker, Dlg::ColorPinyinPicker}) {
        ASSERT_NE(Picker(id), nullptr) << id;
        EXPECT_EQ(Picker(id)->count(), controls::CColorCombo::ItemCount);
    }
    const QStringList sizes = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "10.5", "11", "12", "14",
                               "16", "18", "20", "22", "24", "26", "28", "36",   "48", "72"};
    for (int id : {Dlg::SizeHanziList, Dlg::SizePinyinList}) {
        QStringList items;
        for (int i = 0; i < Combo(id)->count(); ++i)
            items << Combo(id)->itemText(i);
        EXPECT_EQ(items, sizes) << id;
    }
    QStringList aligns;
    for (int i = 0; i < Combo(Dlg::AlignList)->count(); ++i)
        aligns << Combo(Dlg::AlignList)->itemText(i);
    EXPECT_EQ(aligns, (QStringList{"居中", "0-1-0", "1-2-1", "左对齐", "右对齐"}));
    EXPECT_EQ(Child<QAbstractButton>(d, Dlg::AddSpaceCheck)->text(), QStringLiteral("加入空格"));
    EXPECT_EQ(Child<QAbstractButton>(d, Dlg::FastExportCheck)->text(), QStringLiteral("快速导出"));
    EXPECT_EQ(dialog->ItemText(platform::IDOK), QStringLiteral("确定"));
    EXPECT_EQ(dialog->ItemText(platform::IDCANCEL), QStringLiteral("退出"));
    EXPECT_FALSE(Child<QAbstractButton>(d, platform::IDOK)->icon().isNull());
    EXPECT_FALSE(Child<QAbstractButton>(d, platform::IDCANCEL)->icon().isNull());
    // Each label's key goes to the list after it.
    const std::vector<std::pair<const char*, int>> labels = {{"汉字字体(&F)", Dlg::FontHanziList},
                                                             {"汉字字号(&A)", Dlg::SizeHanziList},
                                                             {"拼音字体(&G)", Dlg::FontPinyinList},
                                                             {"拼音字号(&B)", Dlg::SizePinyinList},
                                                             {"对齐方式(&L)", Dlg::AlignList}};
    for (const auto& [caption, id] : labels) {
        QLabel* found = nullptr;
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(caption))
                found = label;
        ASSERT_NE(found, nullptr) << caption;
        EXPECT_EQ(found->buddy(), Combo(id)) << caption;
    }
}

TEST_F(ExportOptionsDialogTest, EachExportShowsItsOwnControlsAndTheBoxesKeepTheirState) {
    struct Case {
        const char* exportName;
        ExportOptionsVisibility flags;
        bool pickers, addSpace, fastExport;
    };
    const Case cases[] = {
        {"default", {}, false, true, false},
        {"HTML", {true, false, false}, true, false, false},
        {"Word", {true, true, true}, true, true, true},
        {"WPS", {false, true, false}, false, true, false},
    };
    settings.AddSpace = 1;
    settings.FastExport = 1;
    for (const Case& c : cases) {
        QWidget* d = Open(c.flags);
        EXPECT_EQ(Picker(Dlg::ColorHanziPicker)->isVisible(), c.pickers) << c.exportName;
        EXPECT_EQ(Picker(Dlg::ColorPinyinPicker)->isVisible(), c.pickers) << c.exportName;
        EXPECT_EQ(Child<QWidget>(d, Dlg::AddSpaceCheck)->isVisible(), c.addSpace) << c.exportName;
        EXPECT_EQ(Child<QWidget>(d, Dlg::FastExportCheck)->isVisible(), c.fastExport)
            << c.exportName;
        EXPECT_TRUE(dialog->IsChecked(Dlg::AddSpaceCheck)) << c.exportName;
        EXPECT_TRUE(dialog->IsChecked(Dlg::FastExportCheck)) << c.exportName;
        for (int id : {Dlg::FontHanziList, Dlg::SizeHanziList, Dlg::AlignList})
            EXPECT_TRUE(Combo(id)->isVisible()) << c.exportName << " " << id;
    }
}

TEST_F(ExportOptionsDialogTest, TheStoredValuesShowWhenTheDialogOpens) {
    Store(StoredOptions);
    Open({true, true, true});
    EXPECT_EQ(Text(Dlg::FontHanziList), "楷体");
    EXPECT_EQ(Text(Dlg::FontPinyinList), "DejaVu Sans");
    EXPECT_EQ(Text(Dlg::SizeHanziList), "10.5");
    EXPECT_EQ(Text(Dlg::SizePinyinList), "24");
    EXPECT_EQ(Combo(Dlg::AlignList)->currentIndex(), 2);
    EXPECT_EQ(Text(Dlg::AlignList), "1-2-1");
    // 32768 is green, one of the fixed colours; 0x123456 is none of them.
    EXPECT_EQ(Picker(Dlg::ColorHanziPicker)->currentIndex(), 2);
    EXPECT_EQ(Picker(Dlg::ColorPinyinPicker)->currentIndex(), controls::CColorCombo::CustomIndex);
    EXPECT_EQ(Picker(Dlg::ColorPinyinPicker)->GetColor(), 0x123456u);
    EXPECT_TRUE(dialog->IsChecked(Dlg::AddSpaceCheck));
    EXPECT_FALSE(dialog->IsChecked(Dlg::FastExportCheck));
}

TEST_F(ExportOptionsDialogTest, ConfirmingWithoutChangesRewritesTheSameValues) {
    // Every export's flags: hidden pickers and boxes still give back what they hold.
    for (ExportOptionsVisibility flags :
         {ExportOptionsVisibility{true, false, false}, ExportOptionsVisibility{true, true, true},
          ExportOptionsVisibility{false, true, false}}) {
        Store(std::string(StoredOptions));
        Open(flags);
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(OnDisk(), G(StoredOptions));
    }
    // The defaults, with no file: 36 is written as 36.0, in the order of the section.
    std::filesystem::remove(settingsFile.Path());
    settings = app::AppSettings();
    Open({false, true, false});
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(OnDisk(), G("[MSWORD]\n"
                          "FontName_HZ=宋体\n"
                          "FontName_PY=宋体\n"
                          "FontSize_HZ=36.0\n"
                          "FontSize_PY=24.0\n"
                          "AlignMode=0\n"
                          "ColorHZ=255\n"
                          "ColorPY=255\n"
                          "AddSpace=0\n"
                          "FastExport=1\n"));
}

TEST_F(ExportOptionsDialogTest, OkStoresWhatTheUserChanged) {
    Store(StoredOptions);
    Open({true, true, true});
    Type(Dlg::FontHanziList, "Noto Serif CJK SC");
    Type(Dlg::SizePinyinList, "12.0");
    Combo(Dlg::AlignList)->showPopup();
    Combo(Dlg::AlignList)->view()->setCurrentIndex(Combo(Dlg::AlignList)->model()->index(4, 0));
    QTest::keyClick(Combo(Dlg::AlignList)->view(), Qt::Key_Return);
    dialog->SetChecked(Dlg::AddSpaceCheck, false);
    Child<QAbstractButton>(dialog.get(), Dlg::FastExportCheck)->click();
    colorDialog.answer = Rgb(1, 2, 3);
    Picker(Dlg::ColorHanziPicker)->setFocus();
    QTest::keyClick(Picker(Dlg::ColorHanziPicker), Qt::Key_End);
    ASSERT_TRUE(Confirm());

    EXPECT_EQ(U(settings.ExportFontHanzi), "Noto Serif CJK SC");
    EXPECT_EQ(U(settings.ExportFontPinyin), "DejaVu Sans");
    EXPECT_EQ(settings.ExportSizeHanzi, 10.5f);
    EXPECT_EQ(settings.ExportSizePinyin, 12.0f);
    EXPECT_EQ(settings.AlignMode, 4);
    EXPECT_EQ(settings.ColorHanzi, static_cast<std::int32_t>(Rgb(1, 2, 3)));
    EXPECT_EQ(settings.ColorPinyin, 0x123456);
    EXPECT_EQ(settings.AddSpace, 0);
    EXPECT_EQ(settings.FastExport, 1);
    EXPECT_EQ(U(OnDisk()), "[Dialog]\r\n"
                           "FontSize=20\r\n"
                           "[MSWORD]\r\n"
                           "FontName_HZ=Noto Serif CJK SC\r\n"
                           "FontName_PY=DejaVu Sans\r\n"
                           "FontSize_HZ=10.5\r\n"
                           "FontSize_PY=12.0\r\n"
                           "AlignMode=4\r\n"
                           "ColorHZ=197121\r\n"
                           "ColorPY=1193046\r\n"
                           "AddSpace=0\r\n"
                           "FastExport=1\r\n");

    // The next time, 12.0 shows as 12 and 10.5 stays.
    app::LoadSettings(settingsFile, settings, colors);
    Open({true, true, true});
    EXPECT_EQ(Text(Dlg::SizeHanziList), "10.5");
    EXPECT_EQ(Text(Dlg::SizePinyinList), "12");
    EXPECT_EQ(Picker(Dlg::ColorHanziPicker)->GetColor(), Rgb(1, 2, 3));
}

TEST_F(ExportOptionsDialogTest, SizesAreStoredAsTyped) {
    struct Case {
        const char* typed;
        float stored;
        const char* written;
    };
    const Case cases[] = {
        {"10.5", 10.5f, "10.5"},
        {"12.0", 12, "12.0"},
        {"72", 72, "72.0"},
        {"大", 0, "0.0"},
        {"", 0, "0.0"},
        {"9.5pt", 9.5f, "9.5"},
        // Typed as it is: "1" is not completed to the entry "10".
        {"1", 1, "1.0"},
    };
    for (const Case& c : cases) {
        Open();
        Type(Dlg::SizeHanziList, c.typed);
        ASSERT_TRUE(Confirm()) << c.typed;
        EXPECT_EQ(settings.ExportSizeHanzi, c.stored) << c.typed;
        EXPECT_EQ(
            app::CSettingsFile(settingsFile.Path()).ReadString("MSWORD", "FontSize_HZ", "", 64),
            c.written)
            << c.typed;
    }
}

TEST_F(ExportOptionsDialogTest, AnAlignmentOfItsOwnGivesTheFirstEntry) {
    struct Case {
        int stored;
        const char* typed; // null: left as shown
        int result;
    };
    const Case cases[] = {
        {3, nullptr, 3},  {3, "居中中", 0}, {4, "xyz", 0},    {2, "", 0},
        {1, "右对齐", 4}, {9, nullptr, 0},  {-1, nullptr, 0},
    };
    for (const Case& c : cases) {
        settings.AlignMode = c.stored;
        Open();
        if (c.typed)
            Type(Dlg::AlignList, c.typed);
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(settings.AlignMode, c.result) << c.stored << " " << (c.typed ? c.typed : "-");
    }
}

TEST_F(ExportOptionsDialogTest, AFaceThatBeginsAListedFaceIsLeftOut) {
    const QStringList families = {"Noto Sans CJK SC", "Noto Sans",   "noto",        "Arial",
                                  "Arial Black",      "DejaVu Sans", "dejavu sans", "",
                                  "AR PL UMing CN",   "AR PL"};
    settings.ExportFontHanzi = G("宋体");
    Open({}, families);
    const QStringList expected = {"Noto Sans CJK SC", "Arial", "Arial Black", "DejaVu Sans",
                                  "AR PL UMing CN"};
    for (int id : {Dlg::FontHanziList, Dlg::FontPinyinList}) {
        QStringList items;
        for (int i = 0; i < Combo(id)->count(); ++i)
            items << Combo(id)->itemText(i);
        EXPECT_EQ(items, expected) << id;
    }
    // A stored face that no family has is shown and kept as it is.
    EXPECT_EQ(Text(Dlg::FontHanziList), "宋体");
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(U(settings.ExportFontHanzi), "宋体");
}

TEST_F(ExportOptionsDialogTest, TheListsOfferTheInstalledFamilies) {
    Open();
    const QStringList installed = Dlg::InstalledFontFamilies();
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_GT(Combo(Dlg::FontHanziList)->count(), 0);
    for (int i = 0; i < Combo(Dlg::FontHanziList)->count(); ++i)
        EXPECT_TRUE(installed.contains(Combo(Dlg::FontHanziList)->itemText(i)));
    // Picking a face from the list stores it.
    const QString face = Combo(Dlg::FontPinyinList)->itemText(0);
    Combo(Dlg::FontPinyinList)->setCurrentIndex(0);
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(U(settings.ExportFontPinyin), face.toStdString());
}

TEST_F(ExportOptionsDialogTest, FontNamesAreCutTo127BytesOnACharacterBoundary) {
    struct Case {
        std::string typed;
        std::string stored;
    };
    const std::string zi63 = [] {
        std::string s;
        for (int i = 0; i < 63; ++i)
            s += "字";
        return s;
    }();
    const Case cases[] = {
        {std::string(130, 'a'), std::string(127, 'a')},
        {std::string(127, 'b'), std::string(127, 'b')},
        {"a" + zi63 + "字", "a" + zi63},
        // A double-byte character that would end at byte 128 is left out whole.
        {"aa" + zi63, "aa" + zi63.substr(0, zi63.size() - 3)},
        // So is a four-byte one.
        {std::string(125, 'c') + "😀", std::string(125, 'c')},
        {std::string(123, 'c') + "😀x", std::string(123, 'c') + "😀"},
    };
    for (const Case& c : cases) {
        Open();
        SetText(Dlg::FontPinyinList, c.typed);
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(U(settings.ExportFontPinyin), c.stored);
        EXPECT_LE(settings.ExportFontPinyin.size(), 127u);
    }
}

TEST_F(ExportOptionsDialogTest, CancelChangesNothing) {
    Store(StoredOptions);
    const std::string before = OnDisk();
    Open({true, true, true});
    Type(Dlg::SizeHanziList, "48");
    Type(Dlg::AlignList, "左对齐");
    dialog->SetChecked(Dlg::AddSpaceCheck, false);
    Picker(Dlg::ColorPinyinPicker)->SetColor(Rgb(0, 0, 0));
    Press(platform::IDCANCEL);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), platform::IDCANCEL);
    EXPECT_EQ(settings.ExportSizeHanzi, 10.5f);
    EXPECT_EQ(settings.AlignMode, 2);
    EXPECT_EQ(settings.AddSpace, 1);
    EXPECT_EQ(settings.ColorPinyin, 0x123456);
    EXPECT_EQ(OnDisk(), before);
}

TEST_F(ExportOptionsDialogTest, EnterInAnEditFieldConfirmsWithoutAddingAnEntry) {
    Open();
    const int sizes = Combo(Dlg::SizeHanziList)->count();
    Type(Dlg::SizeHanziList, "13");
    QTest::keyClick(Combo(Dlg::SizeHanziList)->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), platform::IDOK);
    EXPECT_EQ(settings.ExportSizeHanzi, 13.0f);
    EXPECT_EQ(Combo(Dlg::SizeHanziList)->count(), sizes);
}

TEST_F(ExportOptionsDialogTest, ThePromptRunsTheDialogModallyAndSaysWhetherItWasConfirmed) {
    Store(StoredOptions);
    QWidget owner;
    owner.show();
    exports::ExportOptionsDialogPrompt prompt(&owner, store, colorDialog);

    WhenModalOpens([](QWidget* d) {
        auto* options = qobject_cast<CExportOptionsDlg*>(d);
        ASSERT_NE(options, nullptr);
        EXPECT_FALSE(Child<QWidget>(d, Dlg::ColorHanziPicker)->isVisible());
        EXPECT_TRUE(Child<QWidget>(d, Dlg::AddSpaceCheck)->isVisible());
        EXPECT_FALSE(Child<QWidget>(d, Dlg::FastExportCheck)->isVisible());
        Child<QComboBox>(d, Dlg::SizeHanziList)->setEditText(QStringLiteral("20"));
        Child<QAbstractButton>(d, platform::IDCANCEL)->click();
    });
    EXPECT_FALSE(prompt.Run({false, true, false}).has_value());
    EXPECT_EQ(settings.ExportSizeHanzi, 10.5f);
    EXPECT_EQ(OnDisk(), G(StoredOptions));

    WhenModalOpens([&owner](QWidget* d) {
        EXPECT_EQ(d->parentWidget(), &owner);
        EXPECT_TRUE(Child<QWidget>(d, Dlg::ColorHanziPicker)->isVisible());
        EXPECT_TRUE(Child<QWidget>(d, Dlg::FastExportCheck)->isVisible());
        Child<QComboBox>(d, Dlg::SizeHanziList)->setEditText(QStringLiteral("20"));
        Child<QAbstractButton>(d, platform::IDOK)->click();
    });
    const std::optional<exports::ExportStyle> confirmed = prompt.Run({true, true, true});
    ASSERT_TRUE(confirmed.has_value());
    // The options confirmed are those the exports take and those kept in the settings.
    EXPECT_EQ(confirmed->look.sizeHanzi, 20.0f);
    EXPECT_EQ(U(confirmed->look.fontHanzi), "楷体");
    EXPECT_EQ(confirmed->look.colorPinyin, 0x123456);
    EXPECT_EQ(confirmed->addSpace, 1);
    EXPECT_EQ(confirmed->fastExport, 0);
    EXPECT_EQ(settings.ExportSizeHanzi, 20.0f);
    EXPECT_EQ(app::CSettingsFile(settingsFile.Path()).ReadString("MSWORD", "FontSize_HZ", "", 64),
              "20.0");
}

} // namespace
