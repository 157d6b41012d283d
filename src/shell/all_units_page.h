#pragma once

#include <vector>

#include "engine/all_units.h"
#include "platform/list_page.h"

namespace velmora {

// Dialog 134: one value in every unit of its category, a row each with the value as the "To:"
// box would show it and the unit, the value's own unit selected. "Copy" (or Ctrl+C) puts the
// selected row's value on the clipboard; "Done", Enter, Escape or Back close it.
class AllUnitsPage : public ListPage {
  Q_OBJECT

 public:
  // `from` is selected; the rows come from AllUnitsRows.
  AllUnitsPage(std::vector<UnitValueRow> rows, int from);

  // Copies the selected row's value.
  void CopyRow();

 protected:
  void initDialog() override;
  void fillList(EdgeListView& list) override;
  void layoutColumns(EdgeListView& list, int width) override;
  void command(int id) override;

 private:
  std::vector<UnitValueRow> rows_;
  int from_;
};

}  // namespace velmora
