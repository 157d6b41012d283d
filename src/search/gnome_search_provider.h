#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace velmora {

class SearchService;

// org.gnome.Shell.SearchProvider2: the search terms, joined by blanks, are a query; each result
// is named by its text and described by the query. Activating one, or launching the search, opens
// the program on the query; the Shell copies a result's text itself (its clipboardText).
class GnomeSearchProvider : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public:
  explicit GnomeSearchProvider(SearchService& service);

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  SearchService& service_;
};

}  // namespace velmora
