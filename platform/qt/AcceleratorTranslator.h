#pragma once

#include "AcceleratorTable.h"
#include "WindowMessages.h"

#include <QObject>

namespace lumeqa::platform {

// Translates the keys of an accelerator table for the whole program: a key press that matches
// an entry, in any window of the program, first sends WM_COMMAND with the entry's command
// (code 1) to the owner window; then the key goes on to its usual handling. Active while the
// object lives.
class AcceleratorTranslator : public QObject {
    Q_OBJECT

  public:
    AcceleratorTranslator(AcceleratorTable table, HWND owner, QObject* parent = nullptr);
    ~AcceleratorTranslator() override;

    const AcceleratorTable& Table() const { return table_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    AcceleratorTable table_;
    HWND owner_;
};

} // namespace lumeqa::platform
