#include "references/ui/country_codes_dialog.h"

#include <QList>
#include <QTreeWidgetItem>

#include "platform/edge_list_view.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/wait_cursor.h"
#include "references/country_codes.h"
#include "resources/references_resources.h"

namespace velmora {

namespace {

constexpr int kCodeColumnWidth = 35;

}  // namespace

CountryCodesDialog::CountryCodesDialog(ScreenContext& context)
    : TopicPage(TopicDescriptionOf(kTopicCountryCodes)), context_(context) {}

void CountryCodesDialog::fillTopic() {
  EdgeListView& view = *list();
  view.InsertColumn(0, {}, {0, ColumnAlign::Left, WidthRule::Remaining});
  view.InsertColumn(1, {}, {kCodeColumnWidth, ColumnAlign::Left});
  const WaitCursor wait;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(kCountryCodeRowHint);
  for (const CountryCode& code : ReadCountryCodes(context_.folders.DataFile(kCountryCodesFile))) {
    rows.append(new QTreeWidgetItem(QStringList{ToQString(code.name), ToQString(code.code)}));
  }
  view.addTopLevelItems(rows);
}

}  // namespace velmora
