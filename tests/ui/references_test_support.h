#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>
#include <filesystem>
#include <vector>

#include "platform/edge_list_view.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "references/ui/topic_page.h"
#include "references/ui/topic_screens.h"
#include "ui_test_support.h"

namespace velmora::testing {

// The topic files of the reader tests.
inline std::filesystem::path TopicFixtures() {
  return (std::filesystem::path(VELMORA_FIXTURES) / "../../references/fixtures").lexically_normal();
}

// Topic pages reading their files from `data` (the reader fixtures unless a test gives another
// folder).
class ReferenceWorld : public ScreenWorld {
 public:
  explicit ReferenceWorld(std::filesystem::path data = TopicFixtures())
      : ScreenWorld(Folders{std::move(data), {}}) {}

  // Runs the page the references list opens for topic `Number`; its end code.
  template <int Number>
  int RunTopic(std::vector<Step> steps) {
    return RunScreen([](ScreenContext& context) { return MakeTopicScreen(context, Number); },
                     std::move(steps));
  }
};

inline QStringList ColumnTexts(const QTreeWidget& list, int column) {
  QStringList texts;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    texts << list.topLevelItem(row)->text(column);
  }
  return texts;
}

inline QStringList RowTexts(const QTreeWidget& list, int row) {
  QStringList texts;
  for (int c = 0; c < list.columnCount(); ++c) texts << list.topLevelItem(row)->text(c);
  return texts;
}

inline QStringList Titles(const QTreeWidget& list) {
  QStringList titles;
  for (int c = 0; c < list.columnCount(); ++c) titles << list.headerItem()->text(c);
  return titles;
}

inline QStringList SpinnerTexts(const SpinListBox& spinner) {
  QStringList texts;
  for (int i = 0; i < spinner.count(); ++i) texts << spinner.text(i);
  return texts;
}

// The colour a row is painted with just inside the list's right edge, past its columns.
inline QColor RowBackground(EdgeListView& list, int row) {
  const QImage image = list.viewport()->grab().toImage();
  const QRect rect = list.visualItemRect(list.topLevelItem(row));
  return image.pixelColor(image.width() - 3, rect.center().y());
}

}  // namespace velmora::testing
