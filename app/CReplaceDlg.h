#pragma once

#include "CDialog.h"

#include <QString>

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::app {

class CSettingsFile;

// The replacement dialog (template 143, "替换选项"): the switch 1050, the find and replacement
// boxes 1051 and 1052, and the list 1054 of pairs shown as "find-->replacement". Add refuses a
// pair whose item text is the beginning of an existing item's (ignoring case); OK writes the
// pairs, Count and NeedReplace = 1 when the switch is on, only NeedReplace = 0 when it is off.
// Cancel writes nothing.
class CReplaceDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 143;
    static constexpr int EnableCheck = 1050;
    static constexpr int FindBox = 1051;
    static constexpr int ReplacementBox = 1052;
    static constexpr int AddButton = 1053;
    static constexpr int PairList = 1054;
    static constexpr int DeleteButton = 1055;

    CReplaceDlg(CSettingsFile& file, platform::MessageBoxService& messages,
                QWidget* parent = nullptr);

    // The list item of a pair: "%s-->%s".
    static QString ItemText(const QString& find, const QString& replacement);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool HandleMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam,
                       platform::LRESULT& result) override;

  private:
    void OnAdd();
    void OnDelete();
    // True when an item of the list begins with the text, ignoring case.
    bool ListHasPrefix(const QString& text) const;
    void AddItem(const QString& text);

    CSettingsFile& file_;
    platform::MessageBoxService& messages_;
};

} // namespace lumeqa::app
