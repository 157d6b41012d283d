#pragma once

#include <QFont>
#include <QMap>
#include <QPointer>
#include <QWidget>
#include <span>

#include "resources/frame_numbers.h"
#include "resources/menus.h"

class QLabel;
class QMenu;
class QToolButton;
class QEventLoop;

namespace velmora {

struct DialogTemplate;
class Announcement;
class SoftKeyBar;
class PageStack;

// A modal full-screen dialog: a page of the main window with the navigation bar at the top
// (caption and an OK button sending IDOK), the client area with the template's controls, and
// the soft-key menu bar at the bottom.
//
// Life of a page: construct it, exec() it on a page stack (runs until it ends with a code),
// destroy it. exec() pushes the page on the stack, calls initDialog() once, shows the page and
// runs a nested event loop; done(code) ends that loop.
//
// A subclass overrides:
//   initDialog()      its own initialisation, then FullScreenDialog::initDialog();
//   command(id)       its own cases, then FullScreenDialog::command(id) for the rest;
//   message(id)       private messages posted with postMessage (101, 1114, 1115, 1302, ...);
//   initMenuPopup(m)  menu item states, just before pop-up `m` shows;
//   clientResized()   layout on every change of the window's shape;
//   paintClient(p)    painting below the controls;
//   deactivated()     another page or window became active.
//
// Keys (handled by the page stack for its top page): Enter sends IDOK (unless the focus widget
// takes it, see kWantsEnterProperty), Escape IDCANCEL; the
// Back key (Backspace, Qt's Back key) deletes a character in an edit box and elsewhere sends
// IDCANCEL when released (unless the page keeps it, see kKeepsBackProperty); F1 and F2 press
// the left and right soft keys; Ctrl+Q ends every page.
class FullScreenDialog : public QWidget {
  Q_OBJECT

 public:
  // Makes the controls of dialog template `templateId` (none when there is no such template).
  explicit FullScreenDialog(int templateId, QWidget* parent = nullptr);
  ~FullScreenDialog() override;

  // Runs the page modally on `pages`; returns its end code, or -1 when it could not be shown
  // (the stack is full, the page runs already, or a stopping signal has come).
  int exec(PageStack& pages);
  // Runs the page on the stack `below` runs on; -1 when `below` is not running.
  int execOver(const FullScreenDialog& below);
  PageStack* pageStack() const { return stack_; }
  void done(int code);
  // From exec() showing the page until its first done().
  bool isRunning() const { return loop_ != nullptr && !ending_; }
  int templateId() const { return templateId_; }

  // A control by its control number; nullptr when there is none.
  QWidget* control(int id) const { return controls_.value(id, nullptr); }
  template <class T>
  T* controlAs(int id) const {
    return qobject_cast<T*>(control(id));
  }
  // Adds (or replaces) a control under `id`; a replacement without a name of its own takes the
  // name of the control it replaces.
  void setControl(int id, QWidget* widget);

  // The template rectangle of control `id` in pixels of the client area (empty when unknown).
  QRect templateRect(int id) const;
  // A rectangle in dialog units mapped to pixels through the dialog font.
  QRect dialogUnitsToPixels(const QRect& units) const;
  QWidget* client() const { return client_; }
  const QFont& dialogFont() const { return dialogFont_; }

  SoftKeyBar* menuBar() const { return menuBar_; }
  // Makes the menu bar from resource `resourceId`; a dialog's own initialisation calls it.
  bool createMenuBar(int resourceId);
  void setCaption(const QString& caption);
  QString caption() const;
  QToolButton* okButton() const { return okButton_; }

  // Has screen readers speak `text` wherever the focus is. A read-only edit box of the template
  // (a result field) announces every new text of its own, after its name.
  void announce(const QString& text);

  void postMessage(int id);
  // Queues command `id`; it runs only if the page is then still running and on top.
  void postCommand(int id);
  // Runs the command handler now (tests and the menu bar call it through postCommand).
  void sendCommand(int id) { runCommand(id); }
  // The command the handler is running (0 when none) and the text the user chose it by, its
  // soft key's or menu item's (empty for one without, such as IDOK).
  int runningCommand() const { return running_; }
  QString commandText(int id) const;

  virtual void initMenuPopup(QMenu& popup);
  // The items of pop-up `popup` of its menu when the resource leaves them to the page
  // (MenuItem::itemsFromPage); asked as the menu bar is made. None unless the page gives some.
  virtual std::span<const MenuItem> pageMenuItems(int popup) const;

  // The page `widget` is on, or nullptr.
  static FullScreenDialog* PageOf(const QWidget* widget);

 signals:
  // done() has been called on the running page: its loop ends once the handlers under way return.
  void ended();

 protected:
  virtual void initDialog();
  virtual void command(int id);
  virtual void message(int id);
  virtual void clientResized() {}
  virtual void paintClient(QPainter& painter);
  virtual void deactivated() {}

  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  friend class PageStack;
  void createControls(const DialogTemplate& dialog);
  void runCommand(int id);
  void notifyDeactivated();

  int templateId_;
  const DialogTemplate* template_ = nullptr;
  QFont dialogFont_;
  mutable QSize baseUnits_;  // of dialogFont_, once measured
  QWidget* navigationBar_ = nullptr;
  QLabel* captionLabel_ = nullptr;
  QToolButton* okButton_ = nullptr;
  QWidget* client_ = nullptr;
  SoftKeyBar* menuBar_ = nullptr;
  Announcement* announcement_ = nullptr;
  QMap<int, QWidget*> controls_;
  QList<QWidget*> labels_;  // the template's unnumbered labels
  // Controls with no label before them: named after the page when it starts.
  QList<QPointer<QWidget>> unlabelled_;
  QEventLoop* loop_ = nullptr;
  PageStack* stack_ = nullptr;
  int result_ = -1;
  int running_ = 0;
  bool ending_ = false;
};

// Gives one-line list box `listId` of `dialog` its up-down control (control listId + 9999).
void AttachSpinner(FullScreenDialog& dialog, int listId);

// True when the keyboard focus is in an edit box.
bool IsEditFocused();
bool IsEditBox(const QWidget* widget);

}  // namespace velmora
