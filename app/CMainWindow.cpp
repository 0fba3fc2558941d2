#include "CMainWindow.h"

#include "AbsentDesktop.h"
#include "AcceleratorTranslator.h"
#include "AppSettings.h"
#include "AtomicFile.h"
#include "CAboutDlg.h"
#include "CAddDuoYinDlg.h"
#include "CDuoYinPopup.h"
#include "CEditPinyinDlg.h"
#include "CFontSizeDlg.h"
#include "CHotkeyDlg.h"
#include "CInputEdit.h"
#include "COtherSettingsDlg.h"
#include "CReplaceDlg.h"
#include "CResultEdit.h"
#include "CSettingsFile.h"
#include "CSplitterBar.h"
#include "CWrapDlg.h"
#include "CaptureConverter.h"
#include "CaptureLibrary.h"
#include "ClipboardHtmlWriter.h"
#include "ClipboardText.h"
#include "ClipboardWatch.h"
#include "ColorText.h"
#include "ControlIds.h"
#include "DataFileAccess.h"
#include "DialogColors.h"
#include "DropFilesMessage.h"
#include "DuoYinMessages.h"
#include "Engine.h"
#include "ExportOptionsDialogPrompt.h"
#include "FileDropFilter.h"
#include "FontFaces.h"
#include "GetWordMessages.h"
#include "HotkeyLibrary.h"
#include "HtmlExport.h"
#include "InputConversion.h"
#include "JapaneseServiceFinder.h"
#include "KanaLook.h"
#include "MainWindowTexts.h"
#include "MenuBuilder.h"
#include "MessageLayer.h"
#include "MessageMap.h"
#include "OfficeExportCommands.h"
#include "OptionControls.h"
#include "Options.h"
#include "PinyinLetters.h"
#include "ProgramState.h"
#include "ProgressBarLink.h"
#include "QtClipboardService.h"
#include "QtColor.h"
#include "ReadingApplier.h"
#include "ReplaceListLoader.h"
#include "RequestFromSettings.h"
#include "ResourceImages.h"
#include "ResultBoxFormatter.h"
#include "SettingsExportStyleStore.h"
#include "SettingsSaver.h"
#include "SplitterMessages.h"
#include "SyllableRenderer.h"
#include "TextCodec.h"
#include "TextExport.h"
#include "TipReply.h"
#include "X11SessionTexts.h"

#include <QFile>
#include <QKeySequence>
#include <QProgressBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>

#include <cctype>

namespace lumeqa::app {

using namespace lumeqa::platform;

namespace {

// The face of the two boxes: a Song face whose ASCII and pinyin letters are half as wide as a
// Chinese character, so that the readings of the two-line layouts stand over their characters.
const QString BoxFace = QString::fromUtf8("宋体");
constexpr int NormalWeight = 400;

} // namespace

CMainWindow::CMainWindow(MainWindowContext context, QWidget* parent)
    : CDialog(TemplateId, parent), context_(std::move(context)),
      saver_(std::make_unique<SettingsSaver>(*context_.settingsFile, *context_.settings,
                                             *context_.dialogColors)),
      layout_(*this), inputText_(texts::SampleText()) {}

CMainWindow::~CMainWindow() {
    OnDestroy();
    if (context_.engine && context_.engine->Progress() == progress_.get())
        context_.engine->SetProgressService(nullptr);
}

QWidget* CMainWindow::CreateControl(const ControlTemplate& control, QWidget* parent) {
    switch (control.id) {
    case ids::InputBox: {
        input_ = new controls::CInputEdit(parent);
        input_->SetNotifyWindow(Handle());
        // Right clicks open the window's own menu.
        input_->setContextMenuPolicy(Qt::NoContextMenu);
        input_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        return input_;
    }
    case ids::ResultBox: {
        result_ = new controls::CResultEdit(parent);
        result_->SetNotifyWindow(Handle());
        result_->setContextMenuPolicy(Qt::NoContextMenu);
        result_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        // Unrounded advances: a reading's letters take exactly the width of the characters
        // under them at any font size.
        result_->document()->setUseDesignMetrics(true);
        ProgramState* state = context_.state;
        AppSettings* settings = context_.settings;
        result_->SetHoverContext([state] { return (state->LastOptions & OptEditPolyphones) != 0; },
                                 [settings] { return ToQColor(settings->PolyphoneColor); },
                                 &duoYinPos_);
        return result_;
    }
    case ids::Splitter: {
        splitter_ = new controls::CSplitterBar(parent, MapDialogRect(control.rect), ids::Splitter);
        splitterRect_ = splitter_->geometry();
        return splitter_;
    }
    default:
        return nullptr;
    }
}

bool CMainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    static const MessageMap<CMainWindow> map{
        OnCommand(ids::Convert, &CMainWindow::Convert),
        OnCommand(ids::Paste, &CMainWindow::OnPaste),
        OnCommand(ids::Copy, &CMainWindow::OnCopy),
        OnCommand(ids::About, &CMainWindow::OnAbout),
        OnCommand(ids::Collapse, &CMainWindow::OnCollapse),
        // Options of the word.
        OnCommand(ids::ToneDigits, &CMainWindow::Convert),
        OnCommand(ids::AddSpaces, &CMainWindow::Convert),
        OnCommand(ids::Traditional, &CMainWindow::Convert),
        OnCommand(ids::ToneMarks, &CMainWindow::Convert),
        OnCommand(ids::PrintForms, &CMainWindow::Convert),
        OnCommand(ids::Capitalize, &CMainWindow::Convert),
        OnCommand(ids::UpperCase, &CMainWindow::Convert),
        OnCommand(ids::LowerCase, &CMainWindow::Convert),
        OnCommand(ids::LayoutReadingsOnly, &CMainWindow::Convert),
        OnCommand(ids::LayoutPinyinAbove, &CMainWindow::Convert),
        OnCommand(ids::LayoutHanziAbove, &CMainWindow::Convert),
        OnCommand(ids::LayoutHanziLeft, &CMainWindow::Convert),
        OnCommand(ids::LayoutPinyinLeft, &CMainWindow::Convert),
        OnCommand(ids::InitialsOnly, &CMainWindow::Convert),
        OnCommand(ids::EditPolyphones, &CMainWindow::Convert),
        OnCommand(ids::Zhuyin, &CMainWindow::Convert),
        // Options with more to do.
        OnCommand(ids::HanziOnly, &CMainWindow::OnHanziOnly),
        OnCommand(ids::Orvena, &CMainWindow::OnOrvena),
        OnCommand(ids::Wubi, &CMainWindow::OnWubi),
        OnCommand(ids::Kana, &CMainWindow::OnKana),
        OnCommand(ids::ScreenCapture, &CMainWindow::OnScreenCapture),
        OnCommand(ids::ClipboardWatch, &CMainWindow::OnClipboardWatch),
        OnCommand(ids::Segment, &CMainWindow::OnSegment),
        // The menu.
        OnCommand(ids::CmdClear, &CMainWindow::OnClear),
        OnCommand(ids::CmdTextColor, &CMainWindow::OnTextColor),
        OnCommand(ids::CmdBackColor, &CMainWindow::OnBackColor),
        OnCommand(ids::CmdPolyphoneColor, &CMainWindow::OnPolyphoneColor),
        OnCommand(ids::CmdFontSize, &CMainWindow::OnFontSize),
        OnCommand(ids::CmdWubiVersion, &CMainWindow::OnWubiVersion),
        OnCommand(ids::CmdReload, &CMainWindow::OnReload),
        OnCommand(ids::CmdAbout, &CMainWindow::OnAbout),
        OnCommand(ids::CmdHelp, &CMainWindow::OnAbout),
        // The settings dialogs, the replacement table and the text export.
        OnCommand(ids::CmdWrapDialog, &CMainWindow::OnWrapDialog),
        OnCommand(ids::CmdReplaceDialog, &CMainWindow::OnReplaceDialog),
        OnCommand(ids::CmdOtherSettings, &CMainWindow::OnOtherSettings),
        OnCommand(ids::CmdShortcutDialog, &CMainWindow::OnShortcutDialog),
        OnCommand(ids::CmdSaveText, &CMainWindow::OnSaveText),
        // Editing readings and the rich exports.
        OnCommand(ids::CmdEditReading, &CMainWindow::OnEditReading),
        OnCommand(ids::CmdExportWord, &CMainWindow::OnExportWord),
        OnCommand(ids::CmdExportWps, &CMainWindow::OnExportWps),
        OnCommand(ids::CmdExportHtml, &CMainWindow::OnExportHtml),
        OnCommand(ids::CmdAddPhrase, &CMainWindow::OnAddPhrase),
        messages::OnSplitterMoved(ids::Splitter, &CMainWindow::OnSplitterMoved),
        messages::OnDropFiles(&CMainWindow::OnDropFiles),
        OnMessage(WM_TIMER, &CMainWindow::OnTimer),
        OnMessage(WM_SIZE, &CMainWindow::OnSize),
        OnMessage(WM_CONTEXTMENU, &CMainWindow::OnContextMenu),
        OnMessage(WM_SYSCOMMAND, &CMainWindow::OnSysCommand),
        OnMessage(WM_CONVERT_ENTER, &CMainWindow::OnConvertEnter),
        messages::OnDuoYinHover(&CMainWindow::OnDuoYinHover),
        messages::OnDuoYinApply(&CMainWindow::OnDuoYinApply),
        messages::OnGetWordConvert(&CMainWindow::OnGetWordConvert),
        OnMessage(WM_HOOK_HOTKEY, &CMainWindow::OnHookHotkey),
    };
    return map.Dispatch(*this, message, wParam, lParam, result);
}

bool CMainWindow::OnInitDialog() {
    ProgramState& state = *context_.state;
    AppSettings& settings = *context_.settings;
    Engine& engine = *context_.engine;

    // However the dialog ends (OK, Esc, the close box), the shutdown runs once.
    connect(this, &QDialog::finished, this, [this] { OnDestroy(); });

    // Drops on the window and on its boxes.
    popupTimer_ = 0;
    drops_ = new FileDropFilter(
        [this](const std::vector<std::string>& paths) {
            messages::SendDropFiles(Handle(), messages::DroppedFiles{paths});
        },
        this);
    drops_->Watch(this);
    for (QTextEdit* box : {static_cast<QTextEdit*>(input_), static_cast<QTextEdit*>(result_)}) {
        if (box) {
            drops_->Watch(box);
            drops_->Watch(box->viewport());
        }
    }
    ShowStrings();

    if (auto table = AcceleratorTable::Load(ids::AcceleratorId))
        accelerators_ = std::make_unique<AcceleratorTranslator>(std::move(*table), Handle());
    // F1 in the main window is the help command, which shows the About box.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        SendMessage(Handle(), WM_COMMAND, MAKEWPARAM(ids::CmdHelp, CommandFromAccelerator), 0);
    });

    auto* bar = ControlAs<QProgressBar>(ids::ProgressBar);
    if (bar) {
        bar->setRange(0, 10);
        bar->hide();
    }
    progress_ = std::make_unique<ProgressBarLink>(bar);
    engine.SetProgressService(progress_.get());

    if (splitter_) {
        splitter_->setGeometry(splitterRect_);
        splitter_->show();
        splitter_->SetNotifyWindow(Handle());
        splitter_->SetRange(MainLayout::SplitterMinimum, MainLayout::SplitterOpeningMaximum);
    }

    state.Big5System = context_.big5Locale;

    if (!settings.ShowSample) {
        inputText_.clear();
        ShowStrings();
    }
    SetBitmap(ids::Paste, ResourceImages::Bitmap(ResourceImages::PasteButton));
    SetBitmap(ids::Copy, ResourceImages::Bitmap(ResourceImages::CopyButton));
    SetBitmap(ids::Convert, ResourceImages::Bitmap(ResourceImages::ConvertButton));
    SetBitmap(ids::About, ResourceImages::Bitmap(ResourceImages::AboutButton));
    SetBitmap(ids::Collapse, ResourceImages::Bitmap(ResourceImages::OptionsShown));

    resultWraps_ = true;
    CreateFonts();
    GiveFontsToBoxes();
    if (result_)
        result_->SetDefaultFormat(resultFont_, result_->palette().color(QPalette::Text));
    layout_.Open(size(), splitter_);
    if (input_) {
        QTextCursor c = input_->textCursor();
        c.clearSelection();
        input_->setTextCursor(c);
    }

    if (ReverseConversion* japanese =
            JapaneseServiceFinder::Find(context_.inputServices, settings.ImeInputName)) {
        engine.SetReverseConversion(japanese);
        EnableControl(ids::Kana, true);
    }

    ReplaceListLoader(*context_.settingsFile)
        .LoadReplaceList(engine.NeedReplace, engine.ReplaceList);
    // What a replacement killed half-way (a crash, a power cut) left beside the data.
    platform::RemoveLeftoverTemporaryFiles(JoinDataPath(context_.workingDirectory, "dat"));
    LoadData();
    CreateClipboardWatch();

    setWindowIcon(ResourceImages::ProgramIcon());
    SetItemText(ids::Wubi, texts::WubiCaption(settings.WubiVer));
    OptionControls(*this).Restore(settings.Type, state.Big5System, state.NtPlatform);
    Convert();
    return true;
}

lumeqa::LoadSettings CMainWindow::DictionarySettings() const {
    const AppSettings& settings = *context_.settings;
    lumeqa::LoadSettings load;
    load.Big5System = context_.state->Big5System;
    load.ThirdToneSandhi = settings.ShangShengBianDiao != 0;
    load.YiQiBaBu = settings.YiQiBaBu != 0;
    return load;
}

void CMainWindow::LoadData() {
    const lumeqa::LoadSettings load = DictionarySettings();
    context_.engine->LoadDictionaries(context_.workingDirectory, load);
    context_.state->ThirdToneOn = load.ThirdToneSandhi;
    context_.state->YiQiBaBuOn = load.YiQiBaBu;
}

void CMainWindow::CreateFonts() {
    inputFont_ = FontFaces::PixelFont(BoxFace, context_.settings->FontSize, NormalWeight);
    inputFont_.setKerning(false);
    resultFont_ = inputFont_;
}

void CMainWindow::GiveFontsToBoxes() {
    if (input_) {
        input_->setFont(inputFont_);
        input_->document()->setDefaultFont(inputFont_);
        QTextCursor all(input_->document());
        all.select(QTextCursor::Document);
        QTextCharFormat face;
        face.setFont(inputFont_);
        all.mergeCharFormat(face);
        QTextCharFormat typed = input_->currentCharFormat();
        typed.setFont(inputFont_);
        input_->setCurrentCharFormat(typed);
    }
    if (result_) {
        // The new font for the whole text; its colours stay.
        result_->setFont(resultFont_);
        result_->document()->setDefaultFont(resultFont_);
        QTextCursor all(result_->document());
        all.select(QTextCursor::Document);
        QTextCharFormat face;
        face.setFont(resultFont_);
        all.mergeCharFormat(face);
    }
}

void CMainWindow::ReadBoxes() {
    if (input_)
        inputText_ = input_->TextGb();
    if (result_)
        resultText_ = result_->TextGb();
}

void CMainWindow::ShowStrings() {
    // The input box is written only when its text changes, so that typing goes on where the
    // caret is after Enter has converted.
    if (input_ && input_->TextGb() != inputText_)
        input_->SetTextGb(inputText_);
    if (result_)
        result_->SetTextGb(resultText_);
}

void CMainWindow::SetResultWrapping(bool on) {
    if (result_)
        result_->SetWrap(on);
    resultWraps_ = on;
}

void CMainWindow::ApplyLayoutWrapping(int layoutRadio) {
    switch (layoutRadio) {
    case ids::LayoutPinyinAbove:
    case ids::LayoutHanziAbove:
        if (resultWraps_)
            SetResultWrapping(false);
        break;
    case ids::LayoutHanziLeft:
    case ids::LayoutPinyinLeft:
        if (!resultWraps_)
            SetResultWrapping(true);
        break;
    default:
        if (context_.settings->KanaMode)
            SetResultWrapping(false);
        else if (!resultWraps_)
            SetResultWrapping(true);
        break;
    }
}

void CMainWindow::HidePopup() {
    if (popup_)
        popup_->hide();
}

void CMainWindow::Convert() {
    ProgramState& state = *context_.state;
    AppSettings& settings = *context_.settings;
    Engine& engine = *context_.engine;

    ReadBoxes();
    OptionControls options(*this);
    std::uint32_t word = options.ReadWord();
    if (!IsChecked(ids::EditPolyphones))
        HidePopup();
    ApplyLayoutWrapping(options.CheckedLayout());

    if (state.ReadingsEdited) {
        const int answer = context_.services.messageBoxes->MessageBox(
            this, texts::EditedReadingsQuestion(), QString(), MB_YESNO);
        if (answer != IDYES) {
            state.LastOptions = word;
            return;
        }
        state.ReadingsEdited = false;
    }

    if (IsChecked(ids::Segment))
        word |= OptSegment;
    ConversionResult converted = ConvertInput(
        engine, settings, state, RequestFromSettings(settings, state, word), inputText_);
    resultText_ = std::move(converted.Text);
    polyphonesFound_ = std::move(converted.PolyphonesFound);

    state.LastOptions = word;
    ShowStrings();
    FormatResultBox();
}

void CMainWindow::FormatResultBox() {
    if (!result_)
        return;
    result_->setFocus();
    ResultBoxFormatter(*result_).Format(
        resultFont_, (context_.state->LastOptions & OptEditPolyphones) != 0, polyphonesFound_,
        ToQColor(context_.settings->PolyphoneColor));
}

void CMainWindow::OnOK() {
    Convert();
}

LRESULT CMainWindow::OnConvertEnter(WPARAM, LPARAM) {
    Convert();
    if (input_)
        input_->setFocus();
    return 0;
}

void CMainWindow::OnPaste() {
    inputText_ = ClipboardText::Get();
    ShowStrings();
    Convert();
}

void CMainWindow::OnCopy() {
    ReadBoxes();
    ClipboardText::Set(resultText_);
}

void CMainWindow::OnClear() {
    if (input_)
        input_->SetTextGb(std::string());
    if (result_)
        result_->SetTextGb(std::string());
    ReadBoxes();
}

void CMainWindow::OnDropFiles(const messages::DroppedFiles& dropped) {
    if (dropped.paths.empty())
        return;
    droppedFilePath_ = dropped.paths.front();
    std::string bytes;
    ReadTextFile(context_.engine->Files(), droppedFilePath_, bytes, std::string());
    platform::DecodeProblems problems;
    inputText_ = ExternalToGb18030(bytes, problems);
    ShowStrings();
    Convert();
    if (problems.badSequences > 0)
        context_.services.messageBoxes->MessageBox(
            this,
            texts::BadSequencesReplaced(QFile::decodeName(droppedFilePath_.c_str()),
                                        problems.badSequences, problems.firstBadOffset),
            QString(), MB_OK);
}

void CMainWindow::OnTextColor() {
    AppSettings& settings = *context_.settings;
    auto chosen = context_.services.colorDialog->ChooseColor(this, settings.TextColor);
    if (!chosen)
        return;
    settings.TextColor = *chosen;
    saver_->SaveTextColor(ColorToText(settings.TextColor));
    if (context_.capture)
        context_.capture->SetColor_Text(settings.TextColor);
    DialogColors::ApplyTo(this);
    update();
}

void CMainWindow::OnBackColor() {
    AppSettings& settings = *context_.settings;
    auto chosen = context_.services.colorDialog->ChooseColor(this, settings.BackColor);
    if (!chosen)
        return;
    settings.BackColor = *chosen;
    saver_->SaveBackColor(ColorToText(settings.BackColor));
    if (context_.capture)
        context_.capture->SetColor_Back(settings.BackColor);
    DialogColors::ApplyTo(this);
    update();
}

void CMainWindow::OnPolyphoneColor() {
    AppSettings& settings = *context_.settings;
    auto chosen = context_.services.colorDialog->ChooseColor(this, settings.PolyphoneColor);
    if (!chosen)
        return;
    settings.PolyphoneColor = *chosen;
    saver_->SavePolyphoneColor(ColorToText(settings.PolyphoneColor));
    Convert();
}

void CMainWindow::OnFontSize() {
    AppSettings& settings = *context_.settings;
    CFontSizeDlg dialog(settings.FontSize, *context_.services.messageBoxes, this);
    if (dialog.DoModal() != IDOK)
        return;
    settings.FontSize = dialog.Size();
    CreateFonts();
    saver_->SaveFontSize(settings.FontSize);
    GiveFontsToBoxes();
    if (context_.capture)
        context_.capture->SetFont_Size(settings.FontSize);
    if (duoYinPopup_)
        duoYinPopup_->RecreateFont(settings.FontSize);
}

void CMainWindow::OnOrvena() {
    context_.state->OrvenaOn = IsChecked(ids::Orvena);
    Convert();
}

void CMainWindow::OnWubi() {
    context_.state->WubiOutput = IsChecked(ids::Wubi) ? context_.settings->WubiVer : 0;
    Convert();
}

void CMainWindow::OnWubiVersion() {
    AppSettings& settings = *context_.settings;
    settings.WubiVer = settings.WubiVer == 1 ? 2 : 1;
    SetItemText(ids::Wubi, texts::WubiCaption(settings.WubiVer));
    saver_->SaveWubiVer(settings.WubiVer);
    if (IsChecked(ids::Wubi))
        context_.state->WubiOutput = settings.WubiVer;
    Convert();
}

void CMainWindow::ApplyKanaLook(bool on) {
    if (on)
        SetResultWrapping(false);
    KanaLook(*this).Apply(on);
}

void CMainWindow::OnKana() {
    context_.settings->KanaMode = IsChecked(ids::Kana);
    ApplyKanaLook(context_.settings->KanaMode);
    Convert();
}

void CMainWindow::OnHanziOnly() {
    KanaLook(*this).HanziOnlyClicked(context_.settings->KanaMode);
    Convert();
}

void CMainWindow::OnScreenCapture() {
    if (context_.waylandSession && IsChecked(ids::ScreenCapture)) {
        SetChecked(ids::ScreenCapture, false);
        context_.services.messageBoxes->MessageBox(this, texts::CaptureNeedsX11(), QString(),
                                                   MB_OK | MB_ICONWARNING);
        return;
    }
    CaptureLibrary* capture = context_.capture;
    if (!capture)
        return;
    const AppSettings& settings = *context_.settings;
    if (IsChecked(ids::ScreenCapture)) {
        capture->CreateFlyWin(Handle(), settings.BackColor, settings.TextColor);
        capture->SetGetWord();
        capture->SetFont_Size(settings.FontSize);
    } else if (capture->IsGetWord()) {
        capture->DestoryFlyWin();
        capture->StopGetWord();
    }
}

void CMainWindow::CreateClipboardWatch() {
    if (clipboardWatch_)
        return;
    ClipboardService* clipboard = context_.clipboard;
    if (!clipboard) {
        systemClipboard_ = std::make_unique<QtClipboardService>();
        clipboard = systemClipboard_.get();
    }
    if (!context_.desktopWindows || !context_.keys)
        absentDesktop_ = std::make_unique<AbsentDesktop>();
    DesktopWindows& windows = context_.desktopWindows ? *context_.desktopWindows : *absentDesktop_;
    KeySynthesizer& keys = context_.keys ? *context_.keys : *absentDesktop_;
    ClipboardWatch::Window window;
    window.handle = Handle();
    window.input = &inputText_;
    window.result = &resultText_;
    window.showStrings = [this] { ShowStrings(); };
    clipboardWatch_ = std::make_unique<ClipboardWatch>(
        *context_.engine, *context_.settings, *context_.state,
        ClipboardWatch::Services{*clipboard, windows, keys, context_.hotkeys}, std::move(window));
}

void CMainWindow::OnClipboardWatch() {
    if (!clipboardWatch_)
        return;
    if (IsChecked(ids::ClipboardWatch)) {
        if (context_.waylandSession) {
            SetChecked(ids::ClipboardWatch, false);
            context_.services.messageBoxes->MessageBox(this, texts::ReplaceNeedsX11(), QString(),
                                                       MB_OK | MB_ICONWARNING);
            return;
        }
        clipboardWatch_->Start();
    } else {
        clipboardWatch_->Stop();
    }
    Convert();
}

void CMainWindow::OnGetWordConvert(const messages::GetWordConvert& request) {
    if (!request.reply)
        return;
    const std::string answer =
        capture::CaptureConverter(
            *context_.engine,
            RequestFromSettings(*context_.settings, *context_.state, context_.state->LastOptions))
            .Convert(request.captured);
    capture::TipReply::Write(answer, *request.reply);
}

LRESULT CMainWindow::OnHookHotkey(WPARAM which, LPARAM) {
    if (clipboardWatch_)
        clipboardWatch_->OnHotkey(which);
    return 0;
}

void CMainWindow::OnSegment() {
    ProgramState& state = *context_.state;
    if (!IsChecked(ids::Segment) && !state.SegmentUndoText.empty() &&
        context_.services.messageBoxes->MessageBox(this, texts::SegmentUndoQuestion(), QString(),
                                                   MB_YESNO) == IDYES) {
        inputText_ = state.SegmentUndoText;
        ShowStrings();
    }
    Convert();
}

void CMainWindow::OnReload() {
    LoadData();
}

void CMainWindow::OnAbout() {
    controls::CAboutDlg about(this);
    about.DoModal();
}

void CMainWindow::OnCollapse() {
    layout_.ToggleCollapse();
    if (input_)
        input_->setFocus();
}

void CMainWindow::OnReplaceDialog() {
    CSettingsFile file(context_.settingsFile->Path());
    CReplaceDlg dialog(file, *context_.services.messageBoxes, this);
    if (dialog.DoModal() != IDOK)
        return;
    Engine& engine = *context_.engine;
    ReplaceListLoader(file).LoadReplaceList(engine.NeedReplace, engine.ReplaceList);
    Convert();
}

void CMainWindow::OnSaveText() {
    using exports::TextExport;
    const std::string text = result_ ? result_->TextGb() : std::string();
    if (text.empty()) {
        context_.services.messageBoxes->MessageBox(this, texts::NoResult(), QString(), MB_OK);
        return;
    }
    const std::optional<QString> chosen =
        platform::AskSavePath(*context_.services.fileDialogs, this,
                              QString::fromStdString(TextExport::SuggestedName(droppedFilePath_)),
                              QString::fromLatin1(TextExport::DefaultExtension));
    if (!chosen)
        return;
    // Failures are not reported: the result box stays as it is.
    TextExport::AppendToFile(QFile::encodeName(*chosen).toStdString(), Gb18030ToUtf8(text));
}

exports::ExportOptionsPrompt& CMainWindow::ExportOptions() {
    if (context_.exportOptions)
        return *context_.exportOptions;
    if (!exportOptions_) {
        exportStyles_ = std::make_unique<SettingsExportStyleStore>(*context_.settings, *saver_);
        exportOptions_ = std::make_unique<exports::ExportOptionsDialogPrompt>(
            this, *exportStyles_, *context_.services.colorDialog);
    }
    return *exportOptions_;
}

exports::HtmlClipboardWriter& CMainWindow::HtmlClipboard() {
    if (context_.htmlClipboard)
        return *context_.htmlClipboard;
    if (!htmlClipboard_)
        htmlClipboard_ = std::make_unique<exports::ClipboardHtmlWriter>();
    return *htmlClipboard_;
}

exports::OfficeExportCommands& CMainWindow::OfficeExports() {
    if (!officeExports_)
        officeExports_ = std::make_unique<exports::OfficeExportCommands>(
            this, context_.services, ExportOptions(), HtmlClipboard(), context_.automation,
            context_.pasteClipboard);
    return *officeExports_;
}

void CMainWindow::OnExportWord() {
    const std::string text = result_ ? result_->TextGb() : std::string();
    OfficeExports().ExportWord(text, context_.state->LastOptions);
}

void CMainWindow::OnExportWps() {
    const std::string text = result_ ? result_->TextGb() : std::string();
    OfficeExports().ExportWps(text, context_.state->LastOptions);
}

void CMainWindow::OnExportHtml() {
    const std::string text = result_ ? result_->TextGb() : std::string();
    exports::HtmlExport(this, context_.services, ExportOptions())
        .Run(text, context_.state->LastOptions);
}

void CMainWindow::OnWrapDialog() {
    AppSettings& settings = *context_.settings;
    CWrapDlg dialog(settings.SplitLine, *context_.services.messageBoxes, this);
    if (dialog.DoModal() == IDOK) {
        settings.WrapLinesOn = true;
        settings.SplitLine = dialog.SplitLine();
        saver_->SaveSplitLine();
    } else {
        settings.WrapLinesOn = false;
    }
    Convert();
}

void CMainWindow::OnOtherSettings() {
    AppSettings& settings = *context_.settings;
    COtherSettingsDlg dialog(settings, *context_.services.messageBoxes, this);
    if (dialog.DoModal() != IDOK)
        return;
    settings.DouyinTimer = dialog.DouyinTimer();
    saver_->SaveDouyinTimer(settings.DouyinTimer);
    settings.MarkLeft = dialog.MarkLeft();
    settings.MarkRight = dialog.MarkRight();
    saver_->SaveShangSheng(settings.ShangShengBianDiao);
    saver_->SaveYiQiBaBu(settings.YiQiBaBu);
    saver_->SaveShowSample(settings.ShowSample);
    saver_->SaveReadingMarks(settings.MarkLeft, settings.MarkRight);
    settings.MarkFront = dialog.MarkFront();
    settings.MarkEnd = dialog.MarkEnd();
    saver_->SaveSentenceMarks(settings.MarkFront, settings.MarkEnd);
    context_.state->ThirdToneOn = settings.ShangShengBianDiao != 0;
    context_.state->YiQiBaBuOn = settings.YiQiBaBu != 0;
    if (settings.ShangShengBianDiao != 0)
        context_.engine->LoadSandhiWordsIfEmpty(context_.workingDirectory);
    Convert();
}

void CMainWindow::OnShortcutDialog() {
    AppSettings& settings = *context_.settings;
    CHotkeyDlg dialog(settings.AcceKey, settings.CtrlKey, this);
    if (dialog.DoModal() != IDOK)
        return;
    settings.AcceKey = dialog.KeyCode();
    settings.CtrlKey = dialog.ModifierCode();
    saver_->SaveHotkey(settings.AcceKey, settings.CtrlKey);
    if (context_.hotkeys)
        context_.hotkeys->SetInstallHook_Key(settings.AcceKey, settings.CtrlKey);
}

void CMainWindow::OnSplitterMoved(const messages::NMSPLITTER& record) {
    layout_.SplitterMoved(record.distance);
}

LRESULT CMainWindow::OnTimer(WPARAM id, LPARAM) {
    if (id == ids::PopupTimer) {
        KillTimer(Handle(), ids::PopupTimer);
        popupTimer_ = 0;
        HidePopup();
    } else if (id == ids::ClipboardClearTimer && clipboardWatch_) {
        clipboardWatch_->OnClearTimer();
    }
    return 0;
}

LRESULT CMainWindow::OnSize(WPARAM kind, LPARAM size) {
    layout_.OnSize(kind, GET_X_LPARAM(size), GET_Y_LPARAM(size));
    return 0;
}

LRESULT CMainWindow::OnContextMenu(WPARAM, LPARAM position) {
    HidePopup();
    MenuBuilder::TrackPopupMenu(ids::MenuId, 0,
                                QPoint(GET_X_LPARAM(position), GET_Y_LPARAM(position)), Handle());
    return 0;
}

LRESULT CMainWindow::OnSysCommand(WPARAM command, LPARAM) {
    if ((command & 0xFFF0u) == ids::SysCmdAbout)
        OnAbout();
    return 0;
}

void CMainWindow::OnDestroy() {
    if (destroyed_ || !IsCreated())
        return;
    destroyed_ = true;
    if (CaptureLibrary* capture = context_.capture; capture && capture->IsGetWord()) {
        capture->DestoryFlyWin();
        capture->StopGetWord();
    }
    if (clipboardWatch_)
        clipboardWatch_->Leave();
    if (popup_) {
        delete popup_;
        popup_ = nullptr;
        duoYinPopup_ = nullptr;
    }
    if (officeExports_)
        officeExports_->QuitRunningWps();
    saver_->SaveType(static_cast<std::int32_t>(context_.state->LastOptions));
}

void CMainWindow::CreateDuoYinPopup() {
    if (duoYinPopup_)
        return;
    const AppSettings& settings = *context_.settings;
    duoYinPopup_ = new exports::CDuoYinPopup(Handle(), *context_.services.messageBoxes, this);
    duoYinPopup_->SetLook(settings.FontSize, ToQColor(settings.BackColor),
                          ToQColor(settings.TextColor));
    popup_ = duoYinPopup_;
}

void CMainWindow::OnDuoYinHover(const messages::DuoYinHover& hover) {
    const AppSettings& settings = *context_.settings;
    if (settings.KanaMode)
        return;
    CreateDuoYinPopup();
    if (!hover.point)
        return;
    if (popupTimer_ == 1) {
        KillTimer(Handle(), ids::PopupTimer);
        popupTimer_ = -1;
    }
    std::string character(hover.character);
    const size_t first = character.find_first_not_of(" \t\n\v\f\r");
    const size_t last = character.find_last_not_of(" \t\n\v\f\r");
    character =
        first == std::string::npos ? std::string() : character.substr(first, last - first + 1);
    if (character.empty()) {
        HidePopup();
        return;
    }
    QPoint screen(hover.point->x, hover.point->y);
    if (result_)
        screen = result_->viewport()->mapToGlobal(screen);
    std::string list;
    if (!context_.engine->ListReadings(character, context_.state->LastOptions,
                                       context_.state->OrvenaOn, list))
        return;
    duoYinList_ = character + list;
    duoYinPopup_->SetLook(duoYinPopup_->FontSize(), ToQColor(settings.BackColor),
                          ToQColor(settings.TextColor));
    duoYinPopup_->ShowList(settings.PolyphoneFirstLine, duoYinList_, screen);
    SetTimer(Handle(), ids::PopupTimer, static_cast<UINT>(settings.DouyinTimer));
    popupTimer_ = 1;
}

void CMainWindow::OnDuoYinApply(const messages::DuoYinApply& apply) {
    ProgramState& state = *context_.state;
    const AppSettings& settings = *context_.settings;
    if (settings.KanaMode)
        return;
    if (popupTimer_ == 1) {
        KillTimer(Handle(), ids::PopupTimer);
        popupTimer_ = -1;
    }
    if (!apply.reading || !result_)
        return;
    using exports::ReadingApplier;
    const std::string text = result_->TextGb();
    const std::string character = duoYinList_.size() >= 2
                                      ? duoYinList_.substr(0, 2)
                                      : text.substr(std::min<size_t>(duoYinPos_, text.size()), 2);
    const ReadingApplier::Plan plan = ReadingApplier(state.LastOptions, settings.MarkRight)
                                          .Make(text, duoYinPos_, character, *apply.reading);
    switch (plan.outcome) {
    case ReadingApplier::Outcome::EmptyReading:
        return;
    case ReadingApplier::Outcome::NeedsSpaces:
        context_.services.messageBoxes->MessageBox(
            this, QString::fromUtf8("请选择\"加上空格\"!\n\tTovrik"), QString(), MB_OK);
        return;
    case ReadingApplier::Outcome::Segmented:
        context_.services.messageBoxes->MessageBox(
            this, QString::fromUtf8("请不要选择\"支持分词\"选项!\n\tTovrik"), QString(), MB_OK);
        return;
    case ReadingApplier::Outcome::Applied:
        break;
    }
    for (const ReadingApplier::Edit& edit : plan.edits) {
        result_->SetSel(edit.start, edit.end);
        result_->ReplaceSel(edit.text);
    }
    result_->SetSel(plan.caret, plan.caret);
    resultText_ = result_->TextGb();
    state.ReadingsEdited = true;
}

void CMainWindow::OnAddPhrase() {
    exports::CAddDuoYinDlg dialog(*context_.engine, *context_.services.messageBoxes, this);
    if (dialog.DoModal() == IDOK)
        dialog.SaveTable(context_.workingDirectory);
}

void CMainWindow::OnEditReading() {
    if (!result_)
        return;
    MessageBoxService& boxes = *context_.services.messageBoxes;
    Engine& engine = *context_.engine;
    int start = 0;
    int end = 0;
    result_->GetSel(start, end);
    // The selection stays as it is: the character is read from the text.
    const std::string text = result_->TextGb();
    const std::string character =
        text.substr(static_cast<size_t>(start), static_cast<size_t>(end + 2 - start));
    if (character.empty() || static_cast<unsigned char>(character[0]) < 0x80 ||
        character.size() != 2 || letters::IsPinyinLetter(character, 0)) {
        boxes.MessageBox(this, QString::fromUtf8("请选择汉字!"), QString(), MB_OK);
        return;
    }
    duoYinPos_ = start;
    const ProgramState& state = *context_.state;
    if (state.WubiOutput != 0) {
        boxes.MessageBox(this, QString::fromUtf8("五笔编码,不能编辑当前汉字拼音!"), QString(),
                         MB_OK);
        return;
    }
    if (context_.settings->KanaMode) {
        boxes.MessageBox(this, QString::fromUtf8("日语注音,不能编辑当前汉字拼音!"), QString(),
                         MB_OK);
        return;
    }
    // The character's stored reading: converted alone, with tone digits and without the
    // character, by the Orvena pass or the standard one as the switch says.
    ConversionRequest request =
        RequestFromSettings(*context_.settings, state, OptToneDigits | OptHanziOnly);
    request.ChosenPass =
        state.OrvenaOn ? ConversionRequest::Pass::Orvena : ConversionRequest::Pass::Standard;
    std::string stored = engine.Convert(request, character).Text;
    while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back())))
        stored.pop_back();
    while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.front())))
        stored.erase(0, 1);
    exports::CEditPinyinDlg dialog(character, stored, context_.settings->FontSize, this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string reading = dialog.Reading();
    RenderReading(reading, state.LastOptions, engine.Stores().ZhuyinMap, state.OrvenaOn);
    duoYinList_ = character;
    messages::SendDuoYinApply(Handle(), reading);
    // The selection as it was, over the character wherever the edit moved it.
    int caret = 0;
    int ignored = 0;
    result_->GetSel(caret, ignored);
    const int moved = text == result_->TextGb() ? start : caret;
    result_->SetSel(moved, moved + (end - start));
}

} // namespace lumeqa::app
