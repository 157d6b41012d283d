#include "numbertools/ui/number_base_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <array>

#include "numbertools/number_base.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/select_on_focus.h"
#include "platform/soft_key_bar.h"
#include "platform/typing_limit.h"
#include "platform/wrapping_edit.h"
#include "resources/numbertools_resources.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"

namespace velmora {

namespace {

using B = NumberBaseDlg;

struct BaseField {
  int edit;
  int label;
  int typingLimit;
  bool numeric;  // the hexadecimal field needs letters
  int copyCommand;
};

// In the order of kNumberBases.
constexpr std::array<BaseField, NumberBaseDialog::kFieldCount> kFields = {{
    {B::kDecimal, B::kDecimalLabel, 20, true, NumberBaseCmd::kCopyDecimal},
    {B::kHexadecimal, B::kHexadecimalLabel, 16, false, NumberBaseCmd::kCopyHexadecimal},
    {B::kOctal, B::kOctalLabel, 22, true, NumberBaseCmd::kCopyOctal},
    {B::kBinary, B::kBinaryLabel, 64, true, NumberBaseCmd::kCopyBinary},
}};

const QColor kFocusedLabelColour(128, 128, 192);

const BaseField& FieldAt(int index) {
  return kFields.at(static_cast<std::size_t>(index));
}

}  // namespace

NumberBaseDialog::NumberBaseDialog(ScreenContext& context)
    : FullScreenDialog(B::kId), context_(context) {
  QWidget* line = control(B::kBinary);
  auto* binary = new WrappingEdit(client());
  binary->setGeometry(line->geometry());
  binary->setMinimumHeight(line->height());
  setControl(B::kBinary, binary);
  delete line;
}

// The fields still give up the focus while the base class destroys them.
NumberBaseDialog::~NumberBaseDialog() {
  disconnect(focusWatch_);
}

QWidget* NumberBaseDialog::field(int index) const {
  return control(FieldAt(index).edit);
}

QString NumberBaseDialog::fieldText(int index) const {
  if (auto* wrapping = qobject_cast<WrappingEdit*>(field(index))) return wrapping->text();
  return qobject_cast<QLineEdit*>(field(index))->text();
}

void NumberBaseDialog::setFieldText(int index, const QString& text) {
  if (auto* wrapping = qobject_cast<WrappingEdit*>(field(index))) {
    wrapping->setPlainText(text);
  } else {
    SetEditText(*qobject_cast<QLineEdit*>(field(index)), text);
  }
}

QLabel* NumberBaseDialog::label(int index) const {
  return controlAs<QLabel>(FieldAt(index).label);
}

void NumberBaseDialog::initDialog() {
  createMenuBar(B::kMenuBar);
  for (int i = 0; i < kFieldCount; ++i) {
    const BaseField& f = FieldAt(i);
    if (f.numeric) field(i)->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (auto* line = qobject_cast<QLineEdit*>(field(i))) {
      SetTypingLimit(*line, f.typingLimit);
      SelectAllOnFocus(*line);
    } else {
      qobject_cast<WrappingEdit*>(field(i))->setTypingLimit(f.typingLimit);
    }
  }
  clientResized();
  bold_ = dialogFont();
  bold_.setBold(true);
  for (int i = 0; i < kFieldCount; ++i) label(i)->setFont(bold_);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { focusChanged(now); });
  field(0)->setFocus();
  redrawLabels();
  FullScreenDialog::initDialog();
}

void NumberBaseDialog::convert() {
  const std::optional<std::uint64_t> value =
      ReadBaseText(ToU16(fieldText(source_)), kNumberBases.at(static_cast<std::size_t>(source_)),
                   context_.settings.GroupDigits, context_.locale);
  if (!value) {
    ShowMessage(this, LoadResourceString(kStrNumberTooLarge), MessageIcon::Error);
  } else {
    for (int i = 0; i < kFieldCount; ++i) {
      setFieldText(i, ToQString(WriteBaseText(*value, kNumberBases.at(static_cast<std::size_t>(i)),
                                              context_.settings.GroupDigits, context_.locale)));
    }
  }
  field(source_)->setFocus();
}

void NumberBaseDialog::focusChanged(QWidget* now) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (now == field(i)) {
      source_ = i;
      redrawLabels();
    }
  }
}

void NumberBaseDialog::redrawLabels() {
  const QColor text = QApplication::palette().color(QPalette::WindowText);
  for (int i = 0; i < kFieldCount; ++i) {
    QPalette palette = label(i)->palette();
    palette.setColor(QPalette::WindowText, i == source_ ? kFocusedLabelColour : text);
    label(i)->setPalette(palette);
  }
}

void NumberBaseDialog::copyField(int index) {
  CopyTextToClipboard(ToU16(fieldText(index)));
}

void NumberBaseDialog::command(int id) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (id == FieldAt(i).copyCommand) {
      copyField(i);
      return;
    }
  }
  switch (id) {
    case kIdOk:
      convert();
      return;
    case NumberBaseCmd::kPaste:
      // Both kinds of field have a paste slot.
      QMetaObject::invokeMethod(field(source_), "paste");
      return;
    default:
      FullScreenDialog::command(id);
  }
}

void NumberBaseDialog::initMenuPopup(QMenu& popup) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (QAction* copy = FindMenuAction(popup, FieldAt(i).copyCommand))
      copy->setEnabled(!fieldText(i).isEmpty());
  }
  if (QAction* paste = FindMenuAction(popup, NumberBaseCmd::kPaste))
    paste->setEnabled(ClipboardHasText());
}

// Every field takes the client's width less twice the decimal field's left offset and a scroll
// bar.
void NumberBaseDialog::clientResized() {
  const int width = std::max(client()->width() - 2 * templateRect(B::kDecimal).left() -
                                 style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                             0);
  for (int i = 0; i < kFieldCount; ++i) field(i)->resize(width, field(i)->height());
}

}  // namespace velmora
