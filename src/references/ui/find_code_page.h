#pragma once

#include <cstdint>

#include "references/find_code.h"
#include "references/ui/topic_page.h"

namespace velmora {

// A topic whose list rows carry codes as their values, with "Find" and "Find Again" in the Menu
// soft key's pop-up. Find asks for a code with the Find box (showing the remembered one),
// remembers a confirmed code other than -1 and selects the next row carrying it, searching on
// from the selected row and around. No row: message `notFoundString` with the code, and "Find
// Again" grayed; a row: "Find Again" enabled. Find Again selects the next row carrying the
// remembered code, silently; it is grayed at opening and finds nothing before the first Find.
class FindCodePage : public TopicPage {
  Q_OBJECT

 protected:
  FindCodePage(const TopicDescription& topic, int notFoundString);

  void initDialog() override;
  void command(int id) override;

 private:
  void findCode();
  bool selectRowWithCode(std::int32_t code);
  void enableFindAgain(bool enabled);

  const int notFoundString_;
  std::int32_t remembered_ = kNoCode;
};

}  // namespace velmora
