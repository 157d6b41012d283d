#include "references/ui/large_numbers_dialog.h"

#include "references/large_numbers.h"
#include "resources/references_resources.h"

namespace velmora {

LargeNumbersDialog::LargeNumbersDialog(ScreenContext& context)
    : HeaderTablesPage(context,
                       {kDlgSingleList, TopicLayout::SingleList, kMenuBarDone, LightBlueShade()},
                       {&LargeNumbersTable(), 1}) {}

}  // namespace velmora
