// The settings store reader on any file, and the write-read round trip: what the store writes it
// reads back to the same record and writes again byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "registry";
  fuzz::WriteWhole(file, fuzz::AsText(data, size));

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
