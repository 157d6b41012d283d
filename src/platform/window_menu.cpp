#include "platform/window_menu.h"

#include <algorithm>

namespace velmora {

namespace {

// `start` moved so that a length `length` from it lies within [low, high); the low end wins
// when it cannot.
int Within(int start, int length, int low, int high) {
  return std::max(std::min(start, high - length), low);
}

}  // namespace

QPoint PlaceMenu(const QRect& window, QPoint wanted, QSize size, const QRect& parent,
                 const QRect& item) {
  if (window.isEmpty()) return wanted;
  const int windowEnd = window.left() + window.width();
  if (!item.isEmpty()) {
    const int right = parent.left() + parent.width();
    const int left = parent.left() - size.width();
    const int roomRight = windowEnd - right;
    const int roomLeft = parent.left() - window.left();
    const bool onRight = roomRight >= size.width() || roomRight >= roomLeft;
    wanted = {onRight ? right : left, item.top()};
  }
  return {Within(wanted.x(), size.width(), window.left(), windowEnd),
          Within(wanted.y(), size.height(), window.top(), window.top() + window.height())};
}

WindowMenu::WindowMenu(QWidget* parent) : QMenu(parent) {}

WindowMenu::WindowMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

// Sent before the window system shows the menu, so it appears where it is moved to.
void WindowMenu::showEvent(QShowEvent* event) {
  QMenu::showEvent(event);
  QRect parentRect;
  QRect itemRect;
  if (auto* parentMenu = qobject_cast<QMenu*>(parentWidget())) {
    for (QAction* action : parentMenu->actions()) {
      if (action->menu() != this) continue;
      parentRect = QRect(parentMenu->mapToGlobal(QPoint(0, 0)), parentMenu->size());
      itemRect = parentMenu->actionGeometry(action).translated(parentRect.topLeft());
      break;
    }
  }
  move(PlaceMenu(ownerWindowArea(), pos(), size(), parentRect, itemRect));
}

// The window of the widget the menu (or the menu it hangs from) was opened for.
QRect WindowMenu::ownerWindowArea() const {
  const QWidget* owner = parentWidget();
  while (qobject_cast<const QMenu*>(owner)) owner = owner->parentWidget();
  if (!owner) return {};
  const QWidget* window = owner->window();
  return {window->mapToGlobal(QPoint(0, 0)), window->size()};
}

}  // namespace velmora
