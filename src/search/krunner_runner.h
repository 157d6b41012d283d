#pragma once

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace velmora {

class SearchService;

// The structures of org.kde.krunner1.
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;  // KRunner's match type, or category relevance: 100 exact, 30 possible
  double relevance = 0;
  QVariantMap properties;
};
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};
using RemoteMatches = QList<RemoteMatch>;
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// Makes the structures known to Qt D-Bus; once, before the runner is exported.
void RegisterKRunnerTypes();

// org.kde.krunner1: a query's results as matches, a result with one target as an exact match;
// running a match copies its text. The runner has no actions of its own.
class KRunnerRunner : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  static constexpr int kExactMatch = 100;
  static constexpr int kPossibleMatch = 30;

  explicit KRunnerRunner(SearchService& service);

 public slots:
  RemoteActions Actions();
  RemoteMatches Match(const QString& query);
  void Run(const QString& matchId, const QString& actionId);

 private:
  SearchService& service_;
};

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::RemoteMatch)
Q_DECLARE_METATYPE(velmora::RemoteAction)
