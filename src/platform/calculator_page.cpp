#include "platform/calculator_page.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <vector>

#include "engine/number_text.h"
#include "platform/list_helpers.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/select_on_focus.h"
#include "platform/spin_list_box.h"
#include "shell/app_settings.h"
#include "shell/ui/screen_context.h"

namespace velmora {

CalculatorPage::CalculatorPage(ScreenContext& context, const CalculatorSpec& spec)
    : FullScreenDialog(spec.dialogId), context_(context), spec_(spec) {}

int CalculatorPage::kind() const {
  return kindList()->currentIndex();
}

SpinListBox* CalculatorPage::kindList() const {
  return controlAs<SpinListBox>(spec_.kindList);
}

QLineEdit* CalculatorPage::field(int index) const {
  return controlAs<QLineEdit>(spec_.fields[static_cast<std::size_t>(index)]);
}

CalculatorOutcome CalculatorPage::outcome() const {
  std::vector<double> values;
  values.reserve(spec_.fields.size());
  for (int id : spec_.fields) {
    values.push_back(ParseNumberText(ToU16(controlAs<QLineEdit>(id)->text().left(kFieldLength))));
  }
  const ResultStyle style{context_.settings.DeciSize, context_.settings.GroupDigits,
                          context_.locale};
  return spec_.calculate(std::max(kind(), 0), values, style);
}

void CalculatorPage::initDialog() {
  AttachSpinner(*this, spec_.kindList);
  SpinListBox* kinds = kindList();
  FillListBoxFromStrings(*kinds, spec_.firstKindString, spec_.kindCount);
  kinds->SetCurSel(0);
  connect(kinds, &SpinListBox::selectionChanged, this, [this] { applyEditability(); });
  for (int id : spec_.fields) {
    auto* edit = controlAs<QLineEdit>(id);
    edit->setMaxLength(kFieldLength);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    SelectAllOnFocus(*edit);
  }
  clientResized();
  applyEditability();
  kinds->setFocus();
  FullScreenDialog::initDialog();
}

void CalculatorPage::applyEditability() {
  const int k = kind();
  const std::uint32_t inputs =
      k >= 0 && k < static_cast<int>(spec_.inputs.size()) ? spec_.inputs[k] : 0;
  for (std::size_t f = 0; f < spec_.fields.size(); ++f) {
    QLineEdit* edit = field(static_cast<int>(f));
    const bool input = inputs & (1u << f);
    edit->setReadOnly(!input);
    if (!input) edit->clear();
  }
}

void CalculatorPage::command(int id) {
  if (id == kIdOk) {
    const CalculatorOutcome result = outcome();
    ShowMessage(this, result.text,
                result.refused ? MessageIcon::Warning : MessageIcon::Information);
    return;
  }
  FullScreenDialog::command(id);
}

// The list and the fields take the client's width less twice the list's left margin and a
// scroll bar.
void CalculatorPage::clientResized() {
  SpinListBox* kinds = kindList();
  const int width = std::max(client()->width() - 2 * templateRect(spec_.kindList).left() -
                                 style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                             0);
  kinds->resize(width, kinds->height());
  for (int id : spec_.fields) control(id)->resize(width, control(id)->height());
}

}  // namespace velmora
