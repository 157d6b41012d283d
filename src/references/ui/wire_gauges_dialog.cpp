#include "references/ui/wire_gauges_dialog.h"

#include "references/wire_gauges.h"
#include "resources/references_resources.h"

namespace velmora {

WireGaugesDialog::WireGaugesDialog(ScreenContext& context)
    : HeaderTablesPage(context,
                       {kDlgSingleList, TopicLayout::SingleList, kMenuBarDone, LightBlueShade()},
                       {&WireGaugesTable(), 1}) {}

}  // namespace velmora
