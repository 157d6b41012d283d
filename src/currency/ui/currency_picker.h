#pragma once

#include "currency/ui/currency_list_mode.h"
#include "platform/list_page.h"

namespace velmora {

struct Folders;

// Dialog 107: the codes and names of CurrencyCode.dat or Euro.dat in file order. OK or "Done"
// takes the selected row's code (and beeps without a selection); the Back key keeps the code the
// picker was given.
class CurrencyPicker : public ListPage {
  Q_OBJECT

 public:
  CurrencyPicker(const Folders& folders, CurrencyListMode mode, QString code);

  QString code() const { return code_; }

  static const QColor& RowColour();

 protected:
  void fillList(EdgeListView& list) override;
  void layoutColumns(EdgeListView& list, int width) override;
  bool pick(int row) override;

 private:
  const Folders& folders_;
  CurrencyListMode mode_;
  QString code_;
};

}  // namespace velmora
