#include "platform/accessibility.h"

#include <QAccessibleWidget>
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
    return t == QAccessible::Value ? value() : QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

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

// Qt asks the factories once per class of an object's chain, most derived first; only that first
// question names one of the program's classes, whose own base classes Qt's factory knows.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType() ||
      className != QLatin1String(object->metaObject()->className())) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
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
