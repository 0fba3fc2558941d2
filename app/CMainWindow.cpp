#include "CMainWindow.h"

#include "AcceleratorTranslator.h"
#include "AppSettings.h"
#include "CAboutDlg.h"
#include "CFontSizeDlg.h"
#include "CInputEdit.h"
#include "CResultEdit.h"
#include "CSettingsFile.h"
#include "CSplitterBar.h"
#include "CaptureLibrary.h"
#include "ClipboardText.h"
#include "ColorText.h"
#include "ControlIds.h"
#include "DialogColors.h"
#include "Engine.h"
#include "FileDropFilter.h"
#include "FontFaces.h"
#include "JapaneseServiceFinder.h"
#include "KanaLook.h"
#include "MainWindowTexts.h"
#include "MenuBuilder.h"
#include "MessageLayer.h"
#include "MessageMap.h"
#include "OptionControls.h"
#include "Options.h"
#include "PassRunner.h"
#include "ProgramState.h"
#include "ProgressBarLink.h"
#include "QtColor.h"
#include "ResourceImages.h"
#include "ResultBoxFormatter.h"
#include "ScrambledFile.h"
#include "SettingsSaver.h"
#include "TextCodec.h"

#include <QKeySequence>
#include <QProgressBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>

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
        // The dialogs and exports of these items are not part of the program yet.
        OnCommand(ids::CmdWrapDialog, &CMainWindow::OnNothing),
        OnCommand(ids::CmdEditReading, &CMainWindow::OnNothing),
        OnCommand(ids::CmdSaveText, &CMainWindow::OnNothing),
        OnCommand(ids::CmdExportWord, &CMainWindow::OnNothing),
        OnCommand(ids::CmdExportWps, &CMainWindow::OnNothing),
        OnCommand(ids::CmdExportHtml, &CMainWindow::OnNothing),
        OnCommand(ids::CmdShortcutDialog, &CMainWindow::OnNothing),
        OnCommand(ids::CmdOtherSettings, &CMainWindow::OnNothing),
        OnCommand(ids::CmdAddPhrase, &CMainWindow::OnNothing),
        OnCommand(ids::CmdReplaceDialog, &CMainWindow::OnNothing),
        OnNotify(ids::Splitter, controls::CSplitterBar::SplitterMoved,
                 &CMainWindow::OnSplitterMoved),
        OnMessage(WM_DROPFILES, &CMainWindow::OnDropFiles),
        OnMessage(WM_TIMER, &CMainWindow::OnTimer),
        OnMessage(WM_SIZE, &CMainWindow::OnSize),
        OnMessage(WM_CONTEXTMENU, &CMainWindow::OnContextMenu),
        OnMessage(WM_SYSCOMMAND, &CMainWindow::OnSysCommand),
        OnMessage(WM_CONVERT_ENTER, &CMainWindow::OnConvertEnter),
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
            DroppedFiles files{paths};
            SendMessage(Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(&files), 0);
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

    engine.MarkLeft = settings.MarkLeft;
    engine.MarkRight = settings.MarkRight;
    engine.MarkFront = settings.MarkFront;
    engine.MarkEnd = settings.MarkEnd;
    engine.LoadDictionaries(context_.workingDirectory, DictionarySettings());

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

    if (IsChecked(ids::Segment)) {
        word |= OptSegment;
        state.SegmentUndoText = inputText_;
        std::string segmented;
        if (engine.SegmentText(inputText_, segmented))
            inputText_ = std::move(segmented);
    }

    PassRunner(engine, settings.KanaMode).Run(inputText_, word, resultText_);

    state.LastOptions = word;
    ShowStrings();
    FormatResultBox();
}

void CMainWindow::FormatResultBox() {
    if (!result_)
        return;
    result_->setFocus();
    ResultBoxFormatter(*result_).Format(
        resultFont_, (context_.state->LastOptions & OptEditPolyphones) != 0,
        context_.engine->PolyphonesFound, ToQColor(context_.settings->PolyphoneColor));
}

void CMainWindow::OnOK() {
    Convert();
}

void CMainWindow::OnNothing() {}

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

LRESULT CMainWindow::OnDropFiles(WPARAM files, LPARAM) {
    const auto* dropped = reinterpret_cast<const DroppedFiles*>(files);
    if (!dropped || dropped->paths.empty())
        return 0;
    droppedFilePath_ = dropped->paths.front();
    std::string bytes;
    ReadTextFile(droppedFilePath_, bytes, std::string());
    inputText_ = ExternalToGb18030(bytes);
    ShowStrings();
    Convert();
    return 0;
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
}

void CMainWindow::OnOrvena() {
    context_.engine->OrvenaOn = IsChecked(ids::Orvena);
    Convert();
}

void CMainWindow::OnWubi() {
    context_.engine->WubiOutput = IsChecked(ids::Wubi) ? context_.settings->WubiVer : 0;
    Convert();
}

void CMainWindow::OnWubiVersion() {
    AppSettings& settings = *context_.settings;
    settings.WubiVer = settings.WubiVer == 1 ? 2 : 1;
    SetItemText(ids::Wubi, texts::WubiCaption(settings.WubiVer));
    saver_->SaveWubiVer(settings.WubiVer);
    if (IsChecked(ids::Wubi))
        context_.engine->WubiOutput = settings.WubiVer;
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
    context_.engine->LoadDictionaries(context_.workingDirectory, DictionarySettings());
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

void CMainWindow::OnSplitterMoved(NMHDR* header, LRESULT*) {
    const auto* record = reinterpret_cast<const controls::NMSPLITTER*>(header);
    layout_.SplitterMoved(record->distance);
}

LRESULT CMainWindow::OnTimer(WPARAM id, LPARAM) {
    if (id == ids::PopupTimer) {
        KillTimer(Handle(), ids::PopupTimer);
        popupTimer_ = 0;
        HidePopup();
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
    if (popup_) {
        delete popup_;
        popup_ = nullptr;
    }
    saver_->SaveType(static_cast<std::int32_t>(context_.state->LastOptions));
}

} // namespace lumeqa::app
