#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "currency_test_support.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/list_page.h"
#include "shell/features.h"

namespace velmora::testing {

// Runs every feature screen with the data the program ships, and every page a list screen opens
// from one of its rows (the reference topics, a product to compare). `visit` sees each page as
// it starts, with its feature ("feature 40108") and the text of the row it opened from (empty for
// the feature's own screen); the page then ends. Returns how many pages ran.
inline int VisitEveryScreen(
    const std::function<void(FullScreenDialog& page, const std::string& feature,
                             const QString& openingRow)>& visit) {
  int pages = 0;
  for (const FeatureEntry& feature : Features()) {
    CurrencyWorld world;
    world.PutRateFile("rates_20080315.dat");
    world.context.folders.data = VELMORA_BUILD_DIR;
    std::unique_ptr<FullScreenDialog> screen = feature.make(world.context);
    if (!screen) continue;
    const std::string name = "feature " + std::to_string(feature.command);
    QString openingRow;
    world.window.stack.setPageStartedHook([&](FullScreenDialog& page) {
      ++pages;
      const bool own = &page == screen.get();
      visit(page, name, own ? QString() : openingRow);
      auto* list = qobject_cast<ListPage*>(&page);
      for (int row = 0; own && list && row < list->list()->rowCount(); ++row) {
        SelectListItem(*list->list(), row);
        openingRow = list->list()->topLevelItem(row)->text(0);
        page.sendCommand(kIdOk);
      }
      page.done(kIdCancel);
    });
    screen->exec(world.window.stack);
    world.window.stack.setPageStartedHook({});
  }
  return pages;
}

}  // namespace velmora::testing
