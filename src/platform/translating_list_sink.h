#pragma once

#include <string_view>

#include "engine/list_box_sink.h"
#include "resources/text_translation.h"

namespace velmora {

// Hands the texts the core fills a list with on to `list` in the installed language: the core's
// unit lists are English.
class TranslatingListSink : public ListBoxSink {
 public:
  TranslatingListSink(ListBoxSink& list, TextGroup group) : list_(list), group_(group) {}

  void ResetContent() override { list_.ResetContent(); }
  void AddString(std::u16string_view text) override {
    list_.AddString(TranslatedText(group_, text));
  }
  void SetCurSel(int index) override { list_.SetCurSel(index); }

 private:
  ListBoxSink& list_;
  TextGroup group_;
};

}  // namespace velmora
