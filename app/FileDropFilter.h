#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace lumeqa::app {

// Takes the files dropped on the widgets it watches (the window and its text boxes, which
// would otherwise insert the file names as text): a drag that carries local files is accepted,
// and the drop hands their paths, in the drop's order, to the handler. Other drags go on as
// usual.
class FileDropFilter : public QObject {
    Q_OBJECT

  public:
    using Handler = std::function<void(const std::vector<std::string>& paths)>;

    FileDropFilter(Handler handler, QObject* parent = nullptr)
        : QObject(parent), handler_(std::move(handler)) {}

    // Watches a widget (it must accept drops).
    void Watch(QObject* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler handler_;
};

} // namespace lumeqa::app
