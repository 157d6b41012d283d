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

namespace {

bool HasBit(std::uint32_t mask, std::size_t bit) {
  return (mask >> bit) & 1u;
}

// Entry `kind` of a per-kind table; `missing` when the table has none for it.
std::uint32_t KindEntry(std::span<const std::uint32_t> table, int kind, std::uint32_t missing) {
  return kind >= 0 && kind < static_cast<int>(table.size()) ? table[kind] : missing;
}

}  // namespace

CalculatorPage::CalculatorPage(ScreenContext& context, const CalculatorSpec& spec)
    : FullScreenDialog(spec.dialogId), context_(context), spec_(spec) {}

int CalculatorPage::kind() const {
  const SpinListBox* kinds = kindList();
  return kinds ? kinds->currentIndex() : 0;
}

SpinListBox* CalculatorPage::kindList() const {
  return spec_.kindList ? controlAs<SpinListBox>(spec_.kindList) : nullptr;
}

QLineEdit* CalculatorPage::field(int index) const {
  return controlAs<QLineEdit>(spec_.fields[static_cast<std::size_t>(index)]);
}

SpinListBox* CalculatorPage::list(int index) const {
  return controlAs<SpinListBox>(spec_.lists[static_cast<std::size_t>(index)].id);
}

CalculatorOutcome CalculatorPage::outcome() const {
  std::vector<double> values;
  values.reserve(spec_.fields.size() + spec_.lists.size());
  for (std::size_t f = 0; f < spec_.fields.size(); ++f) {
    const std::u16string text =
        ToU16(controlAs<QLineEdit>(spec_.fields[f])->text().left(kFieldLength));
    values.push_back(HasBit(spec_.wholeNumberFields, f) ? ParseIntegerText(text)
                                                        : ParseNumberText(text));
  }
  for (std::size_t l = 0; l < spec_.lists.size(); ++l) {
    values.push_back(std::max(list(static_cast<int>(l))->currentIndex(), 0));
  }
  const ResultStyle style{context_.settings.DeciSize, context_.settings.GroupDigits,
                          context_.locale};
  return spec_.calculate(std::max(kind(), 0), values, style);
}

void CalculatorPage::initDialog() {
  if (spec_.kindList) {
    AttachSpinner(*this, spec_.kindList);
    SpinListBox* kinds = kindList();
    FillListBoxFromStrings(*kinds, spec_.firstKindString, spec_.kindCount);
    kinds->SetCurSel(0);
    connect(kinds, &SpinListBox::selectionChanged, this, [this] { applyEditability(); });
  }
  for (const CalculatorList& spec : spec_.lists) {
    AttachSpinner(*this, spec.id);
    auto* unit = controlAs<SpinListBox>(spec.id);
    if (spec.items.empty()) {
      FillListBoxFromStrings(*unit, spec.firstString, spec.count);
      unit->SetCurSel(0);
    } else {
      FillListBox(*unit, spec.items, 0);
    }
    connect(unit, &SpinListBox::selectionChanged, this, [this] { applyEditability(); });
  }
  for (std::size_t f = 0; f < spec_.fields.size(); ++f) {
    auto* edit = controlAs<QLineEdit>(spec_.fields[f]);
    edit->setMaxLength(kFieldLength);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (f < spec_.initialTexts.size()) edit->setText(ToQString(spec_.initialTexts[f]));
    SelectAllOnFocus(*edit);
  }
  clientResized();
  applyEditability();
  if (spec_.initialFocus >= 0) {
    field(spec_.initialFocus)->setFocus();
  } else if (SpinListBox* kinds = kindList()) {
    kinds->setFocus();
  }
  FullScreenDialog::initDialog();
}

void CalculatorPage::applyEditability() {
  const int k = kind();
  const std::uint32_t inputs = KindEntry(spec_.inputs, k, 0);
  const std::uint32_t emptied = KindEntry(spec_.emptiedInputs, k, 0);
  for (std::size_t f = 0; f < spec_.fields.size(); ++f) {
    QLineEdit* edit = field(static_cast<int>(f));
    const bool input = HasBit(inputs, f);
    edit->setReadOnly(!input);
    if (!input || HasBit(emptied, f)) edit->clear();
  }
  const std::uint32_t enabled = KindEntry(spec_.listInputs, k, ~0u);
  for (std::size_t l = 0; l < spec_.lists.size(); ++l) {
    list(static_cast<int>(l))->setEnabled(HasBit(enabled, l));
  }
}

void CalculatorPage::command(int id) {
  if (id == kIdOk) {
    const CalculatorOutcome result = outcome();
    if (result.text.empty()) return;
    ShowMessage(this, result.text,
                result.refused ? MessageIcon::Warning : MessageIcon::Information);
    if (result.faultInput >= 0 && result.faultInput < static_cast<int>(spec_.fields.size())) {
      QLineEdit* edit = field(result.faultInput);
      edit->setFocus();
      edit->selectAll();
    }
    return;
  }
  FullScreenDialog::command(id);
}

// The fields and lists (the first list, its left margin giving the measure) take the client's
// width less twice that margin and a scroll bar; a companion stays at its distance beside its
// field, which gives way.
void CalculatorPage::clientResized() {
  int reference = spec_.kindList;
  if (!reference) reference = spec_.lists.empty() ? spec_.fields.front() : spec_.lists.front().id;
  const int left = templateRect(reference).left();
  const int width =
      std::max(client()->width() - 2 * left - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
  const auto widen = [&](int id) {
    if (QWidget* widget = control(id)) widget->resize(width, widget->height());
  };
  widen(reference);
  for (int id : spec_.fields) widen(id);
  for (const CalculatorList& spec : spec_.lists) widen(spec.id);
  for (int id : spec_.alsoWidened) widen(id);
  for (const CalculatorPair& pair : spec_.pairs) {
    const QRect field = templateRect(pair.field);
    const QRect companion = templateRect(pair.companion);
    const int gap = companion.left() - field.left() - field.width();
    const int fieldWidth = std::max(width - gap - companion.width(), 0);
    control(pair.field)->resize(fieldWidth, control(pair.field)->height());
    control(pair.companion)->move(field.left() + fieldWidth + gap, companion.top());
    control(pair.companion)->resize(companion.width(), control(pair.companion)->height());
  }
}

}  // namespace velmora
