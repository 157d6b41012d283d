#pragma once

#include <QWidget>
#include <vector>

#include "resources/frame_numbers.h"
#include "resources/menu_bars.h"

class QMenu;
class QPushButton;

namespace velmora {

class FullScreenDialog;

// The soft-key menu bar at the bottom of a page, made from a menu bar resource: a left and a
// right soft key (F1 and F2, or a click). A key with a pop-up opens its menu above itself; the
// page initialises the pop-up (initMenuPopup) just before it shows. Every command goes to the
// page's command handler.
class SoftKeyBar : public QWidget {
  Q_OBJECT

 public:
  // Nullptr when resource `resourceId` does not exist.
  static SoftKeyBar* Create(int resourceId, FullScreenDialog& page);

  int resourceId() const { return resourceId_; }
  int keyCount() const { return static_cast<int>(keys_.size()); }
  QString keyText(int key) const;
  int keyCommand(int key) const;
  // Presses soft key 0 (left) or 1 (right): sends its command or opens its pop-up.
  void press(int key);
  // The pop-up of the soft key whose command is `command` (59282 for "Menu"), or nullptr.
  QMenu* subMenu(int command) const;

 private:
  SoftKeyBar(int resourceId, const MenuBarResource& keyLayout, FullScreenDialog& page);

  struct Key {
    SoftKeyResource keyLayout;
    QPushButton* button = nullptr;
    QMenu* popup = nullptr;
  };

  FullScreenDialog& page_;
  int resourceId_;
  std::vector<Key> keys_;
};

// Fills `menu` with the items of a menu resource's pop-up; each action's data is its command.
void BuildMenu(QMenu& menu, const struct MenuItem& popup, FullScreenDialog& page);

// The action with `command` anywhere in `menu` (sub-menus included), or nullptr.
class QAction* FindMenuAction(const QMenu& menu, int command);

}  // namespace velmora
