#include "references/ui/cooking_units_dialog.h"

#include "references/cooking_units.h"
#include "resources/references_resources.h"

namespace velmora {

CookingUnitsDialog::CookingUnitsDialog(ScreenContext& context)
    : HeaderTablesPage(context,
                       {kDlgSpinnerList, TopicLayout::SpinnerList, kMenuBarDone, LightBlueShade()},
                       CookingTables()) {}

}  // namespace velmora
