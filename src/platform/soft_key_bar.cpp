#include "platform/soft_key_bar.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include "platform/full_screen_dialog.h"
#include "platform/qt_text.h"
#include "platform/window_menu.h"
#include "resources/resource_area.h"
#include "resources/text_translation.h"

namespace velmora {

SoftKeyBar* SoftKeyBar::Create(int resourceId, FullScreenDialog& page) {
  const MenuBarResource* keyLayout = FindMenuBar(resourceId);
  if (!keyLayout) return nullptr;
  return new SoftKeyBar(resourceId, *keyLayout, page);
}

SoftKeyBar::SoftKeyBar(int resourceId, const MenuBarResource& keyLayout, FullScreenDialog& page)
    : page_(page), resourceId_(resourceId) {
  setObjectName(QStringLiteral("softKeyBar"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  const MenuResource* menu = FindMenu(keyLayout.menuId);
  for (const SoftKeyResource& keyResource : keyLayout.keys) {
    Key key{keyResource};
    key.button = new QPushButton(ToQString(LoadResourceString(keyResource.stringId)), this);
    key.button->setFocusPolicy(Qt::NoFocus);
    key.button->setFlat(true);
    key.button->setEnabled(keyResource.enabled);
    if (keyResource.OpensPopup() && menu &&
        keyResource.popupIndex < static_cast<int>(menu->popups.size())) {
      key.popup = new WindowMenu(this);
      BuildMenu(*key.popup, menu->popups[keyResource.popupIndex], page_);
    }
    const int index = static_cast<int>(keys_.size());
    // The key that presses it, which screen readers say after its name.
    key.button->setAccessibleDescription(
        QKeySequence(index == 0 ? Qt::Key_F1 : Qt::Key_F2).toString(QKeySequence::NativeText));
    connect(key.button, &QPushButton::clicked, this, [this, index] { press(index); });
    keys_.push_back(key);
  }
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    if (k > 0) row->addStretch();
    row->addWidget(keys_[k].button);
  }
  if (keys_.size() == 1) row->addStretch();
}

QString SoftKeyBar::keyText(int key) const {
  return key >= 0 && key < keyCount() ? keys_[key].button->text() : QString();
}

int SoftKeyBar::keyCommand(int key) const {
  return key >= 0 && key < keyCount() ? keys_[key].keyLayout.command : 0;
}

void SoftKeyBar::press(int key) {
  if (key < 0 || key >= keyCount() || !keys_[key].button->isEnabled()) return;
  const Key& k = keys_[key];
  if (!k.popup) {
    page_.postCommand(k.keyLayout.command);
    return;
  }
  const QSize size = k.popup->sizeHint();
  QPoint at = k.button->mapToGlobal(QPoint(0, 0));
  if (key > 0) at.rx() += k.button->width() - size.width();
  at.ry() -= size.height();
  k.popup->popup(at);
  if (QAction* first = k.popup->actions().value(0)) k.popup->setActiveAction(first);
}

QMenu* SoftKeyBar::subMenu(int command) const {
  for (const Key& key : keys_) {
    if (key.keyLayout.command == command) return key.popup;
  }
  return nullptr;
}

void BuildMenu(QMenu& menu, const MenuItem& popup, FullScreenDialog& page) {
  QObject::connect(&menu, &QMenu::aboutToShow, &page, [&menu, &page] { page.initMenuPopup(menu); });
  for (const MenuItem& item :
       popup.itemsFromPage ? page.pageMenuItems(popup.command) : popup.items) {
    if (item.IsSeparator()) {
      menu.addSeparator();
    } else if (item.IsPopup()) {
      auto* sub = new WindowMenu(ToQString(TranslatedText(TextGroup::Menus, item.text)), &menu);
      menu.addMenu(sub);
      BuildMenu(*sub, item, page);
    } else {
      QAction* action = menu.addAction(ToQString(TranslatedText(TextGroup::Menus, item.text)));
      action->setData(item.command);
      const int command = item.command;
      QObject::connect(action, &QAction::triggered, &page,
                       [&page, command] { page.postCommand(command); });
    }
  }
}

QAction* FindMenuAction(const QMenu& menu, int command) {
  for (QAction* action : menu.actions()) {
    if (QMenu* sub = action->menu()) {
      if (QAction* found = FindMenuAction(*sub, command)) return found;
    } else if (!action->isSeparator() && action->data().toInt() == command) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace velmora
