// The settings store reader on any file, and the write-read round trip: what the store writes it
// reads back to the same record and writes again byte for byte. Each input also gets a key line
// from just within to just past the depth bound; what is written never holds a key past it and
// never outgrows what the store reads.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "settings/registry.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

bool SameRecord(const AppSettings& a, const AppSettings& b) {
  return a.DeciSize == b.DeciSize && a.Category == b.Category && a.FSize == b.FSize &&
         a.BoldFont == b.BoldFont && a.GroupDigits == b.GroupDigits && a.Selection == b.Selection &&
         a.EuroSel == b.EuroSel && a.MoneySel == b.MoneySel && a.FactorTexts == b.FactorTexts;
}

// Gives the store a change of its own, so that it writes the file whatever it read.
void SetMarker(Registry& store, std::uint32_t value) {
  RegistryKey key(store);
  Require(key.Create(kCurrentUserKey, u"Fuzz") == kRegSuccess, "a key can be made");
  key.WriteNumber(u"Marker", value);
}

// A key line "[k\k\...]" from one level within the depth bound to two past it, by the input's size.
std::string DeepKeyLine(std::size_t size) {
  const int levels = kMaxKeyDepth - 1 + static_cast<int>(size % 4);
  std::string line = "\n[k";
  for (int level = 1; level < levels; ++level) line += "\\k";
  return line + "]\n\"Deep\"=dword:00000001\n";
}

bool HasKeyPastTheBound(std::string_view file) {
  while (!file.empty()) {
    const std::size_t end = file.find('\n');
    const std::string_view line = file.substr(0, end);
    if (line.starts_with('[') && std::ranges::count(line, '\\') >= kMaxKeyDepth) return true;
    file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "registry";
  fuzz::WriteWhole(file, std::string(fuzz::AsText(data, size)) + DeepKeyLine(size));

  AppSettings first;
  {
    FileRegistry store(file);
    first.store = &store;
    first.Load();
    first.Save();
    SetMarker(store, 1);
    Require(store.Flush(), "the store is written");
  }
  const std::string written = fuzz::ReadWhole(file);
  Require(written.size() <= kMaxRegistryFileBytes, "a written store is one the store reads");
  Require(!HasKeyPastTheBound(written), "no key past the depth bound is written");

  FileRegistry store(file);
  AppSettings again;
  again.store = &store;
  again.Load();
  Require(SameRecord(first, again), "a written store loads to the same record");
  for (const SettingText& text : {again.EuroSel, again.MoneySel}) {
    Require(text.back() == u'\0', "a loaded text keeps its terminator");
  }
  SetMarker(store, 2);
  SetMarker(store, 1);
  again.Save();
  Require(store.Flush(), "the store is written again");
  Require(fuzz::ReadWhole(file) == written, "a written store is written again byte for byte");
  return 0;
}
