#include "engine/code_page.h"

#include <array>
#include <cstdint>

#include "engine/utf8.h"

namespace velmora {

namespace {

// Windows-1252 for 0x80..0x9F; the five bytes the code page leaves undefined map to the code
// point of the same value, as the Windows converter does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Decodes `bytes` as UTF-8 into `out`; false at the first sequence that is not well formed.
bool DecodeUtf8(std::string_view bytes, char16_t* out, std::size_t& length) {
  length = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<std::uint8_t>(bytes[i]) < 0x80) {
      out[length++] = static_cast<char16_t>(bytes[i++]);
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = Utf8SequenceAt(bytes, i, cp);
    if (len == 0) return false;
    i += len;
    if (cp < 0x10000) {
      out[length++] = static_cast<char16_t>(cp);
    } else {
      cp -= 0x10000;
      out[length++] = static_cast<char16_t>(0xD800 + (cp >> 10));
      out[length++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
  }
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  char32_t cp = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = Utf8SequenceAt(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::u16string DecodeSystemCodePage(std::string_view bytes) {
  // Every sequence gives no more code units than it has bytes, so one buffer serves both forms.
  std::u16string out(bytes.size(), u'\0');
  std::size_t length = 0;
  if (DecodeUtf8(bytes, out.data(), length)) {
    out.resize(length);
    return out;
  }
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    out[i] = b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
  }
  return out;
}

}  // namespace velmora
