#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace velmora {

enum class MessageIcon { Information, Warning, Error };
enum class MessageButtons { Ok, OkCancel };

// A modal message box titled "Velmora Standard". Returns IDOK (1) or IDCANCEL (2).
int ShowMessage(QWidget* parent, std::u16string_view text, MessageIcon icon,
                MessageButtons buttons = MessageButtons::Ok);

// Replaces the boxes while set (tests answer them without a nested loop); empty restores them.
using MessageHook = std::function<int(std::u16string_view text, MessageIcon, MessageButtons)>;
void SetMessageHook(MessageHook hook);

}  // namespace velmora
