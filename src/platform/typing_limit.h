#pragma once

class QLineEdit;
class QString;

namespace velmora {

// Limits what the user types or pastes into `edit` to `limit` characters, as the handheld's
// edit limit does: a text the program puts there (SetEditText) may be longer, and typing can
// then only shorten it.
void SetTypingLimit(QLineEdit& edit, int limit);

// Puts `text` in `edit` whole, however short its typing limit.
void SetEditText(QLineEdit& edit, const QString& text);

}  // namespace velmora
