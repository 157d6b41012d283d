#include "resources/text_translation.h"

namespace velmora {

namespace {

const TextTranslator* installedTranslator = nullptr;

}  // namespace

std::string_view TextGroupName(TextGroup group) {
  switch (group) {
    case TextGroup::Strings:
      return "Strings";
    case TextGroup::Menus:
      return "Menus";
    case TextGroup::Dialogs:
      return "Dialogs";
    case TextGroup::Categories:
      return "Categories";
    case TextGroup::Units:
      return "Units";
    case TextGroup::Tables:
      return "Tables";
  }
  return {};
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
