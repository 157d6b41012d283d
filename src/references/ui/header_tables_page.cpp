#include "references/ui/header_tables_page.h"

#include "datafile/data_file.h"
#include "platform/edge_list_view.h"
#include "platform/screen_context.h"
#include "platform/spin_list_box.h"
#include "platform/wait_cursor.h"
#include "resources/string_table.h"

namespace velmora {

HeaderTablesPage::HeaderTablesPage(ScreenContext& context, const TopicDescription& topic)
    : TopicPage(topic), context_(context) {}

void HeaderTablesPage::fillTopic() {
  const auto tables = topic().tables;
  if (SpinListBox* box = spinner()) {
    for (const HeaderTableLayout& table : tables) box->AddString(LoadResourceString(table.title));
    return;
  }
  const WaitCursor wait;
  showTable(tables.front());
}

void HeaderTablesPage::showEntry(int entry) {
  const auto tables = topic().tables;
  if (entry < static_cast<int>(tables.size())) showTable(tables[static_cast<std::size_t>(entry)]);
}

void HeaderTablesPage::showTable(const HeaderTableLayout& table) {
  EdgeListView& view = *list();
  view.removeRowsAndColumns();
  LoadHeaderTable(context_.folders.DataFile(table.file), view, table.columns, table.options);
}

}  // namespace velmora
