#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace velmora::testing {

// The source tree, two folders above this folder's fixtures.
inline std::filesystem::path SourceTree() {
  return (std::filesystem::path(VELMORA_FIXTURES) / "../../..").lexically_normal();
}

// One shipped translations/velmora_LANG.ts as Qt Linguist keeps it: for each text, by its
// context (the group: "Strings", "Dialogs", ...) and its English, whether it is translated
// (finished and not empty); a text the file lacks is absent. Texts told apart only by their
// dialog share one entry, the last one's.
struct TranslationFile {
  std::filesystem::path path;
  std::map<std::pair<QString, QString>, bool> translated;
};

inline TranslationFile ReadTranslationFile(const std::filesystem::path& path) {
  TranslationFile file{path, {}};
  QFile ts(QString::fromStdString(path.string()));
  if (!ts.open(QIODevice::ReadOnly)) return file;
  QXmlStreamReader xml(&ts);
  QString context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      file.translated[{context, source}] = finished && !xml.readElementText().isEmpty();
    }
  }
  return file;
}

// Every translations/velmora_*.ts of the source tree, by name.
inline std::vector<TranslationFile> ShippedTranslations() {
  std::vector<TranslationFile> files;
  for (const auto& entry : std::filesystem::directory_iterator(SourceTree() / "translations")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("velmora_") && name.ends_with(".ts")) {
      files.push_back(ReadTranslationFile(entry.path()));
    }
  }
  std::sort(files.begin(), files.end(),
            [](const TranslationFile& a, const TranslationFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace velmora::testing
