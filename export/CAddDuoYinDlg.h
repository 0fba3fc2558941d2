#pragma once

#include "CDialog.h"

#include <string>

namespace lumeqa {
class Engine;
}

namespace lumeqa::platform {
class MessageBoxService;
}

namespace lumeqa::exports {

// The add-phrase dialog (template 153): a character, one of its readings and phrases with that
// reading. Each press of Add merges them into the phrase map at once; after OK, SaveTable
// writes the whole map to the phrase table file.
class CAddDuoYinDlg : public platform::CDialog {
    Q_OBJECT

  public:
    static constexpr int TemplateId = 153;
    static constexpr int CharacterEdit = 1096;
    static constexpr int ReadingEdit = 1097;
    static constexpr int PhrasesEdit = 1098;
    static constexpr int AddButton = 1099;
    static constexpr int StatusLine = 1042;

    // The phrase map is the engine's, changed through its write access (so that its lookup
    // indexes follow).
    CAddDuoYinDlg(Engine& engine, platform::MessageBoxService& boxes, QWidget* parent = nullptr);

    // Writes every entry of the phrase map to the table file it was loaded from (e2.dat, or
    // e5.dat on a Big5 system) in the working directory's "dat" folder (replacing it whole,
    // never leaving a damaged one). A table file that failed to load (unreadable or damaged)
    // is not written: the map lacks its phrases. A failure is shown in a message box, naming
    // the file and why; false then.
    bool SaveTable(const std::string& workingDirectory);

  protected:
    bool OnInitDialog() override;
    bool HandleMessage(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam,
                       platform::LRESULT& result) override;

  private:
    void OnAdd();

    Engine& engine_;
    platform::MessageBoxService& boxes_;
};

} // namespace lumeqa::exports
