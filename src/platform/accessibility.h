#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace velmora {

// Screen-reader support for the program's own widget classes. The frame installs it once; Qt's
// own controls need nothing of it.
void InstallAccessibility();

// Gives `widget`, an object of one of the program's own widget classes, the accessible role
// `role` in place of a plain widget's.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// A control of the program's own that draws one text value (a spin list's entry, a currency
// code): screen readers read it as the control's value and as its text.
class AccessibleValue {
 public:
  virtual QString accessibleValue() const = 0;
  virtual QAccessible::Role accessibleRole() const = 0;
  // What the value stands for, where its text does not say it aloud ("F": "degrees fahrenheit").
  virtual QString accessibleValueDescription() const { return {}; }

 protected:
  ~AccessibleValue() = default;
};

// Tells screen readers that the value of `control`, an AccessibleValue, was `before`.
void NotifyValueChanged(QWidget& control, const QString& before);

// An empty notification that screen readers speak each time it is given a text: a result that
// changes while the focus is elsewhere reaches the user through it.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);
  void announce(const QString& text);
};

}  // namespace velmora
