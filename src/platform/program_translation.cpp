#include "platform/program_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "datafile/folders.h"
#include "engine/utf8.h"
#include "platform/qt_text.h"
#include "resources/text_translation.h"

namespace velmora {

// The core's texts through a Qt translator. Each text is looked up once and kept, so the views
// handed out stay valid as long as the translator lives.
class QtTextTranslator final : public TextTranslator {
 public:
  bool load(const std::filesystem::path& file) {
    return translator_.load(QString::fromStdString(file.string()));
  }

  std::u16string_view Translate(TextGroup group, std::u16string_view english,
                                std::string_view place) const override {
    const std::string context(TextGroupName(group));
    const std::string source = ToUtf8(english);
    const std::string disambiguation(place);
    auto [entry, added] = cache_.try_emplace(context + '\n' + disambiguation + '\n' + source);
    if (added) {
      entry->second = ToU16(translator_.translate(
          context.c_str(), source.c_str(), place.empty() ? nullptr : disambiguation.c_str()));
    }
    return entry->second;
  }

 private:
  QTranslator translator_;
  mutable std::unordered_map<std::string, std::u16string> cache_;
};

namespace {

bool IsEnglish(const QString& language) {
  return language == u"en" || language.startsWith(u"en-") || language.startsWith(u"en_");
}

}  // namespace

ProgramTranslation::ProgramTranslation(const QStringList& languages, const Folders& folders)
    : texts_(std::make_unique<QtTextTranslator>()) {
  for (const QString& tag : languages) {
    if (IsEnglish(tag)) break;
    // "de-DE", then "de".
    QString name = QString(tag).replace(u'-', u'_');
    while (!name.isEmpty() && language_.isEmpty()) {
      const std::filesystem::path file = folders.DataFile("velmora_" + name.toStdString() + ".qm");
      if (std::filesystem::is_regular_file(file) && texts_->load(file)) language_ = name;
      const qsizetype cut = name.lastIndexOf(u'_');
      name.truncate(cut < 0 ? 0 : cut);
    }
    if (!language_.isEmpty()) break;
  }
  if (language_.isEmpty()) return;
  InstallTextTranslator(texts_.get());
  if (qt_.load(QStringLiteral("qtbase_") + language_,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

ProgramTranslation::~ProgramTranslation() {
  if (language_.isEmpty()) return;
  QCoreApplication::removeTranslator(&qt_);
  InstallTextTranslator(nullptr);
}

}  // namespace velmora
