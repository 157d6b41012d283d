#include "platform/select_on_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace velmora {

namespace {

// Owned by its edit, so it goes with it.
class SelectAllFilter : public QObject {
 public:
  explicit SelectAllFilter(QLineEdit& edit) : QObject(&edit), edit_(edit) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &edit_ && event->type() == QEvent::FocusIn) {
      QTimer::singleShot(0, &edit_, [edit = &edit_] { edit->selectAll(); });
    }
    return false;
  }

 private:
  QLineEdit& edit_;
};

}  // namespace

void SelectAllOnFocus(QLineEdit& edit) {
  edit.installEventFilter(new SelectAllFilter(edit));
}

}  // namespace velmora
