#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/page_stack.h"
#include "platform/program_icon.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"
#include "shell/converter_screen.h"

namespace velmora {

MainFrame::MainFrame(AppSettings& settings, const LocaleSource& locale, const Folders& folders)
    : settings_(settings) {
  setWindowTitle(ToQString(LoadResourceString(kStrTitle)));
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

void MainFrame::activate() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void MainFrame::runConverter() {
  if (converterEnded_) return;
  {
    ConverterScreen screen(*context_);
    if (onConverterMade) onConverterMade(screen);
    screen.exec(*pages_);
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
