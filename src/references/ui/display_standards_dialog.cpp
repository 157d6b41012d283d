#include "references/ui/display_standards_dialog.h"

#include "references/display_standards.h"
#include "resources/references_resources.h"

namespace velmora {

DisplayStandardsDialog::DisplayStandardsDialog(ScreenContext& context)
    : HeaderTablesPage(context,
                       {kDlgSingleList, TopicLayout::SingleList, kMenuBarDone, LightBlueShade()},
                       {&DisplayStandardsTable(), 1}) {}

}  // namespace velmora
