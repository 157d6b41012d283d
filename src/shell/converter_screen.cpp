#include "shell/converter_screen.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/all_units.h"
#include "engine/number_text.h"
#include "engine/unit_category.h"
#include "engine/unit_tables.h"
#include "engine/unit_words.h"
#include "platform/accessibility.h"
#include "platform/clipboard.h"
#include "platform/desktop_calculator.h"
#include "platform/gradient_fill.h"
#include "platform/page_stack.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "platform/select_on_focus.h"
#include "platform/soft_key_bar.h"
#include "platform/spin_list_box.h"
#include "platform/surface_colours.h"
#include "platform/translating_list_sink.h"
#include "resources/shell_resources.h"

#include "platform/screen_context.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"
#include "shell/all_units_page.h"
#include "shell/category_picker.h"
#include "shell/features.h"
#include "shell/find_unit_page.h"

namespace velmora {

namespace {

constexpr int kMaxValueLength = 32;
constexpr int kReadLength = 63;

const QColor kHeaderLeft(154, 170, 245);
const QColor kHeaderRight(222, 224, 253);

// The commands the screen answers itself; every other command of its menu opens a feature.
constexpr std::array<int, 8> kOwnCommands = {ConverterCmd::kUnit,        ConverterCmd::kSwapUnit,
                                             ConverterCmd::kCopyToValue, ConverterCmd::kPaste,
                                             ConverterCmd::kCalculator,  kCmdSoftKeyMenu,
                                             ConverterCmd::kFindUnit,    ConverterCmd::kAllUnits};

bool IsOwnCommand(int command) {
  return std::find(kOwnCommands.begin(), kOwnCommands.end(), command) != kOwnCommands.end();
}

// A feature command without a screen is shown disabled.
void EnableFeatures(const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (QMenu* sub = action->menu()) {
      EnableFeatures(*sub);
    } else if (!action->isSeparator()) {
      const int command = action->data().toInt();
      if (!IsOwnCommand(command)) action->setEnabled(FindFeature(command) != nullptr);
    }
  }
}

// The tab of the header: its outline from the left edge to the right one, P2 to P4 the tab itself.
std::array<QPoint, 6> TabOutline(const QRect& area, const QFontMetrics& metrics,
                                 const QString& name) {
  const int cx = metrics.horizontalAdvance(name);
  const int h = metrics.height() + 2 * ScaleY(4);
  const QPoint p0(area.left(), area.top() + ScaleY(2) + h);
  const QPoint p1(p0.x() + ScaleX(10), p0.y());
  const QPoint p2(p1.x() + ScaleX(10), p1.y() - h);
  const QPoint p3(p2.x() + cx + 2 * ScaleX(4), p2.y());
  const QPoint p4(p3.x(), p2.y() + h);
  const QPoint p5(area.right(), p4.y());
  return {p0, p1, p2, p3, p4, p5};
}

}  // namespace

ConverterScreen::ConverterScreen(ScreenContext& context)
    : FullScreenDialog(ConverterDlg::kId),
      context_(context),
      settings_(context.settings),
      selection_(context.settings),
      locale_(context.locale),
      tab_(new QWidget(client())) {
  // The painted tab, for screen readers: it tells the category the screen converts in.
  tab_->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetAccessibleRole(*tab_, QAccessible::PageTab);
  setProperty(kKeepsBackProperty, true);
}

ConverterScreen::~ConverterScreen() = default;

QLineEdit* ConverterScreen::fromEdit() const {
  return controlAs<QLineEdit>(ConverterDlg::kFromEdit);
}
QLineEdit* ConverterScreen::toEdit() const {
  return controlAs<QLineEdit>(ConverterDlg::kToEdit);
}
SpinListBox* ConverterScreen::fromList() const {
  return controlAs<SpinListBox>(ConverterDlg::kFromList);
}
SpinListBox* ConverterScreen::toList() const {
  return controlAs<SpinListBox>(ConverterDlg::kToList);
}

void ConverterScreen::initDialog() {
  createMenuBar(ConverterDlg::kMenuBar);
  if (QMenu* menu = menuBar()->subMenu(kCmdSoftKeyMenu)) EnableFeatures(*menu);
  labelFont_ = CreatePointFont(u"Nina", 90, true);
  fromEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  fromEdit()->setMaxLength(kMaxValueLength);
  toEdit()->setReadOnly(true);
  for (QLineEdit* edit : {fromEdit(), toEdit()}) SelectAllOnFocus(*edit);
  applyLayout();
  AttachSpinner(*this, ConverterDlg::kFromList);
  AttachSpinner(*this, ConverterDlg::kToList);
  for (SpinListBox* list : {fromList(), toList()}) {
    connect(list, &SpinListBox::selectionChanged, this, [this] { postMessage(kMsgConvert); });
  }
  // "To:" follows the value as it is typed, pasted or cleared; a box emptied shows no result.
  connect(fromEdit(), &QLineEdit::textChanged, this, [this](const QString& value) {
    if (value.isEmpty()) {
      toEdit()->clear();
    } else {
      Convert();
    }
  });
  for (const auto& [keys, id] : {std::pair{Qt::CTRL | Qt::Key_F, ConverterCmd::kFindUnit},
                                 std::pair{Qt::CTRL | Qt::Key_L, ConverterCmd::kAllUnits}}) {
    connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this,
            [this, id] { postCommand(id); });
  }
  const int category = CategoryName(settings_.Category).empty() ? 0 : settings_.Category;
  settings_.Category = static_cast<std::uint16_t>(category);
  SetCategory(category);
  fromEdit()->setFocus();
  started_ = true;
  if (startQuery_) ShowQuery(*std::exchange(startQuery_, std::nullopt));
  FullScreenDialog::initDialog();
}

void ConverterScreen::applyLayout() {
  const int w = client()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QRect units = dialogUnitsToPixels(QRect(25, 0, 103, 12));
  const int x0 = units.left();
  const int hb = units.height();
  control(ConverterDlg::kFromLabel)->setGeometry(templateRect(ConverterDlg::kFromLabel));
  if (client()->width() > client()->height()) {
    QRect r = templateRect(ConverterDlg::kFromLabel).translated(0, -ScaleY(2));
    fromEdit()->setGeometry(x0, r.top(), w - x0, hb);
    r.translate(0, hb);
    fromList()->setGeometry(x0, r.top(), w - x0, hb);
    control(ConverterDlg::kToLabel)
        ->setGeometry(r.left(), r.top() + r.height() + ScaleY(20), r.width(), r.height());
    r = control(ConverterDlg::kToLabel)->geometry().translated(0, -ScaleY(2));
    toEdit()->setGeometry(x0, r.top(), w - x0, hb);
    r.translate(0, hb);
    toList()->setGeometry(x0, r.top(), w - x0, hb);
  } else {
    control(ConverterDlg::kToLabel)->setGeometry(templateRect(ConverterDlg::kToLabel));
    const int width = w - 2 * templateRect(ConverterDlg::kFromEdit).left();
    for (int id : {ConverterDlg::kFromEdit, ConverterDlg::kFromList, ConverterDlg::kToEdit,
                   ConverterDlg::kToList}) {
      QRect r = templateRect(id);
      r.setWidth(width);
      control(id)->setGeometry(r);
    }
  }
  placeTab();
  client()->update();
}

void ConverterScreen::placeTab() {
  const QString name = ToQString(CategoryName(settings_.Category));
  const std::array<QPoint, 6> outline =
      TabOutline(client()->rect(), QFontMetrics(client()->font()), name);
  tab_->setGeometry(QRect(outline[2], outline[4]));
  tab_->setAccessibleName(name);
}

void ConverterScreen::clientResized() {
  applyLayout();
}

void ConverterScreen::SetCategory(int category) {
  category_.reset();
  category_ = CreateUnitCategory(category, selection_);
  placeTab();
  if (!category_) return;
  fromEdit()->clear();
  toEdit()->clear();
  TranslatingListSink from(*fromList(), TextGroup::Units);
  TranslatingListSink to(*toList(), TextGroup::Units);
  category_->FillFromList(from);
  category_->FillToList(to);
  // A symbol is read letter by letter ("F", "mps"): screen readers also get its name.
  QStringList spoken;
  for (int unit = 0; unit < fromList()->count(); ++unit) {
    spoken << ToQString(SpokenUnitName(category, unit));
  }
  fromList()->setDescriptions(spoken);
  toList()->setDescriptions(spoken);
}

double ConverterScreen::fromValue() const {
  return ParseNumberText(ToU16(fromEdit()->text().left(kReadLength)), locale_);
}

void ConverterScreen::Convert() {
  if (!category_) return;
  const double result =
      category_->Convert(fromValue(), fromList()->currentIndex(), toList()->currentIndex());
  toEdit()->setText(
      ToQString(FormatResultText(result, settings_.DeciSize, settings_.GroupDigits, locale_)));
  toEdit()->setCursorPosition(0);
}

void ConverterScreen::SwapUnits() {
  const int from = fromList()->currentIndex();
  const int to = toList()->currentIndex();
  fromList()->SetCurSel(to);
  toList()->SetCurSel(from);
  Convert();
  fromEdit()->setFocus();
}

void ConverterScreen::ChooseCategory() {
  CategoryPicker picker(settings_.Category);
  if (picker.execOver(*this) < 0) return;
  const int chosen = picker.chosenCategory();
  if (chosen < 0) return;
  settings_.Category = static_cast<std::uint16_t>(chosen);
  SetCategory(chosen);
  client()->update(0, 0, client()->width(), ScaleY(30));
  fromEdit()->setFocus();
}

void ConverterScreen::FindUnit() {
  SpinListBox* list = focusWidget() == toList() ? toList() : fromList();
  FindUnitPage page;
  if (page.execOver(*this) != kIdOk) return;
  const int chosen = page.chosenCategory();
  if (chosen != settings_.Category || !category_) {
    const QString value = fromEdit()->text();
    settings_.Category = static_cast<std::uint16_t>(chosen);
    SetCategory(chosen);
    fromEdit()->setText(value);
    client()->update(0, 0, client()->width(), ScaleY(30));
  }
  list->SetCurSel(page.chosenUnit());
  Convert();
}

void ConverterScreen::ShowAllUnits() {
  if (!category_) return;
  const int from = fromList()->currentIndex();
  AllUnitsPage page(AllUnitsRows(category_->Number(), fromValue(), from, settings_.DeciSize,
                                 settings_.GroupDigits, locale_, ResultForm::kNoFalseZero),
                    from);
  page.execOver(*this);
}

void ConverterScreen::ShowQuery(const PlainQuery& query) {
  if (!started_) {
    startQuery_ = query;
    return;
  }
  if (query.IsCurrency() || CategoryName(query.category).empty()) return;
  settings_.Category = static_cast<std::uint16_t>(query.category);
  SetCategory(query.category);
  if (!category_) return;
  fromList()->SetCurSel(query.from);
  if (query.to >= 0) toList()->SetCurSel(query.to);
  fromEdit()->setText(QString::fromStdU16String(query.valueText));
  client()->update(0, 0, client()->width(), ScaleY(30));
  fromEdit()->setFocus();
}

void ConverterScreen::CopyToValue() {
  if (!toEdit()->text().isEmpty()) CopyTextToClipboard(ToU16(toEdit()->text()));
}

void ConverterScreen::Paste() {
  fromEdit()->paste();
}

void ConverterScreen::StartCalculator() {
  StartSystemCalculator(settings_.store);
}

void ConverterScreen::openFeature(int command) {
  const FeatureEntry* feature = FindFeature(command);
  if (!feature) return;
  std::unique_ptr<FullScreenDialog> dialog = feature->make(context_);
  if (!dialog) return;
  dialog->execOver(*this);
  // A result shown takes the options the feature may have changed.
  if (!toEdit()->text().isEmpty()) Convert();
}

void ConverterScreen::command(int id) {
  switch (id) {
    case kIdOk:
      Convert();
      return;
    case ConverterCmd::kUnit:
      ChooseCategory();
      return;
    case ConverterCmd::kSwapUnit:
      SwapUnits();
      return;
    case ConverterCmd::kCopyToValue:
      CopyToValue();
      return;
    case kCmdPaste:
      Paste();
      return;
    case ConverterCmd::kCalculator:
      StartCalculator();
      return;
    case ConverterCmd::kFindUnit:
      FindUnit();
      return;
    case ConverterCmd::kAllUnits:
      ShowAllUnits();
      return;
    default:
      if (FindFeature(id)) {
        openFeature(id);
        return;
      }
      FullScreenDialog::command(id);
  }
}

void ConverterScreen::message(int id) {
  if (id == kMsgConvert) Convert();
}

std::span<const MenuItem> ConverterScreen::pageMenuItems(int popup) const {
  return popup == ConverterCmd::kCalculations ? CalculationItems() : std::span<const MenuItem>();
}

void ConverterScreen::initMenuPopup(QMenu&) {
  QMenu* menu = menuBar()->subMenu(kCmdSoftKeyMenu);
  if (!menu) return;
  QAction* edit = menu->actions().value(ConverterCmd::kEditPosition);
  if (!edit || !edit->menu()) return;
  if (QAction* copy = FindMenuAction(*edit->menu(), ConverterCmd::kCopyToValue)) {
    copy->setEnabled(!toEdit()->text().isEmpty());
  }
  if (QAction* paste = FindMenuAction(*edit->menu(), kCmdPaste)) {
    paste->setEnabled(ClipboardHasText());
  }
}

void ConverterScreen::paintClient(QPainter& painter) {
  const QRect area = client()->rect();
  FillGradient(painter, area, kHeaderLeft, kHeaderRight, GradientDirection::Horizontal);
  // The header stays light in a dark palette, so its texts take a colour that reads on it.
  const QColor ink =
      TextColourForGradient(kHeaderLeft, kHeaderRight, palette().color(QPalette::WindowText));

  const QString name =
      ToQString(TranslatedText(TextGroup::Categories, CategoryName(settings_.Category)));
  painter.setFont(client()->font());
  const std::array<QPoint, 6> outline = TabOutline(area, QFontMetrics(painter.font()), name);
  painter.setPen(Qt::white);
  painter.drawPolyline(outline.data(), static_cast<int>(outline.size()));
  painter.setPen(ink);
  painter.drawText(QRect(outline[2], outline[4]), Qt::AlignCenter | Qt::TextSingleLine, name);
  painter.setPen(Qt::black);
  painter.drawLine(outline[3], outline[4]);

  painter.setFont(labelFont_);
  painter.setPen(ink);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
  painter.drawText(control(ConverterDlg::kFromLabel)->geometry(), flags,
                   ToQString(LoadResourceString(kStrFrom)));
  painter.drawText(control(ConverterDlg::kToLabel)->geometry(), flags,
                   ToQString(LoadResourceString(kStrTo)));

  if (!painted_) {
    painted_ = true;
    if (onFirstPaint) QTimer::singleShot(0, this, [this] { onFirstPaint(); });
  }
}

void ConverterScreen::deactivated() {
  settings_.Save();
}

}  // namespace velmora
