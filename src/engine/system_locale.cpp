#include "engine/system_locale.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

#include "engine/utf8.h"

namespace velmora {

namespace {

// The locale's money decimals are used when they look like a count of digits.
constexpr int kMaxDecimals = 9;
constexpr int kDefaultDecimals = 2;

// Only what the number items need: loading every category costs far more.
constexpr int kCategories = LC_NUMERIC_MASK | LC_MONETARY_MASK | LC_CTYPE_MASK;

class LocaleHandle {
 public:
  LocaleHandle() : handle_(newlocale(kCategories, "", nullptr)) {
    if (handle_ == nullptr) handle_ = newlocale(kCategories, "C", nullptr);
  }
  ~LocaleHandle() {
    if (handle_ != nullptr) freelocale(handle_);
  }
  LocaleHandle(const LocaleHandle&) = delete;
  LocaleHandle& operator=(const LocaleHandle&) = delete;

  locale_t get() const { return handle_; }

 private:
  locale_t handle_;
};

// Decodes a locale item in the locale's own multibyte encoding; an undecodable item is empty.
std::u16string DecodeItem(const char* text, locale_t locale) {
  std::u16string out;
  if (text == nullptr) return out;
  const locale_t previous = uselocale(locale);
  std::mbstate_t state{};
  std::size_t left = std::strlen(text);
  while (left > 0) {
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, text, left, &state);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2) || used == 0 ||
        static_cast<char32_t>(wide) > 0x10FFFF || (wide >= 0xD800 && wide <= 0xDFFF)) {
      out.clear();
      break;
    }
    AppendUtf16(out, static_cast<char32_t>(wide));
    text += used;
    left -= used;
  }
  uselocale(previous);
  return out;
}

// Numeric items are single bytes; CHAR_MAX or a negative byte means "not set".
int ByteItem(const char* text) {
  if (text == nullptr) return -1;
  const int value = static_cast<signed char>(text[0]);
  return value == CHAR_MAX ? -1 : value;
}

// The environment variables that choose the locale of the number items.
constexpr std::array<std::string_view, 5> kChoosers = {"LC_ALL", "LC_NUMERIC", "LC_MONETARY",
                                                       "LC_CTYPE", "LANG"};
using LocaleChoice = std::array<std::string, kChoosers.size()>;

// The value of an environment entry "name=value", or null for an entry of another name. Read
// byte by byte, so no entry is read past its end.
const char* ValueOf(const char* entry, std::string_view name) {
  for (const char c : name) {
    if (*entry++ != c) return nullptr;
  }
  return *entry == '=' ? entry + 1 : nullptr;
}

// Whether `text` still holds `value`, compared without measuring `value` first.
bool Holds(const std::string& text, const char* value) {
  for (const char c : text) {
    if (*value++ != c) return false;
  }
  return *value == '\0';
}

// Brings `choice` up to date with the environment; true when anything changed. Called for every
// text, so one pass over the environment finds all the variables, the first of each name
// counting as getenv's does.
bool UpdateChoice(LocaleChoice& choice) {
  std::array<const char*, kChoosers.size()> found{};
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if ((*entry)[0] != 'L') continue;
    for (std::size_t i = 0; i < kChoosers.size(); ++i) {
      const char* value = found[i] == nullptr ? ValueOf(*entry, kChoosers[i]) : nullptr;
      if (value != nullptr) {
        found[i] = value;
        break;
      }
    }
  }
  bool changed = false;
  for (std::size_t i = 0; i < kChoosers.size(); ++i) {
    const char* value = found[i] == nullptr ? "" : found[i];
    if (!Holds(choice[i], value)) {
      choice[i] = value;
      changed = true;
    }
  }
  return changed;
}

LocaleNumberFields ReadFields() {
  LocaleNumberFields fields;
  fields.leadingZero = 1;
  fields.negativeOrder = 1;
  fields.grouping = 0;
  fields.thousandSeparator.clear();
  const LocaleHandle locale;
  if (locale.get() == nullptr) return GroupingWhereNone(std::move(fields));

  fields.decimalSeparator = DecodeItem(nl_langinfo_l(RADIXCHAR, locale.get()), locale.get());
  if (fields.decimalSeparator.empty()) fields.decimalSeparator.push_back(u'.');
  fields.thousandSeparator = DecodeItem(nl_langinfo_l(THOUSEP, locale.get()), locale.get());
  const int group = ByteItem(nl_langinfo_l(GROUPING, locale.get()));
  fields.grouping = group > 0 ? group : 0;
  const int decimals = ByteItem(nl_langinfo_l(FRAC_DIGITS, locale.get()));
  fields.decimals = decimals >= 0 && decimals <= kMaxDecimals ? decimals : kDefaultDecimals;
  return GroupingWhereNone(std::move(fields));
}

}  // namespace

LocaleNumberFields GroupingWhereNone(LocaleNumberFields fields) {
  if (fields.grouping > 0 && !fields.thousandSeparator.empty()) return fields;
  fields.grouping = 3;
  fields.thousandSeparator = fields.decimalSeparator == u"," ? u" " : u",";
  return fields;
}

LocaleNumberFields SystemLocale::NumberFields() const {
  // Loading a locale is slow; the fields are loaded again whenever the choice changes.
  thread_local LocaleChoice choice;
  thread_local LocaleNumberFields loaded;
  thread_local bool hasLoaded = false;
  if (UpdateChoice(choice) || !hasLoaded) {
    loaded = ReadFields();
    hasLoaded = true;
  }
  return loaded;
}

bool SystemLocale::DecimalComma() const {
  return point_ == Point::LocaleComma && NumberFields().decimalSeparator == u",";
}

}  // namespace velmora
