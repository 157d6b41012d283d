#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/edge_list_view.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "references/ui/topic_page.h"
#include "references/ui/topic_screens.h"
#include "settings/app_settings.h"
#include "ui_test_support.h"

namespace velmora::testing {

// The topic files of the reader tests.
inline std::filesystem::path TopicFixtures() {
  return (std::filesystem::path(VELMORA_FIXTURES) / "../../references/fixtures").lexically_normal();
}

// Topic pages run on a window of their own, reading their files from `data` (the reader
// fixtures unless a test gives another folder); message boxes are answered and their texts kept.
class ReferenceWorld {
 public:
  explicit ReferenceWorld(std::filesystem::path data = TopicFixtures())
      : context(ContextFor(settings, window, Folders{std::move(data), {}})) {
    SetMessageHook([this](std::u16string_view text, MessageIcon icon, MessageButtons) {
      messages.push_back(ToQString(text));
      icons.push_back(icon);
      return kIdOk;
    });
  }
  ~ReferenceWorld() { SetMessageHook({}); }
  ReferenceWorld(const ReferenceWorld&) = delete;
  ReferenceWorld& operator=(const ReferenceWorld&) = delete;

  // Runs `Page` made from the context with one step per page that starts; its end code.
  template <class Page>
  int Run(std::vector<std::function<void(FullScreenDialog&)>> steps) {
    Page page(context);
    window.Script(std::move(steps));
    return page.exec(window.stack);
  }
  // The same for the page the references list opens for topic `Number`.
  template <int Number>
  int RunTopic(std::vector<std::function<void(FullScreenDialog&)>> steps) {
    const std::unique_ptr<FullScreenDialog> page = MakeTopicScreen(context, Number);
    window.Script(std::move(steps));
    return page->exec(window.stack);
  }

  AppSettings settings;
  StackWindow window;
  ScreenContext context;
  QStringList messages;
  std::vector<MessageIcon> icons;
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
