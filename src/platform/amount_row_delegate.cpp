#include "platform/amount_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTreeWidgetItem>

#include "platform/gradient_fill.h"
#include "platform/screen_scale.h"
#include "platform/surface_colours.h"

namespace velmora {

AmountRowDelegate::AmountRowDelegate(const AmountRowLook& look, RowSource source, QFont bold,
                                     QObject* parent)
    : QStyledItemDelegate(parent),
      look_(look),
      source_(std::move(source)),
      bold_(std::move(bold)) {}

void AmountRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  painter->save();
  if (option.state & QStyle::State_Selected) {
    painter->fillRect(option.rect, option.palette.color(QPalette::Highlight));
    painter->setPen(option.palette.color(QPalette::HighlightedText));
  } else {
    FillGradient(*painter, option.rect, look_.gradientStart, look_.gradientEnd,
                 GradientDirection::Vertical);
    painter->setPen(TextColourForGradient(look_.gradientStart, look_.gradientEnd,
                                          option.palette.color(QPalette::Text)));
  }
  const QRect inner = option.rect.adjusted(ScaleX(1), ScaleY(1), -ScaleX(1), -ScaleY(1));
  const AmountRowLayout layout = look_.fit(source_(index.row()), inner, option.font, bold_);
  painter->setFont(layout.amount.font);
  painter->drawText(layout.amountArea, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                    layout.amount.text);
  painter->setFont(option.font);
  const int line = QFontMetrics(option.font).height();
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter->drawText(QRect(inner.left(), inner.top(), layout.textWidth, line), flags, layout.first);
  painter->drawText(QRect(inner.left(), inner.top() + line, layout.textWidth, line), flags,
                    layout.second);
  painter->restore();
}

void SetRowReading(QTreeWidgetItem& item, const AmountRowText& row) {
  item.setData(0, Qt::AccessibleTextRole, row.first + u' ' + row.second + u' ' + row.amount);
}

QSize AmountRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // As tall as a system icon, which leaves room for the two lines of text.
  const int icon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  const int text = 2 * QFontMetrics(option.font).height() + 2 * ScaleY(1);
  return {option.rect.width(), std::max(icon, text)};
}

}  // namespace velmora
