#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <functional>
#include <memory>
#include <string>

#include "currency/ui/money_screen.h"
#include "currency_test_support.h"
#include "numbertools/ui/price_comparison_dialog.h"
#include "platform/edge_list_view.h"
#include "platform/screen_scale.h"
#include "platform/spin_list_box.h"
#include "platform/surface_colours.h"
#include "platform/text_contrast.h"
#include "references/reference_topics.h"
#include "references/ui/picture_row_delegate.h"
#include "references/ui/topic_page.h"
#include "references/ui/topic_screens.h"
#include "resources/calculators_resources.h"
#include "resources/shell_resources.h"
#include "shell/converter_screen.h"
#include "shell/features.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

using testing::Pump;

// What the eye meets in an area: the pixel that stands out most from the surface under it, and
// that surface.
struct Seen {
  QColor text;
  QColor ground;
  double ratio = 1;
};

using GroundAt = std::function<QColor(int x, int y)>;

Seen MostDistinct(const QImage& image, const QRect& area, const GroundAt& groundAt) {
  Seen seen;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const QColor ground = groundAt(x, y);
      const double ratio = ContrastRatio(ToRgb(pixel), ToRgb(ground));
      if (ratio > seen.ratio) seen = {pixel, ground, ratio};
    }
  }
  return seen;
}

std::string Name(const QColor& colour) {
  return colour.name().toStdString();
}

// What is drawn in `area` keeps the contrast text needs to the surface under it (an area with
// nothing drawn fails too).
void ExpectReadable(const QImage& image, const QRect& area, const GroundAt& groundAt,
                    const std::string& what) {
  const Seen seen = MostDistinct(image, area, groundAt);
  EXPECT_GE(seen.ratio, kTextContrast)
      << what << ": " << Name(seen.text) << " on " << Name(seen.ground);
}

// The surface of a row at its far right, where no text reaches.
GroundAt RowEnd(const QImage& image, int right) {
  return [&image, right](int, int y) { return image.pixelColor(right, y); };
}

// Dark palettes as the desktops give them: light text on dark windows and bases.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(53, 53, 53);
  const QColor base(35, 35, 35);
  const QColor light(240, 240, 240);
  for (auto [role, colour] : {std::pair{QPalette::Window, window},
                              {QPalette::WindowText, light},
                              {QPalette::Base, base},
                              {QPalette::AlternateBase, window},
                              {QPalette::Text, light},
                              {QPalette::Button, window},
                              {QPalette::ButtonText, light},
                              {QPalette::Highlight, QColor(42, 130, 218)},
                              {QPalette::HighlightedText, Qt::black},
                              {QPalette::ToolTipBase, base},
                              {QPalette::ToolTipText, light}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

// Each surface the program paints, under the light palette of the style and a dark one.
class SurfaceContrast : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    savedFont_ = QApplication::font();
    QApplication::setPalette(GetParam() ? DarkPalette() : QApplication::style()->standardPalette());
    // Whole pixels of text: an edge pixel's blend of ink and ground is no colour of either.
    QFont font = savedFont_;
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
    world.PutRateFile("rates_20080315.dat");
    world.context.folders.data = VELMORA_BUILD_DIR;
  }
  void TearDown() override {
    QApplication::setPalette(saved_);
    QApplication::setFont(savedFont_);
  }

  // Runs `page` and hands it to `look` once it shows.
  void WhenShown(FullScreenDialog& page, std::function<void(FullScreenDialog&)> look) {
    world.window.Script({[look](FullScreenDialog& shown) {
      Pump();
      look(shown);
      shown.done(kIdCancel);
    }});
    page.exec(world.window.stack);
  }
  void WhenShown(int command, std::function<void(FullScreenDialog&)> look) {
    const std::unique_ptr<FullScreenDialog> page = FindFeature(command)->make(world.context);
    ASSERT_TRUE(page);
    WhenShown(*page, std::move(look));
  }
  void WhenTopicShown(int topic, std::function<void(FullScreenDialog&)> look) {
    const std::unique_ptr<FullScreenDialog> page = MakeTopicScreen(world.context, topic);
    ASSERT_TRUE(page);
    WhenShown(*page, std::move(look));
  }

  // Every row but the selected one, whose colours are the palette's highlight. A shade fills
  // the whole row; a delegate's surface ends with the row's one column.
  enum class Surface { WholeRow, Cell };
  static void ExpectRowsReadable(EdgeListView& list, Surface surface, const std::string& what) {
    const QImage image = list.viewport()->grab().toImage();
    ASSERT_GT(list.rowCount(), 1) << what;
    for (int row = 0; row < std::min(list.rowCount(), 4); ++row) {
      if (row == list.selectedRow()) continue;
      const QRect rect = list.visualItemRect(list.topLevelItem(row));
      const int right = surface == Surface::WholeRow ? image.width() - 3 : rect.right();
      ExpectReadable(image, rect.adjusted(0, 0, -2, 0), RowEnd(image, right),
                     what + " row " + std::to_string(row));
    }
  }

  testing::CurrencyWorld world;

 private:
  QPalette saved_;
  QFont savedFont_;
};

TEST_P(SurfaceContrast, ConverterHeaderLabelsAndCategoryTab) {
  world.settings.Category = 6;  // Speed
  ConverterScreen screen(world.context);
  WhenShown(screen, [](FullScreenDialog& page) {
    const QImage image = page.client()->grab().toImage();
    // The gradient runs across; the foot of the screen shows it bare.
    const GroundAt gradient = [&image](int x, int) {
      return image.pixelColor(x, image.height() - 2);
    };
    ExpectReadable(image, page.control(ConverterDlg::kFromLabel)->geometry(), gradient, "From:");
    ExpectReadable(image, page.control(ConverterDlg::kToLabel)->geometry(), gradient, "To:");
    // Inside the tab's outline, where only the category's name is drawn.
    const QFontMetrics metrics(page.client()->font());
    const int h = metrics.height() + 2 * ScaleY(4);
    const QRect tab(ScaleX(20) + 2, ScaleY(2) + 2,
                    metrics.horizontalAdvance(QStringLiteral("Speed")) + 2 * ScaleX(4) - 4, h - 4);
    ExpectReadable(image, tab, gradient, "category tab");
  });
}

TEST_P(SurfaceContrast, CurrencyEuroAndProductRows) {
  WhenShown(ConverterCmd::kCurrency, [](FullScreenDialog& page) {
    auto& screen = static_cast<MoneyScreen&>(page);
    screen.amountBox()->setText("100");
    screen.sendCommand(kIdOk);
    Pump();
    ExpectRowsReadable(*screen.targetList(), Surface::Cell, "currency");
  });
  WhenShown(ConverterCmd::kEuroRates, [](FullScreenDialog& page) {
    ExpectRowsReadable(*static_cast<MoneyScreen&>(page).targetList(), Surface::Cell, "euro");
  });
  WhenShown(ConverterCmd::kPrices, [](FullScreenDialog& page) {
    ExpectRowsReadable(*static_cast<PriceComparisonDialog&>(page).list(), Surface::Cell, "product");
  });
}

TEST_P(SurfaceContrast, ShadedTopicRows) {
  for (const int topic : {kTopicLargeNumbers, kTopicAreaCodes}) {
    WhenTopicShown(topic, [topic](FullScreenDialog& page) {
      ExpectRowsReadable(*static_cast<TopicPage&>(page).list(), Surface::WholeRow,
                         "topic " + std::to_string(topic));
    });
  }
}

// The care symbols and sockets are black line drawings: on a dark ground they must turn light.
TEST_P(SurfaceContrast, PictureRowsShowTheirPicturesAndTexts) {
  const auto expectPictureRow = [](EdgeListView& list, const std::string& what) {
    const QImage image = list.viewport()->grab().toImage();
    const QRect rect = list.visualItemRect(list.topLevelItem(1));
    const GroundAt ground = RowEnd(image, rect.right());
    // No white block in a dark window: the rows lie on the palette's base.
    EXPECT_EQ(image.pixelColor(rect.right(), rect.center().y()),
              QApplication::palette().color(QPalette::Base))
        << what;
    const int side = PictureRowDelegate::kPictureSize;
    const QRect picture(rect.left() + ScaleX(1), rect.top() + ScaleY(1), side, side);
    ExpectReadable(image, picture, ground, what + " picture");
    const int textLeft = picture.left() + 2 * (side + ScaleX(2));
    ExpectReadable(image, QRect(textLeft, rect.top(), rect.right() - 2 - textLeft, rect.height()),
                   ground, what + " text");
  };
  WhenTopicShown(kTopicCareLabels, [&](FullScreenDialog& page) {
    expectPictureRow(*static_cast<TopicPage&>(page).list(), "care label");
  });
  WhenTopicShown(kTopicVoltagesSockets, [&](FullScreenDialog& page) {
    auto& topic = static_cast<TopicPage&>(page);
    topic.spinner()->choose(1);
    Pump();
    expectPictureRow(*topic.secondList(), "socket");
  });
}

TEST_P(SurfaceContrast, NavigationBarCaption) {
  WhenShown(CircleDlg::kCommand, [](FullScreenDialog& page) {
    const QImage image = page.grab().toImage();
    QLabel* caption = page.findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    const QRect area(caption->mapTo(&page, QPoint(0, 0)), caption->size());
    const QColor bar = image.pixelColor(1, 1);
    ExpectReadable(
        image, area, [bar](int, int) { return bar; }, "caption");
  });
}

INSTANTIATE_TEST_SUITE_P(Palettes, SurfaceContrast, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Dark" : "Light";
                         });

}  // namespace
}  // namespace velmora
