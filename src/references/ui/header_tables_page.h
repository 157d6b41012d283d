#pragma once

#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// A topic that shows the data files of its description as header tables: with a spinner, one
// table per entry, named by the table's title string; without, its only table. Each showing reads
// the file again. Every topic without a dialog of its own opens as one.
class HeaderTablesPage : public TopicPage {
  Q_OBJECT

 public:
  HeaderTablesPage(ScreenContext& context, const TopicDescription& topic);

 protected:
  void fillTopic() override;
  void showEntry(int entry) override;

 private:
  void showTable(const HeaderTableLayout& table);

  ScreenContext& context_;
};

}  // namespace velmora
