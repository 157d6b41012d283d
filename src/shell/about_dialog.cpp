#include "shell/about_dialog.h"

#include "resources/shell_resources.h"

namespace velmora {

AboutDialog::AboutDialog(ScreenContext&) : FullScreenDialog(AboutDlg::kId) {}

}  // namespace velmora
