#pragma once

#include <string_view>

namespace velmora {

// The list box protocol the unit lists are filled through; the Qt spin box implements it, tests
// record the calls.
class ListBoxSink {
 public:
  virtual ~ListBoxSink() = default;
  virtual void ResetContent() = 0;
  virtual void AddString(std::u16string_view text) = 0;
  // An index the list does not have leaves it without selection.
  virtual void SetCurSel(int index) = 0;
};

}  // namespace velmora
