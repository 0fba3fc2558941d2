#pragma once

#include "CDialog.h"
#include "MainLayout.h"
#include "MainWindowContext.h"

#include <QFont>
#include <QRect>

#include <cstdint>
#include <memory>
#include <string>

namespace lumeqa {
struct LoadSettings;
}

namespace lumeqa::messages {
struct DroppedFiles;
struct DuoYinApply;
struct DuoYinHover;
struct GetWordConvert;
struct NMSPLITTER;
} // namespace lumeqa::messages

namespace lumeqa::controls {
class CInputEdit;
class CResultEdit;
class CSplitterBar;
} // namespace lumeqa::controls

namespace lumeqa::platform {
class AbsentDesktop;
class AcceleratorTranslator;
class ClipboardService;
} // namespace lumeqa::platform

namespace lumeqa::exports {
class CDuoYinPopup;
class OfficeExportCommands;
} // namespace lumeqa::exports

namespace lumeqa::app {

class ClipboardWatch;
class FileDropFilter;
class ProgressBarLink;
class SettingsExportStyleStore;
class SettingsSaver;

// The main window (template 102): the input box, the result box, the option controls that make
// the options word, the commands of its buttons, menu, accelerator and drops, and Convert, which
// turns the input text into the result with the options of the controls.
class CMainWindow : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 102;

    explicit CMainWindow(MainWindowContext context, QWidget* parent = nullptr);
    ~CMainWindow() override;

    // Reads the option controls into the options word, converts the input text with it and
    // shows and formats the result.
    void Convert();

    controls::CInputEdit* InputBox() const { return input_; }
    controls::CResultEdit* ResultBox() const { return result_; }
    controls::CSplitterBar* Splitter() const { return splitter_; }
    const MainLayout& Layout() const { return layout_; }
    const QFont& InputFont() const { return inputFont_; }
    const QFont& ResultFont() const { return resultFont_; }
    bool ResultWraps() const { return resultWraps_; }
    // The input and result text as the window last exchanged them with its boxes (GB18030).
    const std::string& InputText() const { return inputText_; }
    const std::string& ResultText() const { return resultText_; }
    // The last file dropped on the window (empty before the first drop).
    const std::string& DroppedFilePath() const { return droppedFilePath_; }
    // The position in the result box of the character whose reading is being chosen.
    int DuoYinPos() const { return duoYinPos_; }
    exports::CDuoYinPopup* DuoYinPopup() const { return duoYinPopup_; }
    // The clipboard watch and hotkey replacement (check box 1035), once the window is open.
    ClipboardWatch* Watch() const { return clipboardWatch_.get(); }
    // The export options dialog of the rich exports: the context's, else the window's own.
    exports::ExportOptionsPrompt& ExportOptions();
    // Where the rich exports put HTML on the clipboard: the context's, else the system's.
    exports::HtmlClipboardWriter& HtmlClipboard();

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool HandleMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam,
                       platform::LRESULT& result) override;
    QWidget* CreateControl(const platform::ControlTemplate& control, QWidget* parent) override;

  private:
    // Data exchange with the boxes.
    void ReadBoxes();
    void ShowStrings();
    void CreateFonts();
    void GiveFontsToBoxes();
    void SetResultWrapping(bool on);
    void ApplyLayoutWrapping(int layoutRadio);
    void ApplyKanaLook(bool on);
    void FormatResultBox();
    void HidePopup();
    void OnDestroy();
    lumeqa::LoadSettings DictionarySettings() const;
    // Loads the data files and takes the live sandhi switches from the settings.
    void LoadData();

    // Commands.
    void OnPaste();
    void OnCopy();
    void OnClear();
    void OnTextColor();
    void OnBackColor();
    void OnPolyphoneColor();
    void OnFontSize();
    void OnOrvena();
    void OnWubi();
    void OnWubiVersion();
    void OnKana();
    void OnHanziOnly();
    void OnScreenCapture();
    void OnSegment();
    void OnReload();
    void OnAbout();
    void OnCollapse();
    void OnReplaceDialog();
    void OnSaveText();
    void OnExportHtml();
    void OnExportWord();
    void OnExportWps();
    exports::OfficeExportCommands& OfficeExports();
    void OnAddPhrase();
    void OnEditReading();
    void OnWrapDialog();
    void OnOtherSettings();
    void OnShortcutDialog();
    void OnSplitterMoved(const messages::NMSPLITTER& record);
    void OnDropFiles(const messages::DroppedFiles& dropped);
    platform::LRESULT OnTimer(platform::WPARAM id, platform::LPARAM);
    platform::LRESULT OnSize(platform::WPARAM kind, platform::LPARAM size);
    platform::LRESULT OnContextMenu(platform::WPARAM, platform::LPARAM position);
    platform::LRESULT OnSysCommand(platform::WPARAM command, platform::LPARAM);
    platform::LRESULT OnConvertEnter(platform::WPARAM, platform::LPARAM);
    void OnDuoYinHover(const messages::DuoYinHover& hover);
    void OnDuoYinApply(const messages::DuoYinApply& apply);
    void CreateClipboardWatch();
    void OnClipboardWatch();
    void OnGetWordConvert(const messages::GetWordConvert& request);
    platform::LRESULT OnHookHotkey(platform::WPARAM which, platform::LPARAM);
    void CreateDuoYinPopup();

    MainWindowContext context_;
    std::unique_ptr<SettingsSaver> saver_;
    MainLayout layout_;
    controls::CInputEdit* input_ = nullptr;
    controls::CResultEdit* result_ = nullptr;
    controls::CSplitterBar* splitter_ = nullptr;
    QRect splitterRect_; // the splitter's own rectangle, cut from static 1095's
    QFont inputFont_;
    QFont resultFont_;
    bool resultWraps_ = true;
    // 1 while timer 1 (the polyphone popup's hide timer) runs, -1 when it was killed, else 0.
    int popupTimer_ = 0;
    // The polyphone chooser popup once created (by the polyphone editing commands).
    QWidget* popup_ = nullptr;
    int duoYinPos_ = 0;
    // The polyphone chooser popup (also popup_) and the character with its reading list.
    exports::CDuoYinPopup* duoYinPopup_ = nullptr;
    std::string duoYinList_;
    std::unique_ptr<platform::AcceleratorTranslator> accelerators_;
    std::unique_ptr<ProgressBarLink> progress_;
    FileDropFilter* drops_ = nullptr;
    std::string droppedFilePath_;
    // The export options prompt on the store of the settings' export options, and the HTML
    // clipboard writer, made when first needed.
    std::unique_ptr<SettingsExportStyleStore> exportStyles_;
    std::unique_ptr<exports::ExportOptionsPrompt> exportOptions_;
    std::unique_ptr<exports::HtmlClipboardWriter> htmlClipboard_;
    // The Word and WPS export commands with the WPS instance they keep, made when first needed.
    std::unique_ptr<exports::OfficeExportCommands> officeExports_;
    std::string inputText_;
    std::string resultText_;
    // The characters with phrase lines the last conversion met: the result box colours them.
    std::string polyphonesFound_;
    bool destroyed_ = false;
    // What the clipboard watch works through when the context gives nothing, and the watch.
    std::unique_ptr<platform::ClipboardService> systemClipboard_;
    std::unique_ptr<platform::AbsentDesktop> absentDesktop_;
    std::unique_ptr<ClipboardWatch> clipboardWatch_;
};

} // namespace lumeqa::app
