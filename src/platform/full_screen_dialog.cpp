#include "platform/full_screen_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/terminate_signal_pipe.h"
#include "platform/accessibility.h"
#include "platform/branch_lines_tree.h"
#include "platform/edge_list_view.h"
#include "platform/glyph_fit_delegate.h"
#include "platform/page_stack.h"
#include "platform/program_icon.h"
#include "platform/qt_text.h"
#include "platform/read_only_look.h"
#include "platform/screen_metrics.h"
#include "platform/screen_scale.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "resources/dialog_templates.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"
#include "resources/text_translation.h"

namespace velmora {

namespace {

constexpr char kControlIdProperty[] = "velmoraControlId";

// The client area: holds the controls and lets the page paint below them.
class ClientArea : public QWidget {
 public:
  ClientArea(FullScreenDialog& page, void (*paint)(FullScreenDialog&, QPainter&))
      : QWidget(&page), page_(page), paint_(paint) {
    setObjectName(QStringLiteral("client"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(page_, painter);
  }

 private:
  FullScreenDialog& page_;
  void (*paint_)(FullScreenDialog&, QPainter&);
};

// Dialog base units of a font: average character width (of the alphabet) and character height.
QSize BaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(
                        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                        26 +
                    1;
  return {width / 2, metrics.height()};
}

}  // namespace

// Reaches the protected paint hook from the client area.
struct PaintAccess : FullScreenDialog {
  static void Paint(FullScreenDialog& page, QPainter& painter) {
    (page.*(&PaintAccess::paintClient))(painter);
  }
};

FullScreenDialog::FullScreenDialog(int templateId, QWidget* parent)
    : QWidget(parent), templateId_(templateId), template_(FindDialogTemplate(templateId)) {
  InstallAccessibility();
  // A dialog named after what opened it: screen readers speak the name as the focus moves in.
  SetAccessibleRole(*this, QAccessible::Dialog);
  dialogFont_ = template_ ? CreatePointFont(template_->fontFace, template_->fontTenths, false)
                          : QApplication::font();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  navigationBar_ = new QWidget(this);
  navigationBar_->setObjectName(QStringLiteral("navigationBar"));
  navigationBar_->setAutoFillBackground(true);
  QPalette bar = navigationBar_->palette();
  bar.setColor(QPalette::Window, QColor(38, 52, 120));
  bar.setColor(QPalette::WindowText, Qt::white);
  bar.setColor(QPalette::ButtonText, Qt::white);
  navigationBar_->setPalette(bar);
  auto* top = new QHBoxLayout(navigationBar_);
  top->setContentsMargins(6, 3, 3, 3);
  captionLabel_ = new QLabel(navigationBar_);
  QFont bold = captionLabel_->font();
  bold.setBold(true);
  captionLabel_->setFont(bold);
  okButton_ = new QToolButton(navigationBar_);
  okButton_->setText(QStringLiteral("ok"));
  okButton_->setFocusPolicy(Qt::NoFocus);
  okButton_->setAutoRaise(true);
  okButton_->setFont(bold);
  connect(okButton_, &QToolButton::clicked, this, [this] { postCommand(kIdOk); });
  top->addWidget(captionLabel_, 1);
  top->addWidget(okButton_);
  layout->addWidget(navigationBar_);

  client_ = new ClientArea(*this, &PaintAccess::Paint);
  client_->setFont(dialogFont_);
  client_->installEventFilter(this);
  layout->addWidget(client_, 1);
  announcement_ = new Announcement(this);

  if (template_) {
    setCaption(ToQString(TranslatedText(TextGroup::Dialogs, template_->caption)));
    createControls(*template_);
  }
}

FullScreenDialog::~FullScreenDialog() {
  if (!loop_) return;
  loop_->exit(result_);
  if (stack_) stack_->pop(*this);
}

// Screen readers name each control after the labels that come just before it in the template
// ("From:", "Decimal places: (exclude monetary values)"); a control with no label before it is
// named after the page when the page starts (see exec). A check box keeps its own text as its name.
// A label on the row of the control before it, at its right, is that control's unit ("kg") and
// names nothing; a spin list after a box named by the same labels is that box's unit list.
void FullScreenDialog::createControls(const DialogTemplate& dialog) {
  QStringList labelRun;
  int namedByRun = 0;  // controls the current run of labels has named
  bool afterLabel = false;
  const ControlTemplate* previous = nullptr;
  const auto isUnitOfPrevious = [&previous](const ControlTemplate& label) {
    return previous && label.x >= previous->x + previous->w &&
           label.y < previous->y + previous->h && label.y + label.h > previous->y;
  };
  const auto nameFromLabels = [&](QWidget* widget, ControlKind kind) {
    if (labelRun.isEmpty()) {
      unlabelled_.append(widget);
      return;
    }
    const QString name = labelRun.join(u' ');
    // A spin list below the box its labels named holds that box's unit ("From: unit"); a list
    // below it, what the box found ("Find: results").
    int pattern = 0;
    if (namedByRun > 0 && kind == ControlKind::SpinList) pattern = kStrUnitListName;
    if (namedByRun > 0 && kind == ControlKind::ListView) pattern = kStrResultListName;
    widget->setAccessibleName(pattern ? ToQString(LoadResourceString(pattern)).arg(name) : name);
    ++namedByRun;
  };
  const std::string place = DialogPlace(dialog.id);
  for (const ControlTemplate& c : dialog.controls) {
    const QString text = ToQString(TranslatedText(TextGroup::Dialogs, c.text, place));
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::Label: {
        auto* label = new QLabel(text, client_);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(c.h > 10);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        break;
      }
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, client_);
        edit->setReadOnly(c.style & kStyleReadOnly);
        FollowReadOnlyLook(*edit);
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
          if (edit->isReadOnly() && !text.isEmpty()) announce(edit->accessibleName() + u' ' + text);
        });
        widget = edit;
        break;
      }
      case ControlKind::SpinList:
        widget = new SpinListBox(client_);
        break;
      case ControlKind::ListView:
        widget = new EdgeListView(client_);
        break;
      case ControlKind::CheckBox:
        widget = new QCheckBox(text, client_);
        break;
      case ControlKind::Icon: {
        auto* icon = new QLabel(client_);
        const QRect r = dialogUnitsToPixels(QRect(c.x, c.y, c.w, c.h));
        icon->setPixmap(ProgramIcon().pixmap(std::min(r.width(), r.height())));
        icon->setAccessibleName(ToQString(LoadResourceString(kStrTitle)));
        widget = icon;
        break;
      }
      case ControlKind::TreeView: {
        auto* tree = new BranchLinesTree(client_);
        tree->setHeaderHidden(true);
        tree->setDragEnabled(false);
        new GlyphFitDelegate(*tree);
        widget = tree;
        break;
      }
      case ControlKind::DatePicker: {
        auto* picker = new QDateEdit(client_);
        picker->setCalendarPopup(true);
        widget = picker;
        break;
      }
    }
    if (c.kind == ControlKind::Label) {
      if (c.text.empty()) {
        // An empty label holds the place of a control made later, which takes this name.
        nameFromLabels(widget, c.kind);
      } else if (!isUnitOfPrevious(c)) {
        if (!afterLabel) labelRun.clear();
        labelRun.append(text);
        namedByRun = 0;
        afterLabel = true;
      }
    } else {
      afterLabel = false;
      previous = &c;
      if (c.kind == ControlKind::Edit || c.text.empty()) {
        if (widget->accessibleName().isEmpty()) nameFromLabels(widget, c.kind);
      }
    }
    widget->setGeometry(dialogUnitsToPixels(QRect(c.x, c.y, c.w, c.h)));
    widget->setVisible(!(c.style & kStyleHidden));
    if (c.id == -1) {
      labels_.append(widget);
    } else {
      setControl(c.id, widget);
    }
  }
}

void FullScreenDialog::setControl(int id, QWidget* widget) {
  // A control made in place of the template's keeps the name screen readers know it by.
  QWidget* replaced = controls_.value(id, nullptr);
  if (replaced && replaced != widget && widget->accessibleName().isEmpty()) {
    widget->setAccessibleName(replaced->accessibleName());
    if (unlabelled_.removeAll(replaced) > 0) unlabelled_.append(widget);
  }
  widget->setProperty(kControlIdProperty, id);
  controls_.insert(id, widget);
}

QRect FullScreenDialog::templateRect(int id) const {
  if (!template_) return {};
  for (const ControlTemplate& c : template_->controls) {
    if (c.id == id) return dialogUnitsToPixels(QRect(c.x, c.y, c.w, c.h));
  }
  return {};
}

QRect FullScreenDialog::dialogUnitsToPixels(const QRect& units) const {
  // Measured once: laying out the controls asks many times, and the font keeps its pixel size.
  if (!baseUnits_.isValid()) baseUnits_ = BaseUnits(dialogFont_);
  const QSize base = baseUnits_;
  return {DialogUnitsToPixelsX(units.x(), base.width()),
          DialogUnitsToPixelsY(units.y(), base.height()),
          DialogUnitsToPixelsX(units.width(), base.width()),
          DialogUnitsToPixelsY(units.height(), base.height())};
}

bool FullScreenDialog::createMenuBar(int resourceId) {
  SoftKeyBar* bar = SoftKeyBar::Create(resourceId, *this);
  if (!bar) return false;
  delete menuBar_;
  menuBar_ = bar;
  layout()->addWidget(menuBar_);
  return true;
}

void FullScreenDialog::setCaption(const QString& caption) {
  // A name of the page's own (the way it was opened) outlives a new caption.
  const bool named = accessibleName() != captionLabel_->text();
  captionLabel_->setText(caption);
  if (!named) setAccessibleName(caption);
}
QString FullScreenDialog::caption() const {
  return captionLabel_->text();
}

void FullScreenDialog::announce(const QString& text) {
  announcement_->announce(text);
}

void FullScreenDialog::postMessage(int id) {
  QMetaObject::invokeMethod(
      this, [this, id] { message(id); }, Qt::QueuedConnection);
}

void FullScreenDialog::postCommand(int id) {
  // A command that arrives while another page runs above this one (inside its nested loop), or
  // after this page has ended, is one the user gave to a page that is gone: it is dropped.
  QMetaObject::invokeMethod(
      this,
      [this, id] {
        if (isRunning() && stack_ && stack_->top() == this) runCommand(id);
      },
      Qt::QueuedConnection);
}

void FullScreenDialog::runCommand(int id) {
  const int outer = running_;
  running_ = id;
  command(id);
  running_ = outer;
}

QString FullScreenDialog::commandText(int id) const {
  if (!menuBar_ || id == 0) return {};
  for (int key = 0; key < menuBar_->keyCount(); ++key) {
    if (menuBar_->keyCommand(key) == id) return menuBar_->keyText(key);
    if (const QMenu* popup = menuBar_->subMenu(menuBar_->keyCommand(key))) {
      if (const QAction* item = FindMenuAction(*popup, id)) return item->text();
    }
  }
  return {};
}

FullScreenDialog* FullScreenDialog::PageOf(const QWidget* widget) {
  for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
    if (auto* page = qobject_cast<FullScreenDialog*>(w)) return page;
  }
  return nullptr;
}

int FullScreenDialog::execOver(const FullScreenDialog& below) {
  return below.stack_ ? exec(*below.stack_) : -1;
}

int FullScreenDialog::exec(PageStack& pages) {
  PageStack* stack = &pages;
  // Once a stopping signal has come, the close request is ending the pages: none starts anew.
  if (loop_ || TerminateSignalled() || !stack->push(*this)) return -1;
  stack_ = stack;
  result_ = -1;
  ending_ = false;
  for (QWidget* control : unlabelled_) {
    if (control && control->accessibleName().isEmpty())
      control->setAccessibleName(accessibleName());
  }
  initDialog();
  show();
  QEventLoop loop;
  loop_ = &loop;
  stack->started(*this);
  QPointer<FullScreenDialog> self(this);
  loop.exec(QEventLoop::DialogExec);
  if (!self) return -1;
  loop_ = nullptr;
  stack->pop(*this);
  stack_ = nullptr;
  return result_;
}

void FullScreenDialog::done(int code) {
  result_ = code;
  if (!loop_) return;
  loop_->exit(code);
  if (ending_) return;
  ending_ = true;
  emit ended();
}

void FullScreenDialog::initDialog() {
  if (!menuBar_) createMenuBar(kMenuBarDone);
  QFont bold = dialogFont_;
  bold.setBold(true);
  for (QWidget* label : labels_) label->setFont(bold);
}

void FullScreenDialog::command(int id) {
  switch (id) {
    case kIdOk:
    case kCmdDone:
      done(kIdOk);
      break;
    case kIdCancel:
    case kCmdCancel:
      done(kIdCancel);
      break;
    default:
      break;
  }
}

void FullScreenDialog::message(int) {}

void FullScreenDialog::initMenuPopup(QMenu&) {}

std::span<const MenuItem> FullScreenDialog::pageMenuItems(int) const {
  return {};
}

void FullScreenDialog::paintClient(QPainter&) {}

bool FullScreenDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) clientResized();
  return QWidget::eventFilter(watched, event);
}

bool FullScreenDialog::event(QEvent* event) {
  // The window passes its deactivation on to its visible children: the top page.
  if (event->type() == QEvent::WindowDeactivate && isRunning()) notifyDeactivated();
  return QWidget::event(event);
}

void FullScreenDialog::notifyDeactivated() {
  deactivated();
}

void AttachSpinner(FullScreenDialog& dialog, int listId) {
  auto* list = dialog.controlAs<SpinListBox>(listId);
  if (!list) return;
  list->attachSpinner();
  dialog.setControl(listId + kSpinnerIdOffset, list->spinner());
}

bool IsEditBox(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget);
}

bool IsEditFocused() {
  return IsEditBox(QApplication::focusWidget());
}

}  // namespace velmora
