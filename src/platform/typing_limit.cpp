#include "platform/typing_limit.h"

#include <QLineEdit>
#include <algorithm>

namespace velmora {

namespace {

constexpr char kTypingLimitProperty[] = "velmoraTypingLimit";

// QLineEdit's own limit also cuts what the program sets, so it follows the text: never below
// the typing limit, never below the text the edit holds.
void FitLimit(QLineEdit& edit, qsizetype length) {
  const int limit = edit.property(kTypingLimitProperty).toInt();
  edit.setMaxLength(std::max(limit, static_cast<int>(length)));
}

}  // namespace

void SetTypingLimit(QLineEdit& edit, int limit) {
  edit.setProperty(kTypingLimitProperty, limit);
  FitLimit(edit, edit.text().size());
  QObject::connect(&edit, &QLineEdit::textEdited, &edit,
                   [&edit](const QString& text) { FitLimit(edit, text.size()); });
}

void SetEditText(QLineEdit& edit, const QString& text) {
  if (edit.property(kTypingLimitProperty).isValid()) FitLimit(edit, text.size());
  edit.setText(text);
}

}  // namespace velmora
