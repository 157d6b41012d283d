#pragma once

#include <QWidget>
#include <functional>
#include <memory>

namespace velmora {

struct AppSettings;
struct PlainQuery;
struct Folders;
struct ScreenContext;
class LocaleSource;
class PageStack;
class ConverterScreen;

// The main window: loads the settings when made, runs the converter screen over itself for the
// whole visible run, saves the settings at the close request and then reports finished().
class MainFrame : public QWidget {
  Q_OBJECT

 public:
  // Screens read their data and documents from `folders`.
  MainFrame(AppSettings& settings, const LocaleSource& locale, const Folders& folders);
  ~MainFrame() override;

  PageStack& pages() const { return *pages_; }
  // Shows the window for the first time: at the handheld's size where the screen has the room,
  // else smaller with the same aspect, frame and all on the screen's free area.
  void showFirst();
  // Runs with the converter screen once it is made, before it starts (the start-up probe).
  std::function<void(ConverterScreen&)> onConverterMade;
  // Brings the window to the front (a second start of the program asks for this).
  void activate();
  // Shows a query on the converter, ending the screens above it: at its start when it has not
  // started yet.
  void showQuery(const PlainQuery& query);

 signals:
  void finished();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void runConverter();

  AppSettings& settings_;
  PageStack* pages_;
  std::unique_ptr<ScreenContext> context_;
  bool converterEnded_ = false;
  ConverterScreen* converter_ = nullptr;
  std::unique_ptr<PlainQuery> startQuery_;
};

}  // namespace velmora
