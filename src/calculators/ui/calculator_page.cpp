#include "calculators/ui/calculator_page.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <vector>

#include "engine/number_text.h"
#include "platform/list_helpers.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/select_on_focus.h"
#include "platform/spin_list_box.h"
#include "settings/app_settings.h"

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

CalculatorPage::CalculatorPage(ScreenContext& context, const CalculatorDefinition& definition)
    : FullScreenDialog(definition.dialogId), context_(context), definition_(definition) {}

int CalculatorPage::kind() const {
  const SpinListBox* kinds = kindList();
  return kinds ? kinds->currentIndex() : 0;
}

SpinListBox* CalculatorPage::kindList() const {
  return definition_.kindList ? controlAs<SpinListBox>(definition_.kindList) : nullptr;
}

QLineEdit* CalculatorPage::field(int index) const {
  return controlAs<QLineEdit>(definition_.fields[static_cast<std::size_t>(index)]);
}

SpinListBox* CalculatorPage::list(int index) const {
  return controlAs<SpinListBox>(definition_.lists[static_cast<std::size_t>(index)].id);
}

CalculatorOutcome CalculatorPage::outcome() const {
  std::vector<double> values;
  values.reserve(definition_.fields.size() + definition_.lists.size());
  for (std::size_t f = 0; f < definition_.fields.size(); ++f) {
    const std::u16string text =
        ToU16(controlAs<QLineEdit>(definition_.fields[f])->text().left(kFieldLength));
    values.push_back(HasBit(definition_.wholeNumberFields, f) ? ParseIntegerText(text)
                                                              : ParseNumberText(text));
  }
  for (std::size_t l = 0; l < definition_.lists.size(); ++l) {
    values.push_back(std::max(list(static_cast<int>(l))->currentIndex(), 0));
  }
  const ResultStyle style{context_.settings.DeciSize, context_.settings.GroupDigits,
                          context_.locale};
  return definition_.calculate(std::max(kind(), 0), values, style);
}

void CalculatorPage::initDialog() {
  if (definition_.kindList) {
    AttachSpinner(*this, definition_.kindList);
    SpinListBox* kinds = kindList();
    FillListBoxFromStrings(*kinds, definition_.firstKindString, definition_.kindCount);
    kinds->SetCurSel(0);
    connect(kinds, &SpinListBox::selectionChanged, this, [this] { applyEditability(); });
  }
  for (const CalculatorList& list : definition_.lists) {
    AttachSpinner(*this, list.id);
    auto* unit = controlAs<SpinListBox>(list.id);
    if (list.items.empty()) {
      FillListBoxFromStrings(*unit, list.firstString, list.count);
      unit->SetCurSel(0);
    } else {
      FillListBox(*unit, list.items, 0);
    }
    connect(unit, &SpinListBox::selectionChanged, this, [this] { applyEditability(); });
  }
  for (std::size_t f = 0; f < definition_.fields.size(); ++f) {
    auto* edit = controlAs<QLineEdit>(definition_.fields[f]);
    edit->setMaxLength(kFieldLength);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (f < definition_.initialTexts.size()) edit->setText(ToQString(definition_.initialTexts[f]));
    SelectAllOnFocus(*edit);
  }
  clientResized();
  applyEditability();
  if (definition_.initialFocus >= 0) {
    field(definition_.initialFocus)->setFocus();
  } else if (SpinListBox* kinds = kindList()) {
    kinds->setFocus();
  }
  FullScreenDialog::initDialog();
}

void CalculatorPage::applyEditability() {
  const int k = kind();
  const std::uint32_t inputs = KindEntry(definition_.inputs, k, 0);
  const std::uint32_t emptied = KindEntry(definition_.emptiedInputs, k, 0);
  for (std::size_t f = 0; f < definition_.fields.size(); ++f) {
    QLineEdit* edit = field(static_cast<int>(f));
    const bool input = HasBit(inputs, f);
    edit->setReadOnly(!input);
    if (!input || HasBit(emptied, f)) edit->clear();
  }
  const std::uint32_t enabled = KindEntry(definition_.listInputs, k, ~0u);
  for (std::size_t l = 0; l < definition_.lists.size(); ++l) {
    list(static_cast<int>(l))->setEnabled(HasBit(enabled, l));
  }
}

void CalculatorPage::command(int id) {
  if (id == kIdOk) {
    const CalculatorOutcome result = outcome();
    if (result.text.empty()) return;
    ShowMessage(this, result.text,
                result.refused ? MessageIcon::Warning : MessageIcon::Information);
    if (result.faultInput >= 0 && result.faultInput < static_cast<int>(definition_.fields.size())) {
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
  int reference = definition_.kindList;
  if (!reference)
    reference =
        definition_.lists.empty() ? definition_.fields.front() : definition_.lists.front().id;
  const int left = templateRect(reference).left();
  const int width =
      std::max(client()->width() - 2 * left - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
  const auto widen = [&](int id) {
    if (QWidget* widget = control(id)) widget->resize(width, widget->height());
  };
  widen(reference);
  for (int id : definition_.fields) widen(id);
  for (const CalculatorList& list : definition_.lists) widen(list.id);
  for (int id : definition_.alsoWidened) widen(id);
  for (const CalculatorPair& pair : definition_.pairs) {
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
