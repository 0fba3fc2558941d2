#pragma once

#include "DialogBuilder.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "MessageReceiver.h"
#include "WindowMessages.h"

#include <QDialog>

#include <map>
#include <optional>
#include <vector>

class QPixmap;

namespace lumeqa::platform {

// A dialog made from a numbered template, the base of the program's window classes.
//
// Create() builds it: caption, window kind (from the template's styles), font, client size and
// controls in dialog units, the dialog colours; then it registers a window handle and runs
// OnInitDialog(). DoModal() creates it if needed and runs it modally.
//
// Every message for the dialog arrives at WindowProc: messages sent or posted to its handle,
// its timers (WM_TIMER), and what Qt reports, translated:
//   - control notifications as WM_COMMAND (see ConnectControlNotifications);
//   - Enter (the default button), Esc and the close box as WM_COMMAND IDOK / IDCANCEL;
//   - size changes as WM_SIZE (SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED; client size);
//   - a context-menu request on the dialog itself as WM_CONTEXTMENU (screen position).
// WindowProc gives each message to HandleMessage (where a subclass dispatches its message
// map) and, when that does not handle it, to DefWindowProc: IDOK runs OnOK(), IDCANCEL
// OnCancel(), which end the dialog.
class CDialog : public QDialog, public MessageReceiver {
    Q_OBJECT

  public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);
    explicit CDialog(DialogTemplate dialogTemplate, QWidget* parent = nullptr);
    ~CDialog() override;

    // Builds the dialog once; false when its template is missing or does not parse.
    bool Create();
    bool IsCreated() const { return created_; }
    // Creates the dialog if needed and runs it modally; the result given to EndDialog (IDOK,
    // IDCANCEL, ...), or -1 when it could not be created.
    int DoModal();
    void EndDialog(int result);

    // The window handle (0 before Create()).
    HWND Handle() const { return handle_; }
    const DialogTemplate* Template() const { return template_ ? &*template_ : nullptr; }
    DialogBaseUnits BaseUnits() const { return units_; }
    QRect MapDialogRect(const QRect& dialogUnits) const {
        return DialogToPixels(dialogUnits, units_);
    }

    // The widget of a control ID (the first one with that ID), or null.
    QWidget* Control(int id) const;
    template <class W> W* ControlAs(int id) const { return qobject_cast<W*>(Control(id)); }
    // Every control in template order.
    const std::vector<DialogBuilder::Control>& Controls() const { return controls_; }

    QString ItemText(int id) const;
    void SetItemText(int id, const QString& text);
    // Check boxes and radio buttons. Checking a radio button unchecks the others of its group,
    // as a click does; unchecking leaves the group with none checked.
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void EnableControl(int id, bool enabled);
    void ShowControl(int id, bool shown);
    void SetBitmap(int id, const QPixmap& bitmap);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    // Runs once the controls exist. The result is not used.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // The subclass's message map; true when it handled the message (`result` then holds the
    // answer).
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The widget of one control instead of the standard one (for example the main window's
    // own rich-text boxes), or null to keep the standard one.
    virtual QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    void accept() override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void SendSize();

    std::optional<DialogTemplate> template_;
    bool created_ = false;
    HWND handle_ = 0;
    DialogBaseUnits units_;
    std::vector<DialogBuilder::Control> controls_;
    std::map<int, QWidget*> byId_;
};

} // namespace lumeqa::platform
