#pragma once

#include <span>

#include "references/header_table_layout.h"
#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// A topic that shows data files as header tables: with a spinner, one table per entry, named by
// the table's title string; without, its only table. Each showing reads the file again.
class HeaderTablesPage : public TopicPage {
  Q_OBJECT

 protected:
  HeaderTablesPage(ScreenContext& context, const TopicShape& shape,
                   std::span<const HeaderTableLayout> tables);

  void fillTopic() override;
  void showEntry(int entry) override;

 private:
  void showTable(const HeaderTableLayout& table);

  ScreenContext& context_;
  std::span<const HeaderTableLayout> tables_;
};

}  // namespace velmora
