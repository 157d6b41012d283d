#pragma once

#include "engine/locale_source.h"

namespace velmora {

// The user's locale as the C library sees it (LANG, LC_ALL, LC_NUMERIC, ...), looked up on every
// call, so a changed choice shows at the next text. Falls back to the "C" locale when the
// environment names one that is not installed.
class SystemLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override;
};

}  // namespace velmora
