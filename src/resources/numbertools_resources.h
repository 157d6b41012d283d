#pragma once

#include "resources/frame_numbers.h"
#include "resources/shell_resources.h"

namespace velmora {

struct ResourceArea;

// The number tools' dialogs, menus and strings. Their menu bars 108 and 109 are the shell's.
extern const ResourceArea kNumberToolsArea;

// Dialog 103, the number base converter, with menu bar and menu 108.
struct NumberBaseDlg {
  static constexpr int kId = 103;
  static constexpr int kMenuBar = kMenuBarNumberBase;
  static constexpr int kMenu = 108;
  static constexpr int kDecimal = 1123;
  static constexpr int kHexadecimal = 1124;
  static constexpr int kOctal = 1125;
  static constexpr int kBinary = 1065;
  static constexpr int kDecimalLabel = 1126;
  static constexpr int kHexadecimalLabel = 1127;
  static constexpr int kOctalLabel = 1128;
  static constexpr int kBinaryLabel = 1129;
};

// Commands of menu 108.
struct NumberBaseCmd {
  static constexpr int kCopyDecimal = 40035;
  static constexpr int kCopyHexadecimal = 40036;
  static constexpr int kCopyOctal = 40037;
  static constexpr int kCopyBinary = 40038;
  static constexpr int kPaste = kCmdPaste;
};

// Dialog 130, the decimal/sexagesimal converter, with menu bar 109.
struct SexagesimalDlg {
  static constexpr int kId = 130;
  static constexpr int kMenuBar = kMenuBarClearAll;
  static constexpr int kDirectionLabel = 1126;
  static constexpr int kDirection = 1017;
  static constexpr int kDecimalLabel = 1127;
  static constexpr int kDecimal = 1107;
  static constexpr int kSexagesimalLabel = 1128;
  static constexpr int kDegrees = 1101;
  static constexpr int kMinutes = 1102;
  static constexpr int kSeconds = 1103;
};

// Dialog 108, the price comparison, with menu bar 109.
struct PricesDlg {
  static constexpr int kId = 108;
  static constexpr int kMenuBar = kMenuBarClearAll;
  static constexpr int kList = kListControl;
};

// Dialog 119, the product entry.
struct ProductEntryDlg {
  static constexpr int kId = 119;
  static constexpr int kPrice = 1042;
  static constexpr int kQuantity = 1043;
  static constexpr int kName = 1044;
};

// Strings of the number tools.
inline constexpr int kStrNumberTooLarge = 20;
inline constexpr int kStrFromDecimal = 3100;     // 3100, 3101: the two directions
inline constexpr int kStrDefaultProduct = 3520;  // "Product ", followed by its number
inline constexpr int kStrPriceFor = 3521;        // " for " between a price and a quantity
inline constexpr int kSexagesimalDirectionCount = 2;

}  // namespace velmora
