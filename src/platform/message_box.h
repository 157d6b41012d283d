#pragma once

#include <QDialog>
#include <functional>
#include <string_view>

class QLabel;

namespace velmora {

enum class MessageIcon { Information, Warning, Error };
enum class MessageButtons { Ok, OkCancel };

// A message box titled "Velmora Standard" that stays inside the window of its owner: the text
// wraps to fit that window and the box sits centred over it.
class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  MessageDialog(QWidget* owner, const QString& text, MessageIcon icon, MessageButtons buttons);

  QLabel* textLabel() const { return text_; }

 private:
  void fitToOwner(const QRect& area);

  QLabel* text_;
};

// A modal message box over the window of `parent`. Returns IDOK (1) or IDCANCEL (2); IDCANCEL
// without a box once a stopping signal has come.
int ShowMessage(QWidget* parent, std::u16string_view text, MessageIcon icon,
                MessageButtons buttons = MessageButtons::Ok);

// Replaces the boxes while set (tests answer them without a nested loop); empty restores them.
using MessageHook = std::function<int(std::u16string_view text, MessageIcon, MessageButtons)>;
void SetMessageHook(MessageHook hook);

}  // namespace velmora
