#include "search/gnome_search_provider.h"

#include "search/search_service.h"

namespace velmora {

GnomeSearchProvider::GnomeSearchProvider(SearchService& service)
    : QObject(&service), service_(service) {}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
  QStringList ids;
  for (const SearchResult& result : service_.answers().Results(terms.join(u' '))) {
    ids.append(result.id);
  }
  return ids;
}

// A narrower search is answered afresh: the earlier results say nothing about the new query.
QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
  return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
  QList<QVariantMap> metas;
  for (const QString& id : identifiers) {
    const std::optional<SearchResult> result = service_.answers().Result(id);
    if (!result) continue;
    metas.append({{QStringLiteral("id"), result->id},
                  {QStringLiteral("name"), result->text},
                  {QStringLiteral("description"), result->query},
                  {QStringLiteral("gicon"), QStringLiteral("velmora")},
                  {QStringLiteral("clipboardText"), result->text}});
  }
  return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
  if (const std::optional<SearchResult> result = service_.answers().Result(identifier)) {
    service_.OpenProgram(result->query);
  }
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
  service_.OpenProgram(terms.join(u' ').simplified());
}

}  // namespace velmora
