#include "platform/desktop_calculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <array>

#include "platform/qt_text.h"
#include "settings/string_setting.h"

namespace velmora {

namespace {

constexpr std::array kCalculators = {"gnome-calculator", "kcalc",         "galculator",
                                     "mate-calc",        "qalculate-gtk", "xcalc"};

QString ConfiguredCalculator(Registry* store) {
  return ToQString(ReadStringSetting(store, u"Calculator")).trimmed();
}

}  // namespace

QString FindCalculator(Registry* store) {
  const QString configured = ConfiguredCalculator(store);
  if (!configured.isEmpty()) {
    const QString found = QStandardPaths::findExecutable(configured);
    if (!found.isEmpty()) return found;
  }
  for (const char* name : kCalculators) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!found.isEmpty()) return found;
  }
  return {};
}

bool StartSystemCalculator(Registry* store) {
  const QString program = FindCalculator(store);
  return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace velmora
