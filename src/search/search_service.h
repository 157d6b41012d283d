#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <chrono>

#include "search/search_answers.h"

namespace velmora {

class DesktopClipboard;
class ProgramLauncher;

// Where the desktop's search finds the provider on the session bus.
inline constexpr char kSearchServiceName[] = "example.velmora.Standard.SearchProvider";
inline constexpr char kGnomeSearchPath[] = "/example/velmora/Standard/SearchProvider";
inline constexpr char kKRunnerPath[] = "/runner";

// velmora-search-provider: the GNOME Shell search provider and the KRunner runner on one bus
// name. D-Bus starts it on the first call; it ends after `idle` without a call, and when the bus
// goes away.
class SearchService : public QObject {
  Q_OBJECT

 public:
  SearchService(QDBusConnection bus, Folders folders, std::chrono::milliseconds idle);

  // Exports both interfaces and takes the bus name; false when that fails (the name is taken).
  bool Start();

  // Every call goes through here, which keeps the provider running a while longer.
  SearchAnswers& answers();
  // Puts a result on the desktop's clipboard.
  void Copy(const QString& text);
  // Starts Velmora Standard on `query`; it is one window only: a running one shows the query and
  // comes to the front.
  void OpenProgram(const QString& query);

 signals:
  void idle();

 private:
  QDBusConnection bus_;
  SearchAnswers answers_;
  DesktopClipboard* clipboard_;
  ProgramLauncher* launcher_;
  QTimer idleTimer_;
};

}  // namespace velmora
