#include "engine/code_page.h"

#include <array>
#include <cstdint>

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

// Length of the UTF-8 sequence at `i` and its code point, or 0 when it is not well formed.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, char32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b0 = byte(i);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() - i < len) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const std::uint8_t b = byte(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Decodes `bytes` as UTF-8 into `out`; false at the first sequence that is not well formed.
bool DecodeUtf8(std::string_view bytes, char16_t* out, std::size_t& length) {
  length = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<std::uint8_t>(bytes[i]) < 0x80) {
      out[length++] = static_cast<char16_t>(bytes[i++]);
      continue;
    }
    char32_t cp = 0;
    const std::size_t len = Utf8Sequence(bytes, i, cp);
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
    const std::size_t len = Utf8Sequence(bytes, i, cp);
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
