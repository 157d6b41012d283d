#include "shell/ui/about_dialog.h"

#include "resources/dialog_templates.h"

namespace velmora {

AboutDialog::AboutDialog() : FullScreenDialog(kDlgAbout) {}

}  // namespace velmora
