#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "platform/accessibility.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/program_icon.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/screen_scale.h"
#include "platform/window_fit.h"
#include "query/plain_query.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"
#include "shell/converter_screen.h"

namespace velmora {

namespace {

// 96-dpi pixels, more than the title bars of the usual window managers.
constexpr int kTitleBarRoom = 40;

}  // namespace

MainFrame::MainFrame(AppSettings& settings, const LocaleSource& locale, const Folders& folders)
    : settings_(settings) {
  setWindowTitle(ToQString(LoadResourceString(kStrTitle)));
  InstallAccessibility();
  // A plain widget is a "filler" to screen readers; the window is the program's frame.
  SetAccessibleRole(*this, QAccessible::Window);
  setWindowIcon(WindowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pages_ = new PageStack(this);
  layout->addWidget(pages_);
  context_ = std::make_unique<ScreenContext>(
      ScreenContext{settings_, locale, *pages_, folders, &LocalToday});
  settings_.Load();
  QTimer::singleShot(0, this, &MainFrame::runConverter);
}

MainFrame::~MainFrame() = default;

void MainFrame::showFirst() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    resize(kHandheldSize.width, kHandheldSize.height);
    show();
    return;
  }
  const QRect room = screen->availableGeometry();
  // The window manager's frame is known only once the native window exists, and on X11 only
  // once it is mapped: until then room for a title bar is kept.
  winId();
  QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) frame.setTop(ScaleY(kTitleBarRoom));
  const WindowSize size = FitWindowSize(
      kHandheldSize,
      {room.width() - frame.left() - frame.right(), room.height() - frame.top() - frame.bottom()});
  resize(size.width, size.height);
  const QSize whole(size.width + frame.left() + frame.right(),
                    size.height + frame.top() + frame.bottom());
  move(room.left() + std::max(room.width() - whole.width(), 0) / 2,
       room.top() + std::max(room.height() - whole.height(), 0) / 2);
  show();
}

void MainFrame::activate() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void MainFrame::showQuery(const PlainQuery& query) {
  if (!converter_) {
    if (!converterEnded_) startQuery_ = std::make_unique<PlainQuery>(query);
    return;
  }
  for (int page = pages_->depth() - 1; page > 0; --page) pages_->page(page)->done(kIdCancel);
  converter_->ShowQuery(query);
}

void MainFrame::runConverter() {
  if (converterEnded_) return;
  {
    ConverterScreen screen(*context_);
    if (onConverterMade) onConverterMade(screen);
    if (startQuery_) screen.ShowQuery(*std::exchange(startQuery_, nullptr));
    converter_ = &screen;
    screen.exec(*pages_);
    converter_ = nullptr;
  }
  converterEnded_ = true;
  QTimer::singleShot(0, this, &MainFrame::close);
}

void MainFrame::closeEvent(QCloseEvent* event) {
  if (!converterEnded_) {
    // The close request ends the running screens first; the converter's end closes again.
    event->ignore();
    if (pages_->depth() > 0) {
      pages_->cancelAll();
    } else {
      converterEnded_ = true;
      QTimer::singleShot(0, this, &MainFrame::close);
    }
    return;
  }
  settings_.Save();
  event->accept();
  emit finished();
}

}  // namespace velmora
