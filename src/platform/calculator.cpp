#include "platform/calculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <cstring>

#include "platform/qt_text.h"
#include "shell/registry.h"

namespace velmora {

namespace {

constexpr std::array kCalculators = {"gnome-calculator", "kcalc",         "galculator",
                                     "mate-calc",        "qalculate-gtk", "xcalc"};

QString ConfiguredCalculator(Registry* store) {
  if (!store) return {};
  RegistryKey key(*store);
  if (key.Open(kCurrentUserKey, u"Software\\VelmoraStd") != kRegSuccess) return {};
  std::array<std::byte, 1024> data{};
  std::size_t size = 0;
  RegType type{};
  if (store->QueryValue(key.handle(), u"Calculator", type, data, size) != kRegSuccess ||
      type != RegType::kString) {
    return {};
  }
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data.data(), text.size() * 2);
  text.resize(std::u16string_view(text).find(u'\0') == std::u16string_view::npos
                  ? text.size()
                  : std::u16string_view(text).find(u'\0'));
  return ToQString(text).trimmed();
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
