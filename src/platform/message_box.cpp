#include "platform/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "engine/terminate_signal_pipe.h"
#include "platform/accessibility.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

// What screen readers call the icon: it tells the kind of message before its text.
int IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return kStrIconInformation;
    case MessageIcon::Warning:
      return kStrIconWarning;
    case MessageIcon::Error:
      return kStrIconError;
  }
  return kStrIconInformation;
}

QStyle::StandardPixmap IconPixmap(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Warning:
      return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error:
      return QStyle::SP_MessageBoxCritical;
  }
  return QStyle::SP_MessageBoxInformation;
}

// The window of `owner` in global coordinates; empty when there is none on screen.
QRect OwnerArea(const QWidget* owner) {
  const QWidget* window = owner ? owner->window() : nullptr;
  if (!window || !window->isVisible()) return {};
  return {window->mapToGlobal(QPoint(0, 0)), window->size()};
}

// A long run without a break (a result of hundreds of digits) would widen the box past the
// screen and be cut off; zero-width spaces let it wrap without changing what it shows.
QString Wrappable(std::u16string_view text) {
  constexpr int kRun = 32;
  QString shown;
  int run = 0;
  for (char16_t c : text) {
    const bool breaks = c == u' ' || c == u'\n';
    const bool secondHalf = c >= 0xDC00 && c <= 0xDFFF;  // of a surrogate pair
    if (!breaks && !secondHalf && run >= kRun) {
      shown += QChar(0x200B);
      run = 0;
    }
    shown += QChar(c);
    run = breaks ? 0 : run + 1;
  }
  return shown;
}

// While a box is up the window beneath is inactive, and a style may draw an inactive window
// with its selection and scroll bars greyed or gone; the page keeps its look instead.
class ActiveLook {
 public:
  explicit ActiveLook(QWidget* window) : window_(window) {
    if (!window) return;
    if (window->testAttribute(Qt::WA_SetPalette)) saved_ = window->palette();
    QPalette look = window->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      look.setBrush(QPalette::Inactive, r, look.brush(QPalette::Active, r));
    }
    window->setPalette(look);
  }
  ~ActiveLook() {
    if (window_) window_->setPalette(saved_);  // an empty palette: inherited again
  }
  ActiveLook(const ActiveLook&) = delete;
  ActiveLook& operator=(const ActiveLook&) = delete;

 private:
  QPointer<QWidget> window_;
  QPalette saved_;
};

}  // namespace

MessageDialog::MessageDialog(QWidget* owner, const QString& text, MessageIcon icon,
                             MessageButtons buttons)
    : QDialog(owner ? owner->window() : nullptr) {
  InstallAccessibility();
  setWindowTitle(ToQString(LoadResourceString(kStrTitle)));
  SetAccessibleRole(*this, QAccessible::AlertMessage);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* picture = new QLabel(this);
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  picture->setPixmap(style()->standardIcon(IconPixmap(icon), nullptr, this).pixmap(side));
  picture->setAlignment(Qt::AlignTop);
  picture->setAccessibleName(ToQString(LoadResourceString(IconName(icon))));
  row->addWidget(picture, 0, Qt::AlignTop);
  text_ = new QLabel(text, this);
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(text_, 1);
  column->addLayout(row);
  auto* box = new QDialogButtonBox(this);
  box->addButton(QDialogButtonBox::Ok);
  if (buttons == MessageButtons::OkCancel) box->addButton(QDialogButtonBox::Cancel);
  box->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(box);
  fitToOwner(OwnerArea(owner));
}

// As wide as the text on its own lines wants, where the owner's width less a margin each side
// has room for that; else that width, the text wrapped to it and as tall as it then needs.
// Centred over the owner and kept on its screen.
void MessageDialog::fitToOwner(const QRect& area) {
  QLayout* column = layout();
  text_->setWordWrap(false);
  column->activate();
  int width = column->sizeHint().width();
  int height = column->sizeHint().height();
  const int roomWidth = std::max(area.width() - 2 * ScaleX(8), 1);
  if (!area.isEmpty() && width > roomWidth) {
    text_->setWordWrap(true);
    column->invalidate();
    column->activate();
    width = roomWidth;
    height =
        column->hasHeightForWidth() ? column->heightForWidth(width) : column->sizeHint().height();
  }
  setFixedSize(width, height);
  if (area.isEmpty()) return;
  QRect placed(QPoint(0, 0), size());
  placed.moveCenter(area.center());
  if (const QScreen* screen = QGuiApplication::screenAt(area.center())) {
    const QRect room = screen->availableGeometry();
    placed.moveLeft(std::max(std::min(placed.left(), room.right() + 1 - width), room.left()));
    placed.moveTop(std::max(std::min(placed.top(), room.bottom() + 1 - height), room.top()));
  }
  // The client rectangle, so that the box's inside is centred whatever frame it gets.
  setGeometry(placed);
}

void SetMessageHook(MessageHook hook) {
  Hook() = std::move(hook);
}

int ShowMessage(QWidget* parent, std::u16string_view text, MessageIcon icon,
                MessageButtons buttons) {
  if (Hook()) return Hook()(text, icon, buttons);
  // A stopping program asks nothing more: the answer would come too late.
  if (TerminateSignalled()) return kIdCancel;
  const ActiveLook look(parent ? parent->window() : nullptr);
  MessageDialog box(parent, Wrappable(text), icon, buttons);
  return box.exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

}  // namespace velmora
