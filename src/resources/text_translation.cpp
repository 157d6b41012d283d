#include "resources/text_translation.h"

#include <cstddef>
#include <iterator>

namespace velmora {

namespace {

const TextTranslator* installedTranslator = nullptr;

}  // namespace

std::string_view TextGroupName(TextGroup group) {
  // In the order of TextGroup.
  static constexpr std::string_view kNames[] = {"Strings",    "Menus", "Dialogs",
                                                "Categories", "Units", "Tables"};
  static_assert(std::size(kNames) == std::size(kTextGroups));
  return kNames[static_cast<std::size_t>(group)];
}

void InstallTextTranslator(const TextTranslator* translator) {
  installedTranslator = translator;
}

std::u16string_view TranslatedText(TextGroup group, std::u16string_view english,
                                   std::string_view place) {
  if (installedTranslator == nullptr || english.empty()) return english;
  const std::u16string_view translated = installedTranslator->Translate(group, english, place);
  return translated.empty() ? english : translated;
}

std::string DialogPlace(int id) {
  return "dialog " + std::to_string(id);
}

}  // namespace velmora
