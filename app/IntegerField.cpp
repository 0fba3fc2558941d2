#include "IntegerField.h"

#include "CDialog.h"
#include "CFontSizeDlg.h"
#include "MainWindowTexts.h"
#include "MessageBoxService.h"

#include <QLineEdit>

namespace lumeqa::app {

std::optional<int> IntegerField::Take(int id, int minimum, int maximum) const {
    const auto value = CFontSizeDlg::ParseInteger(dialog_.ItemText(id));
    QString problem;
    if (!value)
        problem = texts::NotAnInteger();
    else if (*value < minimum || *value > maximum)
        problem = texts::IntegerOutOfRange(minimum, maximum);
    if (problem.isEmpty())
        return static_cast<int>(*value);
    messages_.MessageBox(&dialog_, problem, QString(), platform::MB_OK | platform::MB_ICONWARNING);
    if (auto* box = dialog_.ControlAs<QLineEdit>(id)) {
        box->setFocus();
        box->selectAll();
    }
    return std::nullopt;
}

} // namespace lumeqa::app
