#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The groups the translations hold the program's texts in, each under its own name.
enum class TextGroup {
  Strings,     // the string tables
  Menus,       // menu and pop-up items
  Dialogs,     // dialog captions, and the texts of their controls told apart by the dialog
  Categories,  // the unit categories' names
  Units,       // unit names, the calculators' unit lists among them
  Tables,      // the column titles and row names of the program's own reference tables
};

inline constexpr TextGroup kTextGroups[] = {TextGroup::Strings, TextGroup::Menus,
                                            TextGroup::Dialogs, TextGroup::Categories,
                                            TextGroup::Units,   TextGroup::Tables};

// "Strings", "Menus", ...: the context that holds the group in the translation files.
std::string_view TextGroupName(TextGroup group);

// The user's language for the program's texts. The Qt layer installs one at start-up; without
// one (velmora-cli, the tests) every text is the English of the tables.
class TextTranslator {
 public:
  virtual ~TextTranslator() = default;
  // `english` of `group` in the user's language; empty where there is no translation. `place`
  // ("dialog 123") tells apart equal texts that may read differently there. The text stays valid
  // while the translator lives.
  virtual std::u16string_view Translate(TextGroup group, std::u16string_view english,
                                        std::string_view place) const = 0;
};

// Every later lookup asks `translator` (nullptr for none), which must outlive its installation.
void InstallTextTranslator(const TextTranslator* translator);

// `english` in the installed language, else `english` itself.
std::u16string_view TranslatedText(TextGroup group, std::u16string_view english,
                                   std::string_view place = {});

// The place that tells a control's text in dialog `id` apart: "dialog 123".
std::string DialogPlace(int id);

}  // namespace velmora
