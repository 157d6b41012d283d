#pragma once

#include <QTreeWidget>

#include "references/list_view_sink.h"

namespace velmora {

// A report-style list view (rows, optional columns, no tree) that tells its page when the user
// tries to leave it by the arrow keys: Up on the first row (or with none selected) posts 1115,
// Down on the last row posts 1114. The rows move as usual otherwise.
class EdgeListView : public QTreeWidget, public ListViewSink {
  Q_OBJECT

 public:
  explicit EdgeListView(QWidget* parent = nullptr);

  int selectedRow() const;  // -1 when none
  int rowCount() const { return topLevelItemCount(); }

  void SetRedraw(bool on) override;
  void InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) override;
  int AppendRow(std::u16string_view text) override;
  void SetSubItemText(int row, int column, std::u16string_view text) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace velmora
