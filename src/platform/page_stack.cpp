#include "platform/page_stack.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTreeWidget>

#include "platform/full_screen_dialog.h"
#include "platform/soft_key_bar.h"

namespace velmora {

namespace {

bool IsBackKey(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Back;
}

// The edit box a Back key belongs to: the receiver, or the focused edit that passed the key on
// to the receiver, one of its parents.
QWidget* BackKeyEdit(QWidget& receiver) {
  if (IsEditBox(&receiver)) return &receiver;
  QWidget* focus = QApplication::focusWidget();
  return IsEditBox(focus) && receiver.isAncestorOf(focus) ? focus : nullptr;
}

// Screen readers know a page by the way the user opened it, since its caption is mostly only the
// program's title: the menu item or soft key of the command that opens it ("Currency", "Find"),
// else the row of a list it opens from (a reference topic), else, unless the page names itself
// (a product), the control it opens from (the currency box: "From currency:").
void NameAfterOpener(FullScreenDialog& page, const FullScreenDialog& below) {
  // A menu item's text after its tab is its shortcut ("Find Unit\tCtrl+F").
  const QString command = below.commandText(below.runningCommand()).section(u'\t', 0, 0);
  if (!command.isEmpty()) {
    page.setAccessibleName(command);
    return;
  }
  const QWidget* focus = below.focusWidget();
  const auto* list = qobject_cast<const QTreeWidget*>(focus);
  const QTreeWidgetItem* row = list ? list->currentItem() : nullptr;
  if (row && !row->text(0).isEmpty()) {
    page.setAccessibleName(row->text(0));
  } else if (focus && !focus->accessibleName().isEmpty() &&
             page.accessibleName() == page.caption()) {
    page.setAccessibleName(focus->accessibleName());
  }
}

}  // namespace

PageStack::PageStack(QWidget* parent) : QStackedWidget(parent) {
  qApp->installEventFilter(this);
}

PageStack::~PageStack() = default;

void PageStack::cancelAll() {
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) (*it)->done(2);
}

bool PageStack::push(FullScreenDialog& page) {
  if (depth() >= kMaxPages) return false;
  if (FullScreenDialog* below = top()) {
    NameAfterOpener(page, *below);
    below->notifyDeactivated();
  }
  pages_.append(&page);
  addWidget(&page);
  setCurrentWidget(&page);
  return true;
}

void PageStack::pop(FullScreenDialog& page) {
  pages_.removeOne(&page);
  removeWidget(&page);
  if (FullScreenDialog* below = top()) {
    setCurrentWidget(below);
    if (QWidget* focus = below->focusWidget()) focus->setFocus();
  }
}

void PageStack::started(FullScreenDialog& page) {
  if (!pageStarted_) return;
  QPointer<FullScreenDialog> guard(&page);
  QMetaObject::invokeMethod(
      this,
      [this, guard] {
        if (guard && pageStarted_) pageStarted_(*guard);
      },
      Qt::QueuedConnection);
}

bool PageStack::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  FullScreenDialog* page = top();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!page || !widget || (widget != page && !page->isAncestorOf(widget))) return false;
  return handleKey(*page, *widget, event);
}

bool PageStack::handleKey(FullScreenDialog& page, QWidget& receiver, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  const bool press = event->type() == QEvent::KeyPress;
  if (IsBackKey(key->key())) {
    if (QWidget* edit = BackKeyEdit(receiver)) {
      // An edit that leaves a key unhandled passes it on to its parents: it stays the edit's.
      if (edit != &receiver) return true;
      if (key->key() == Qt::Key_Backspace) return false;
      if (press) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, key->modifiers());
        QApplication::sendEvent(edit, &backspace);
      }
      return true;
    }
    if (!press && !key->isAutoRepeat() && !page.property(kKeepsBackProperty).toBool()) {
      page.postCommand(kIdCancel);
    }
    return true;
  }
  if (!press) return false;
  if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q)) {
    cancelAll();
    return true;
  }
  switch (key->key()) {
    case Qt::Key_Escape:
      page.postCommand(kIdCancel);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (receiver.property(kWantsEnterProperty).toBool()) return false;
      page.postCommand(kIdOk);
      return true;
    case Qt::Key_F1:
    case Qt::Key_F2:
      if (SoftKeyBar* bar = page.menuBar()) bar->press(key->key() == Qt::Key_F1 ? 0 : 1);
      return true;
    default:
      return false;
  }
}

}  // namespace velmora
