#include "shell/about_dialog.h"

#include <algorithm>

#include "resources/shell_resources.h"

namespace velmora {

AboutDialog::AboutDialog(ScreenContext&) : FullScreenDialog(AboutDlg::kId) {}

// The notice takes the width of the screen, so that its two lines hold it in every language.
void AboutDialog::clientResized() {
  QWidget* notice = control(AboutDlg::kNotice);
  const QRect place = templateRect(AboutDlg::kNotice);
  notice->resize(std::max(client()->width() - 2 * place.left(), place.width()), place.height());
}

}  // namespace velmora
