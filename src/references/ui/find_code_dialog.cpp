#include "references/ui/find_code_dialog.h"

#include <QLineEdit>

#include "platform/qt_text.h"
#include "platform/select_on_focus.h"
#include "references/find_code.h"
#include "resources/references_resources.h"

namespace velmora {

FindCodeDialog::FindCodeDialog(std::int32_t code)
    : FullScreenDialog(FindCodeDlg::kId), code_(code) {}

void FindCodeDialog::initDialog() {
  createMenuBar(kMenuBarDoneCancel);
  auto* edit = controlAs<QLineEdit>(FindCodeDlg::kCode);
  edit->setMaxLength(FindCodeDlg::kCodeLength);
  edit->setText(ToQString(FindCodeText(code_)));
  SelectAllOnFocus(*edit);
  // The page took the focus for its first box as it was stacked, before the filter came.
  edit->selectAll();
  edit->setFocus();
  FullScreenDialog::initDialog();
}

void FindCodeDialog::command(int id) {
  if (id == kCmdDone || id == kIdOk) {
    code_ = ReadFindCode(ToU16(controlAs<QLineEdit>(FindCodeDlg::kCode)->text()), code_);
    done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
