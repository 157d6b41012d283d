#pragma once

#include <QFont>
#include <functional>
#include <memory>
#include <optional>

#include "platform/full_screen_dialog.h"
#include "query/plain_query.h"
#include "settings/settings_selection.h"

class QLineEdit;

namespace velmora {

struct AppSettings;
struct ScreenContext;
class LocaleSource;
class SpinListBox;
class UnitCategory;

// Dialog 132, the main screen: a value in the "From:" box, its unit, the converted value in the
// read-only "To:" box and its unit, below a painted header naming the category. Its menu routes
// every feature of the program.
class ConverterScreen : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit ConverterScreen(ScreenContext& context);
  ~ConverterScreen() override;

  void Convert();
  // Replaces the unit category object and refills the lists; both boxes are emptied.
  void SetCategory(int category);
  void SwapUnits();
  void ChooseCategory();
  void CopyToValue();
  void Paste();
  void StartCalculator();
  // Find Unit: the unit found goes into the unit list that had the focus (else "From:"), in its
  // category, and converts; the value typed stays.
  void FindUnit();
  // All Units: the "From:" value in every unit of the category.
  void ShowAllUnits();
  // A query's category, units and value, converted (a search result opened); one shown before
  // the screen starts is shown as it starts.
  void ShowQuery(const PlainQuery& query);

  const UnitCategory* category() const { return category_.get(); }
  QLineEdit* fromEdit() const;
  QLineEdit* toEdit() const;
  SpinListBox* fromList() const;
  SpinListBox* toList() const;
  QWidget* categoryTab() const { return tab_; }

  // Called once, after the first paint (the start-up probe).
  std::function<void()> onFirstPaint;

 protected:
  void initDialog() override;
  void command(int id) override;
  void message(int id) override;
  void initMenuPopup(QMenu& popup) override;
  std::span<const MenuItem> pageMenuItems(int popup) const override;
  void clientResized() override;
  void paintClient(QPainter& painter) override;
  void deactivated() override;

 private:
  void applyLayout();
  // The screen-reader stand-in of the painted category tab follows the category.
  void placeTab();
  void openFeature(int command);
  double fromValue() const;

  ScreenContext& context_;
  AppSettings& settings_;
  SettingsSelection selection_;
  const LocaleSource& locale_;
  std::unique_ptr<UnitCategory> category_;
  QFont labelFont_;
  QWidget* tab_ = nullptr;
  bool painted_ = false;
  bool started_ = false;
  std::optional<PlainQuery> startQuery_;
};

}  // namespace velmora
