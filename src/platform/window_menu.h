#pragma once

#include <QMenu>

namespace velmora {

// A pop-up menu that opens inside the window it belongs to where it fits: moved left or up to
// stay within the window's edges, and as a submenu beside its item on the side with room (the
// right, else the left), moved up when it would pass the window's bottom.
class WindowMenu : public QMenu {
  Q_OBJECT

 public:
  explicit WindowMenu(QWidget* parent);
  WindowMenu(const QString& title, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QRect ownerWindowArea() const;
};

// Where a menu of `size` goes inside `window` (global coordinates), given where it would go.
// A submenu (`item` not empty: its item's rectangle, `parent` the parent menu's) goes at the
// parent's right or left edge, its top at the item's.
QPoint PlaceMenu(const QRect& window, QPoint wanted, QSize size, const QRect& parent = {},
                 const QRect& item = {});

}  // namespace velmora
