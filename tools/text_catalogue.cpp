// Prints every text the program translates, one line each: its group (the context of the
// translation files), the place that tells it apart from equal texts of the group (empty for
// none), where it is used, and the English text with "\\", "\n" and "\t" escaped.
// tools/update_translations.py reads it to keep translations/*.ts in step with the tables.
// Texts without a letter (numbers, "°", "<>") are shown as they are and not listed.
// Usage: text_catalogue
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "calculators/calculator_list.h"
#include "engine/unit_tables.h"
#include "engine/utf8.h"
#include "references/clothing_sizes.h"
#include "references/voltages_sockets.h"
#include "resources/resource_area.h"
#include "resources/shell_resources.h"
#include "resources/text_translation.h"

namespace {

using velmora::TextGroup;

bool HasLetter(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  });
}

void Print(TextGroup group, const std::string& where, std::u16string_view text,
           const std::string& place = {}) {
  if (!HasLetter(text)) return;
  std::string escaped;
  for (const char c : velmora::ToUtf8(text)) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        escaped += c;
    }
  }
  std::printf("%s\t%s\t%s\t%s\n", std::string(velmora::TextGroupName(group)).c_str(), place.c_str(),
              where.c_str(), escaped.c_str());
}

void PrintMenuItems(const velmora::MenuItem& popup, const std::string& where) {
  Print(TextGroup::Menus, where, popup.text);
  // The converter makes its "Calculations" pop-up from the calculators' definitions.
  if (popup.itemsFromPage && popup.command == velmora::ConverterCmd::kCalculations) {
    for (const velmora::CalculatorDefinition* calculator : velmora::kCalculators) {
      Print(TextGroup::Menus, where, calculator->menuText);
    }
  }
  for (const velmora::MenuItem& item : popup.items) {
    if (item.IsPopup()) {
      PrintMenuItems(item, where);
    } else {
      Print(TextGroup::Menus, where, item.text);
    }
  }
}

void PrintResources() {
  for (const velmora::ResourceArea* area : velmora::ResourceAreas()) {
    for (const velmora::StringEntry& entry : area->strings) {
      Print(TextGroup::Strings, "string " + std::to_string(entry.id), entry.text);
    }
    for (const velmora::MenuResource& menu : area->menus) {
      for (const velmora::MenuItem& popup : menu.popups) {
        PrintMenuItems(popup, "menu " + std::to_string(menu.id));
      }
    }
    for (const velmora::DialogTemplate& dialog : area->dialogs) {
      const std::string where = velmora::DialogPlace(dialog.id);
      Print(TextGroup::Dialogs, where, dialog.caption);
      for (const velmora::ControlTemplate& control : dialog.controls) {
        Print(TextGroup::Dialogs, where, control.text, where);
      }
    }
  }
}

void PrintUnits() {
  for (int category = 0; category < velmora::kCategoryCount; ++category) {
    const std::string where = "category " + std::to_string(category);
    Print(TextGroup::Categories, where, velmora::CategoryName(category));
    for (const velmora::UnitRow& unit : velmora::CategoryTableOf(category).units) {
      Print(TextGroup::Units, where, unit.name);
    }
  }
  for (const velmora::CalculatorDefinition* calculator : velmora::kCalculators) {
    const std::string where = "calculator " + std::string(calculator->command);
    const auto printItems = [&where](const velmora::CalculatorList& list) {
      for (const std::u16string_view item : list.items) Print(TextGroup::Units, where, item);
    };
    printItems(calculator->kinds);
    for (const velmora::CalculatorList& list : calculator->lists) printItems(list);
    for (const velmora::CalculatorKindLabel& label : calculator->kindLabels) {
      for (const std::u16string_view text : label.texts) Print(TextGroup::Units, where, text);
    }
  }
}

void PrintTables() {
  for (const velmora::SizeTable& table : velmora::ClothingSizeTables()) {
    for (const std::u16string_view column : table.columns) {
      Print(TextGroup::Tables, "clothing sizes", column);
    }
  }
  for (const velmora::SocketType& socket : velmora::kSocketTypes) {
    Print(TextGroup::Tables, "socket types", socket.name);
  }
}

}  // namespace

int main() {
  PrintResources();
  PrintUnits();
  PrintTables();
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
