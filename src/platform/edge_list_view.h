#pragma once

#include <QColor>
#include <QList>
#include <QTreeWidget>

#include "datafile/list_view_sink.h"

namespace velmora {

// More than a row can show; a longer text from a file would only stall measuring and painting.
inline constexpr std::size_t kMaxCellLength = 128;

// A report-style list view (rows, optional columns, no tree) that tells its page when the user
// tries to leave it by the arrow keys: Up on the first row (or with none selected) posts 1115,
// Down on the last row posts 1114. The rows move as usual otherwise.
//
// Rows appended through the sink while redrawing is off are added all at once when it comes
// back on.
class EdgeListView : public QTreeWidget, public ListViewSink {
  Q_OBJECT

 public:
  explicit EdgeListView(QWidget* parent = nullptr);
  ~EdgeListView() override;

  int selectedRow() const;  // -1 when none
  int rowCount() const { return topLevelItemCount(); }
  // The width a row may take without a horizontal scroll bar, whether or not a vertical one
  // shows: the list's inside less a vertical scroll bar.
  int rowWidth() const;

  // Rows at even positions (0, 2, 4, ...) get this background; an invalid colour shades none.
  void setRowShade(const QColor& shade);
  const QColor& rowShade() const { return shade_; }

  // Removes every row, then every column.
  void removeRowsAndColumns();
  // Fits the columns inserted through the sink to the row: those whose width follows the list's,
  // and, as far as the row has room, any that its title or its cells would not fit in. Runs on
  // every change of the list's width.
  void fitColumns();

  void SetRedraw(bool on) override;
  void InsertColumn(int index, std::u16string_view title, const ColumnSpec& column) override;
  int AppendRow(std::u16string_view text) override;
  void SetSubItemText(int row, int column, std::u16string_view text) override;
  void ExpectRows(int count) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A cell cut short shows its whole text as its tooltip.
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

 private:
  Qt::Alignment columnAlign(int column) const;
  QTreeWidgetItem* row(int index) const;

  struct Column {
    WidthRule rule;
    int width;  // pixels, for the rules with a width of their own
    Qt::Alignment align;
  };

  QColor shade_;
  QList<Column> columns_;
  QList<QTreeWidgetItem*> pending_;  // appended while redrawing is off
};

}  // namespace velmora
