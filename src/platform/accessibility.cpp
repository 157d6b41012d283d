#include "platform/accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

namespace velmora {

namespace {

constexpr char kRoleProperty[] = "velmoraAccessibleRole";

// An AccessibleValue control: its role, its value, and the value again as read-only text with
// no selection, which is how screen readers on AT-SPI read what a control shows.
class ValueInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueInterface(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    const AccessibleValue* source = valueSource();
    return source ? source->accessibleRole() : QAccessibleWidget::role();
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return value();
    const AccessibleValue* source = valueSource();
    if (t == QAccessible::Description && source) {
      const QString description = source->accessibleValueDescription();
      if (!description.isEmpty()) return description;
    }
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // The step buttons are there for the mouse; the control itself steps from the keyboard, so
  // screen readers meet the one control and its value, not two unnamed buttons.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return value().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(value().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  const AccessibleValue* valueSource() const {
    return dynamic_cast<const AccessibleValue*>(widget());
  }
  QString value() const {
    const AccessibleValue* source = valueSource();
    return source ? source->accessibleValue() : QString();
  }
};

// A line edit as Qt's own interface tells it, except that a read-only one is read-only only: Qt
// calls every line edit editable, so a result box read as "editable, read-only". The edit's
// read-only state may change while the interface lives (a calculator's unused fields).
class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit FieldInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (edit()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
    } else if (!edit()->isReadOnly()) {
      edit()->setText(text);
    }
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly()) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = *start + static_cast<int>(edit()->selectedText().size());
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { edit()->deselect(); }
  void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  QString text(int start, int end) const override { return shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(shown().size()); }
  // Measured from the caret, which already holds the text's scrolling and margins.
  QRect characterRect(int offset) const override {
    const QString text = shown();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics = edit()->fontMetrics();
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
    return local.translated(edit()->mapToGlobal(QPoint(0, 0)));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (edit()->isReadOnly()) return;
    edit()->setText(edit()->text().replace(start, end - start, text));
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  QString shown() const { return edit()->displayText(); }
};

// Qt asks the factories once per class of an object's chain, most derived first; only that first
// question names one of the program's classes, whose own base classes Qt's factory knows. Line
// edits, Qt's own and the program's, all take the interface above.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType() ||
      className != QLatin1String(object->metaObject()->className())) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return new FieldInterface(edit);
  if (dynamic_cast<AccessibleValue*>(widget)) return new ValueInterface(widget);
  const QVariant role = widget->property(kRoleProperty);
  if (role.isValid()) return new QAccessibleWidget(widget, role.value<QAccessible::Role>());
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  widget.setProperty(kRoleProperty, QVariant::fromValue(role));
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  SetAccessibleRole(*this, QAccessible::Notification);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  setVisible(false);
}

// Screen readers speak a notification when it starts showing.
void Announcement::announce(const QString& text) {
  setAccessibleName(text);
  hide();
  show();
}

void NotifyValueChanged(QWidget& control, const QString& before) {
  if (!QAccessible::isActive()) return;
  const auto* source = dynamic_cast<const AccessibleValue*>(&control);
  if (!source || source->accessibleValue() == before) return;
  QAccessibleTextUpdateEvent event(&control, 0, before, source->accessibleValue());
  QAccessible::updateAccessibility(&event);
}

}  // namespace velmora
