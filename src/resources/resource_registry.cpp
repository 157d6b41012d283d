#include <array>

#include "resources/calculators_resources.h"
#include "resources/currency_resources.h"
#include "resources/numbertools_resources.h"
#include "resources/references_resources.h"
#include "resources/resource_area.h"
#include "resources/shell_resources.h"
#include "resources/text_translation.h"

namespace velmora {

namespace {

// One line per area.
constexpr auto kAreas = std::to_array<const ResourceArea*>({
    &kShellArea,
    &kCurrencyArea,
    &kCalculatorsArea,
    &kNumberToolsArea,
    &kReferencesArea,
});

template <class Entry>
const Entry* FindIn(std::span<const Entry> (*entries)(const ResourceArea&), int id) {
  for (const ResourceArea* area : kAreas) {
    for (const Entry& entry : entries(*area)) {
      if (entry.id == id) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

std::span<const ResourceArea* const> ResourceAreas() {
  return kAreas;
}

const DialogTemplate* FindDialogTemplate(int id) {
  return FindIn<DialogTemplate>([](const ResourceArea& a) { return a.dialogs; }, id);
}

const MenuResource* FindMenu(int id) {
  return FindIn<MenuResource>([](const ResourceArea& a) { return a.menus; }, id);
}

const MenuBarResource* FindMenuBar(int id) {
  return FindIn<MenuBarResource>([](const ResourceArea& a) { return a.menuBars; }, id);
}

std::u16string_view LoadResourceString(int id) {
  const StringEntry* entry =
      FindIn<StringEntry>([](const ResourceArea& a) { return a.strings; }, id);
  return entry ? TranslatedText(TextGroup::Strings, entry->text) : std::u16string_view();
}

}  // namespace velmora
