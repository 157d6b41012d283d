#include "references/ui/header_tables_page.h"

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/screen_context.h"
#include "platform/spin_list_box.h"
#include "platform/wait_cursor.h"

namespace velmora {

HeaderTablesPage::HeaderTablesPage(ScreenContext& context, const TopicShape& shape,
                                   std::span<const HeaderTableLayout> tables)
    : TopicPage(shape), context_(context), tables_(tables) {}

void HeaderTablesPage::fillTopic() {
  if (SpinListBox* box = spinner()) {
    FillListBoxFromStrings(*box, tables_.front().title, static_cast<int>(tables_.size()));
    return;
  }
  const WaitCursor wait;
  showTable(tables_.front());
}

void HeaderTablesPage::showEntry(int entry) {
  if (entry < static_cast<int>(tables_.size())) showTable(tables_[static_cast<std::size_t>(entry)]);
}

void HeaderTablesPage::showTable(const HeaderTableLayout& table) {
  EdgeListView& view = *list();
  view.removeRowsAndColumns();
  LoadHeaderTable(context_.folders.DataFile(table.file), view, table.columns, table.options);
}

}  // namespace velmora
