#pragma once

#include <cstdint>

namespace velmora {

class EdgeListView;
class FullScreenDialog;

// Find: asks for a code with the Find box (showing `remembered`), remembers a confirmed code
// other than -1 and selects the next row carrying it as its value, searching on from the
// selected row and around. No row: message `notFoundString` with the code, and "Find Again"
// grayed; a row: "Find Again" enabled.
void FindCodeInList(FullScreenDialog& dialog, EdgeListView& list, std::int32_t& remembered,
                    int notFoundString);

// Find Again: the next row carrying `remembered`, silently; nothing before the first Find.
void FindAgainInList(EdgeListView& list, std::int32_t remembered);

// "Find Again" in the Menu soft key's pop-up.
void EnableFindAgain(FullScreenDialog& dialog, bool enabled);

}  // namespace velmora
