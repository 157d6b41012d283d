#include "numbertools/ui/sexagesimal_dialog.h"

#include <QLineEdit>
#include <array>

#include "engine/number_text.h"
#include "numbertools/sexagesimal.h"
#include "platform/list_helpers.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/select_on_focus.h"
#include "platform/spin_list_box.h"
#include "platform/typing_limit.h"
#include "resources/numbertools_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

using S = SexagesimalDlg;

struct FieldLimit {
  int edit;
  int typingLimit;
};

constexpr std::array<FieldLimit, 4> kFieldLimits = {{
    {S::kDecimal, 16},
    {S::kDegrees, 3},
    {S::kMinutes, 2},
    {S::kSeconds, 16},
}};

}  // namespace

SexagesimalDialog::SexagesimalDialog(ScreenContext& context)
    : FullScreenDialog(S::kId), locale_(context.locale) {}

double SexagesimalDialog::fieldValue(const QLineEdit& edit) const {
  return ParseNumberText(ToU16(edit.text()), locale_);
}

void SexagesimalDialog::setFieldText(QLineEdit& edit, const std::u16string& text) const {
  SetEditText(edit, ToQString(WithDecimalPoint(text, locale_)));
}

SpinListBox* SexagesimalDialog::directionList() const {
  return controlAs<SpinListBox>(S::kDirection);
}
QLineEdit* SexagesimalDialog::decimalField() const {
  return controlAs<QLineEdit>(S::kDecimal);
}
QLineEdit* SexagesimalDialog::degreesField() const {
  return controlAs<QLineEdit>(S::kDegrees);
}
QLineEdit* SexagesimalDialog::minutesField() const {
  return controlAs<QLineEdit>(S::kMinutes);
}
QLineEdit* SexagesimalDialog::secondsField() const {
  return controlAs<QLineEdit>(S::kSeconds);
}

void SexagesimalDialog::initDialog() {
  createMenuBar(S::kMenuBar);
  for (const FieldLimit& f : kFieldLimits) {
    auto* edit = controlAs<QLineEdit>(f.edit);
    SetTypingLimit(*edit, f.typingLimit);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    SelectAllOnFocus(*edit);
  }
  clientResized();
  AttachSpinner(*this, S::kDirection);
  SpinListBox* direction = directionList();
  FillListBoxFromStrings(*direction, kStrFromDecimal, kSexagesimalDirectionCount);
  direction->SetCurSel(kFromDecimal);
  connect(direction, &SpinListBox::selectionChanged, this, [this] { applyDirection(); });
  applyDirection();
  direction->setFocus();
  FullScreenDialog::initDialog();
}

// Changing the direction clears nothing.
void SexagesimalDialog::applyDirection() {
  const bool fromDecimal = directionList()->currentIndex() == kFromDecimal;
  decimalField()->setReadOnly(!fromDecimal);
  for (QLineEdit* edit : {degreesField(), minutesField(), secondsField()}) {
    edit->setReadOnly(fromDecimal);
  }
}

void SexagesimalDialog::convertFromDecimal() {
  const SexagesimalTexts texts = SplitSexagesimal(fieldValue(*decimalField()));
  setFieldText(*degreesField(), texts.degrees);
  setFieldText(*minutesField(), texts.minutes);
  setFieldText(*secondsField(), texts.seconds);
}

void SexagesimalDialog::convertFromSexagesimal() {
  const SexagesimalJoin join = JoinSexagesimal(
      fieldValue(*degreesField()), fieldValue(*minutesField()), fieldValue(*secondsField()));
  if (join.refused == SexagesimalRefusal::None) {
    setFieldText(*decimalField(), join.decimal);
    return;
  }
  ShowMessage(this, LoadResourceString(kStrNumberTooLarge), MessageIcon::Warning);
  (join.refused == SexagesimalRefusal::Seconds ? secondsField() : minutesField())->setFocus();
}

void SexagesimalDialog::clearAll() {
  for (const FieldLimit& f : kFieldLimits) SetEditText(*controlAs<QLineEdit>(f.edit), {});
  directionList()->setFocus();
}

void SexagesimalDialog::command(int id) {
  switch (id) {
    case kIdOk:
      if (directionList()->currentIndex() == kFromDecimal) {
        convertFromDecimal();
      } else {
        convertFromSexagesimal();
      }
      return;
    case kCmdClearAll:
      clearAll();
      return;
    default:
      FullScreenDialog::command(id);
  }
}

// The direction list takes the client's width less twice its left offset.
void SexagesimalDialog::clientResized() {
  SpinListBox* direction = directionList();
  direction->resize(std::max(client()->width() - 2 * templateRect(S::kDirection).left(), 0),
                    direction->height());
}

}  // namespace velmora
