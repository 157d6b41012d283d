#include "search/krunner_runner.h"

#include <QDBusMetaType>

#include "resources/frame_numbers.h"
#include "resources/string_table.h"
#include "search/search_service.h"

namespace velmora {

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
  argument.beginStructure();
  argument << match.id << match.text << match.iconName << match.type << match.relevance
           << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
      match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

void RegisterKRunnerTypes() {
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<RemoteMatches>();
  qDBusRegisterMetaType<RemoteAction>();
  qDBusRegisterMetaType<RemoteActions>();
}

KRunnerRunner::KRunnerRunner(SearchService& service) : QObject(&service), service_(service) {}

RemoteActions KRunnerRunner::Actions() {
  return {};
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
  RemoteMatches matches;
  const QList<SearchResult> results = service_.answers().Results(query);
  const QString category = QString::fromStdU16String(std::u16string(LoadResourceString(kStrTitle)));
  // Every unit at once: in list order, each a little less relevant than the one before.
  const bool one = results.size() == 1;
  for (qsizetype i = 0; i < results.size(); ++i) {
    const SearchResult& result = results[i];
    matches.append({result.id,
                    result.text,
                    QStringLiteral("velmora"),
                    one ? kExactMatch : kPossibleMatch,
                    one ? 1.0 : 0.9 - 0.001 * double(i),
                    {{QStringLiteral("subtext"), result.query},
                     {QStringLiteral("category"), category},
                     {QStringLiteral("actions"), QStringList()}}});
  }
  return matches;
}

void KRunnerRunner::Run(const QString& matchId, const QString&) {
  if (const std::optional<SearchResult> result = service_.answers().Result(matchId)) {
    service_.Copy(result->text);
  }
}

}  // namespace velmora
