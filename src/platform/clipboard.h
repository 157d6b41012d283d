#pragma once

#include <string_view>

namespace velmora {

// Puts `text` on the clipboard as Unicode text; an empty text leaves the clipboard alone.
void CopyTextToClipboard(std::u16string_view text);

bool ClipboardHasText();

}  // namespace velmora
