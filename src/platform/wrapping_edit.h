#pragma once

#include <QTextEdit>

namespace velmora {

// An edit box for one long line of text, such as 64 binary digits: the text wraps (at blanks
// where it can, else anywhere) and the box grows downwards to show all of it, never below its
// minimum height. It behaves otherwise as the program's one-line edits do: Enter and Tab are
// left to the page, line breaks typed or pasted are dropped, the whole text is selected when
// it gets the focus, and typing and pasting stop at the typing limit while a text the program
// puts there (setPlainText) may be longer.
class WrappingEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit WrappingEdit(QWidget* parent = nullptr);

  QString text() const { return toPlainText(); }
  // 0: no limit.
  void setTypingLimit(int limit) { typingLimit_ = limit; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void insertTyped(QString typed);
  void fitHeight();

  int typingLimit_ = 0;
};

}  // namespace velmora
