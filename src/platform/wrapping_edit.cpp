#include "platform/wrapping_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace velmora {

WrappingEdit::WrappingEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setTabChangesFocus(true);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  document()->setDocumentMargin(2);
  connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
          [this] { fitHeight(); });
}

void WrappingEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  const QString typed = event->text();
  if (!typed.isEmpty() && typed.front().isPrint() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    insertTyped(typed);
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void WrappingEdit::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) insertTyped(source->text());
}

// Like the handheld's edit limit: what is typed over the selection is cut to the room left.
void WrappingEdit::insertTyped(QString typed) {
  typed.remove(QChar(u'\n'));
  typed.remove(QChar(u'\r'));
  typed.remove(QChar::ParagraphSeparator);
  typed.remove(QChar::LineSeparator);
  QTextCursor cursor = textCursor();
  if (typingLimit_ > 0) {
    const auto length = toPlainText().size();
    const auto kept = length - (cursor.selectionEnd() - cursor.selectionStart());
    typed.truncate(std::max<qsizetype>(std::max<qsizetype>(typingLimit_, length) - kept, 0));
  }
  cursor.insertText(typed);
  setTextCursor(cursor);
}

void WrappingEdit::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  // After a click has placed the caret.
  QTimer::singleShot(0, this, [this] { selectAll(); });
}

void WrappingEdit::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  fitHeight();
}

void WrappingEdit::fitHeight() {
  const int needed = static_cast<int>(std::ceil(document()->size().height())) + 2 * frameWidth();
  const int height = std::max(minimumHeight(), needed);
  if (height != this->height()) resize(width(), height);
}

}  // namespace velmora
