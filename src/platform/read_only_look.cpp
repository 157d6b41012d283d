#include "platform/read_only_look.h"

#include <QEvent>
#include <QLineEdit>

namespace velmora {

namespace {

// Owned by its edit, so it goes with it.
class ReadOnlyLook : public QObject {
 public:
  explicit ReadOnlyLook(QLineEdit& edit) : QObject(&edit), edit_(edit) { apply(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &edit_ && (event->type() == QEvent::ReadOnlyChange ||
                              event->type() == QEvent::ApplicationPaletteChange)) {
      apply();
    }
    return false;
  }

 private:
  // Only the base is the edit's own; every other colour still comes from its page.
  void apply() {
    if (!edit_.isReadOnly()) {
      edit_.setPalette(QPalette());
      return;
    }
    const QPalette inherited =
        edit_.parentWidget() ? edit_.parentWidget()->palette() : edit_.palette();
    QPalette own;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      own.setBrush(group, QPalette::Base, inherited.brush(group, QPalette::Window));
    }
    edit_.setPalette(own);
  }

  QLineEdit& edit_;
};

}  // namespace

void FollowReadOnlyLook(QLineEdit& edit) {
  edit.installEventFilter(new ReadOnlyLook(edit));
}

}  // namespace velmora
