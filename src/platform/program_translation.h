#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace velmora {

struct Folders;
class QtTextTranslator;

// The program's texts and Qt's own (the buttons of message boxes, the edit boxes' menu) in the
// user's language while it lives: the first of `languages` (QLocale::uiLanguages, so LANGUAGE
// and LANG choose as on any desktop) that has a velmora_LANG.qm among the data files. English
// ahead of it, or no file, leaves the English of the tables.
class ProgramTranslation {
 public:
  ProgramTranslation(const QStringList& languages, const Folders& folders);
  ~ProgramTranslation();
  ProgramTranslation(const ProgramTranslation&) = delete;
  ProgramTranslation& operator=(const ProgramTranslation&) = delete;

  // The file's language ("de", "pt_BR"); empty for English.
  const QString& language() const { return language_; }

 private:
  std::unique_ptr<QtTextTranslator> texts_;
  QTranslator qt_;
  QString language_;
};

}  // namespace velmora
