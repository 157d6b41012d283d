#include "references/ui/clothing_sizes_dialog.h"

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/spin_list_box.h"
#include "references/clothing_sizes.h"
#include "resources/references_resources.h"
#include "resources/text_translation.h"

namespace velmora {

ClothingSizesDialog::ClothingSizesDialog(ScreenContext&)
    : TopicPage(TopicDescriptionOf(kTopicClothingSizes)) {}

void ClothingSizesDialog::fillTopic() {
  FillListBoxFromStrings(*spinner(), kStrSizeTableFirst,
                         static_cast<int>(ClothingSizeTables().size()));
}

void ClothingSizesDialog::showEntry(int entry) {
  const auto tables = ClothingSizeTables();
  if (entry >= static_cast<int>(tables.size())) return;
  const SizeTable& table = tables[static_cast<std::size_t>(entry)];
  EdgeListView& view = *list();
  view.removeRowsAndColumns();
  view.SetRedraw(false);
  for (int c = 0; c < table.ColumnCount(); ++c) {
    view.InsertColumn(c,
                      TranslatedText(TextGroup::Tables, table.columns[static_cast<std::size_t>(c)]),
                      {table.widths[static_cast<std::size_t>(c)], ColumnAlign::Left});
  }
  for (int r = 0; r < table.RowCount(); ++r) {
    const int row = view.AppendRow(table.Cell(r, 0));
    for (int c = 1; c < table.ColumnCount(); ++c) view.SetSubItemText(row, c, table.Cell(r, c));
  }
  view.SetRedraw(true);
}

}  // namespace velmora
