#include "references/ui/tv_dvd_dialog.h"

#include "references/tv_dvd.h"
#include "resources/references_resources.h"

namespace velmora {

TvDvdDialog::TvDvdDialog(ScreenContext& context)
    : HeaderTablesPage(context,
                       {kDlgSpinnerList, TopicLayout::SpinnerList, kMenuBarDone, LightBlueShade()},
                       TvDvdTables()) {}

}  // namespace velmora
