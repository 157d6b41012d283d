#include "references/ui/picture_row_delegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <vector>

#include "datafile/list_view_sink.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/screen_scale.h"
#include "references/ui/picture_library.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

// Pictures 7 (all black) and 12 (left half black) of the test library.
const std::filesystem::path kPictures = VELMORA_BUILD_DIR "/tests/test_pictures.rcc";

bool IsWhite(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::white);
}
bool IsBlack(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::black);
}

class PictureRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.IsLoaded());
    list.resize(400, 400);
    list.InsertColumn(0, u"", {Device(380)});
    list.setItemDelegate(new PictureRowDelegate(
        library, [this](std::uint32_t value) { return rows.at(value); }, &list));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      list.AppendRow(u"");
      SetListItemData(list, static_cast<int>(i), static_cast<std::uint32_t>(i));
    }
    list.show();
    SelectListItem(list, 2);
    list.clearFocus();
  }
  static ColumnSpec Device(int width) { return {width, ColumnAlign::Left, WidthRule::Device}; }
  QImage Shot() { return list.viewport()->grab().toImage(); }
  QRect Row(int row) { return list.visualItemRect(list.topLevelItem(row)); }
  int TextLeft() const { return ScaleX(1) + 2 * (PictureRowDelegate::kPictureSize + ScaleX(2)); }

  const PictureLibrary library{kPictures};
  const std::vector<PictureRow> rows = {
      {7, 12, "Two pictures"},
      {99, 0, "No picture"},
      {7, 0,
       "A text long enough to need several lines in the row, so that its words wrap and "
       "the last lines are cut off at the row's bottom edge, leaving what lies below clean"},
  };
  EdgeListView list;
};

TEST_F(PictureRows, RowsAreAsHighAsALargeIconWithTheirMargin) {
  const int large = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(Row(row).height(), std::max(large, 32) + 2 * ScaleY(1));
}

TEST_F(PictureRows, PicturesSitInTheirPlacesAndMissingOnesLeaveThemEmpty) {
  const QImage shot = Shot();
  const int first = ScaleX(1);
  const int second = first + 32 + ScaleX(2);
  const int top = Row(0).top() + ScaleY(1);
  EXPECT_TRUE(IsBlack(shot, first + 16, top + 16));
  EXPECT_TRUE(IsBlack(shot, second + 4, top + 16));   // the left half of picture 12
  EXPECT_TRUE(IsWhite(shot, second + 28, top + 16));  // and its empty right half
  // A picture the library lacks, and no second picture: both places stay white.
  const int below = Row(1).top() + ScaleY(1);
  EXPECT_TRUE(IsWhite(shot, first + 16, below + 16));
  EXPECT_TRUE(IsWhite(shot, second + 16, below + 16));
}

TEST_F(PictureRows, TextStartsAfterBothPicturePlaces) {
  const QImage shot = Shot();
  const QRect noPicture = Row(1);
  bool inked = false;
  for (int y = noPicture.top() + 1; y < noPicture.bottom(); ++y) {
    for (int x = 0; x < TextLeft() + 100; ++x) {
      if (IsWhite(shot, x, y)) continue;
      ASSERT_GE(x, TextLeft()) << "ink left of the text at " << x << "," << y;
      inked = true;
    }
  }
  EXPECT_TRUE(inked);
}

TEST_F(PictureRows, SelectedRowIsHighlightedAndLongTextWrapsAndIsCutAtItsBottom) {
  const QImage shot = Shot();
  const QRect selected = Row(2);
  const QColor highlight = list.palette().highlight().color();
  EXPECT_EQ(shot.pixelColor(selected.right() - 2, selected.bottom() - 2), highlight);
  // The text wraps: its second line has ink too.
  const int lineHeight = QFontMetrics(list.font()).lineSpacing();
  bool secondLine = false;
  for (int x = TextLeft(); x < selected.right(); ++x) {
    for (int y = selected.top() + ScaleY(1) + lineHeight; y < selected.top() + 2 * lineHeight;
         ++y) {
      secondLine = secondLine || shot.pixelColor(x, y) != highlight;
    }
  }
  EXPECT_TRUE(secondLine);
  // Below the last row the list is empty: the rest of the text is cut off.
  for (int y = selected.bottom() + 1; y < selected.bottom() + 4 * lineHeight; ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      ASSERT_EQ(shot.pixelColor(x, y), list.palette().base().color()) << x << "," << y;
    }
  }
}

TEST_F(PictureRows, TheFocusedRowHasADottedFrame) {
  list.setFocus();
  testing::Pump();
  const QImage shot = Shot();
  const auto framed = [&shot](const QRect& row) {
    const QColor background = shot.pixelColor(row.right() - 2, row.bottom() - 2);
    int dots = 0;
    for (int x = row.left() + 80; x < row.right() - 2; ++x) {
      dots += shot.pixelColor(x, row.top()) != background;
    }
    return dots;
  };
  EXPECT_GT(framed(Row(2)), 20) << "the current row";
  EXPECT_EQ(framed(Row(0)), 0);
}

}  // namespace
}  // namespace velmora
