#include "calculators/ui/calculator_page.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <vector>

#include "platform/list_helpers.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/select_on_focus.h"
#include "platform/spin_list_box.h"
#include "platform/translating_list_sink.h"
#include "settings/app_settings.h"

namespace velmora {

ResultStyle ScreenResultStyle(const ScreenContext& context) {
  return {context.settings.DeciSize, context.settings.GroupDigits, context.locale};
}

CalculatorPage::CalculatorPage(ScreenContext& context, const CalculatorDefinition& definition)
    : FullScreenDialog(definition.dialogId), context_(context), definition_(definition) {}

int CalculatorPage::kind() const {
  const SpinListBox* kinds = kindList();
  return kinds ? kinds->currentIndex() : 0;
}

SpinListBox* CalculatorPage::kindList() const {
  return definition_.kinds.id ? controlAs<SpinListBox>(definition_.kinds.id) : nullptr;
}

QLineEdit* CalculatorPage::field(int index) const {
  return controlAs<QLineEdit>(definition_.fields[static_cast<std::size_t>(index)].id);
}

SpinListBox* CalculatorPage::list(int index) const {
  return controlAs<SpinListBox>(definition_.lists[static_cast<std::size_t>(index)].id);
}

CalculatorOutcome CalculatorPage::outcome() const {
  std::vector<double> values;
  values.reserve(definition_.fields.size() + definition_.lists.size());
  for (const CalculatorField& f : definition_.fields) {
    values.push_back(FieldValue(f, ToU16(controlAs<QLineEdit>(f.id)->text()), context_.locale));
  }
  for (std::size_t l = 0; l < definition_.lists.size(); ++l) {
    values.push_back(std::max(list(static_cast<int>(l))->currentIndex(), 0));
  }
  return definition_.calculate(std::max(kind(), 0), values, ScreenResultStyle(context_));
}

void CalculatorPage::initDialog() {
  const auto attach = [this](const CalculatorList& list) {
    AttachSpinner(*this, list.id);
    auto* box = controlAs<SpinListBox>(list.id);
    if (list.items.empty()) {
      FillListBoxFromStrings(*box, list.firstString, list.count);
      box->SetCurSel(0);
    } else {
      TranslatingListSink units(*box, TextGroup::Units);
      FillListBox(units, list.items, 0);
    }
    connect(box, &SpinListBox::selectionChanged, this, [this] { applyKind(); });
  };
  if (definition_.kinds.id) attach(definition_.kinds);
  for (const CalculatorList& list : definition_.lists) attach(list);
  for (const CalculatorField& f : definition_.fields) {
    auto* edit = controlAs<QLineEdit>(f.id);
    edit->setMaxLength(kFieldLength);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (!f.startText.empty()) edit->setText(ToQString(f.startText));
    SelectAllOnFocus(*edit);
  }
  clientResized();
  applyKind();
  if (definition_.initialFocus >= 0) {
    field(definition_.initialFocus)->setFocus();
  } else if (SpinListBox* kinds = kindList()) {
    kinds->setFocus();
  }
  FullScreenDialog::initDialog();
}

void CalculatorPage::applyKind() {
  const int k = kind();
  const std::uint32_t inputs = definition_.inputsOf(k);
  const std::uint32_t emptied = definition_.emptiedOf(k);
  for (std::size_t f = 0; f < definition_.fields.size(); ++f) {
    QLineEdit* edit = field(static_cast<int>(f));
    const bool input = HasBit(inputs, f);
    edit->setReadOnly(!input);
    if (!input || HasBit(emptied, f)) edit->clear();
  }
  const std::uint32_t enabled = definition_.listsOf(k);
  for (std::size_t l = 0; l < definition_.lists.size(); ++l) {
    list(static_cast<int>(l))->setEnabled(HasBit(enabled, l));
  }
  for (const CalculatorKindLabel& label : definition_.kindLabels) {
    controlAs<QLabel>(label.id)->setText(ToQString(
        TranslatedText(TextGroup::Units, label.texts[static_cast<std::size_t>(std::max(k, 0))])));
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
  int reference = definition_.kinds.id;
  if (!reference)
    reference =
        definition_.lists.empty() ? definition_.fields.front().id : definition_.lists.front().id;
  const int left = templateRect(reference).left();
  const int width =
      std::max(client()->width() - 2 * left - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
  const auto widen = [&](int id) {
    if (QWidget* widget = control(id)) widget->resize(width, widget->height());
  };
  widen(reference);
  for (const CalculatorField& f : definition_.fields) widen(f.id);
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
