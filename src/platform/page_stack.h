#pragma once

#include <QStackedWidget>
#include <functional>

namespace velmora {

class FullScreenDialog;

// A control that handles Enter itself sets this property to true: while it has the focus the
// page stack passes Enter on to it instead of sending IDOK to the page.
inline constexpr char kWantsEnterProperty[] = "velmoraWantsEnter";
// A page that sets this property to true stays on the Back key: the first screen, whose end is
// the program's, so that a stray Back does not lose the window.
inline constexpr char kKeepsBackProperty[] = "velmoraKeepsBack";

// The main window's client area: the running pages, the newest on top, each filling it. It also
// routes the frame's keys to its top page; Ctrl+Q ends every page, as the close request does.
class PageStack : public QStackedWidget {
  Q_OBJECT

 public:
  // The converter screen and at most three dialogs above it.
  static constexpr int kMaxPages = 4;

  explicit PageStack(QWidget* parent = nullptr);
  ~PageStack() override;

  int depth() const { return static_cast<int>(pages_.size()); }
  FullScreenDialog* top() const { return pages_.empty() ? nullptr : pages_.back(); }
  FullScreenDialog* page(int index) const { return pages_.value(index, nullptr); }

  // Ends every running page with IDCANCEL (the close request).
  void cancelAll();

  // Runs (queued) each time a page has been initialised and shown; tests script nested dialogs
  // with it. Empty to remove.
  using PageHook = std::function<void(FullScreenDialog&)>;
  void setPageStartedHook(PageHook hook) { pageStarted_ = std::move(hook); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FullScreenDialog;
  bool push(FullScreenDialog& page);
  void pop(FullScreenDialog& page);
  void started(FullScreenDialog& page);
  bool handleKey(FullScreenDialog& page, QWidget& receiver, QEvent* event);

  QList<FullScreenDialog*> pages_;
  PageHook pageStarted_;
};

}  // namespace velmora
