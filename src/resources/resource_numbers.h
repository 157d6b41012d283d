#pragma once

namespace velmora {

// Where a new resource takes its numbers. Each area names its own numbers in its header
// (<area>_resources.h), but the numbers kept from the first resources lie scattered, each area's
// among the others', so no area has a range of its own below the first free numbers here. A new
// dialog, menu, control, command or string takes the first free number of its kind and raises
// it here; the tests fail on a number in use that reaches one (resource_numbers_test.cpp, and
// tests/ui/recipe_test.cpp for the calculators' menu commands, which no resource table holds).
//
// kind       one number space for          in use
// dialog     every area                    100–134
// menu, bar  every area                    107–134 (a menu or bar may share its dialog's
//                                          number); the frame's band: 59137, 59139, 59394
// control    one dialog                    102–1131; an equal number plays one part in every
//                                          dialog (1058 a calculator's kinds, 1019 its first
//                                          unit list, 1018 a list page's list); a spin list's
//                                          arrows are its number + kSpinnerIdOffset
// command    one page (menus, soft keys)   40024–40113 (pages that never share a menu may
//                                          share one: 40035); 1, 2, 114, 1049; the frame's
//                                          band: 57664, 59280–59282
// string     every area                    3–3548 (3000 + topic: a topic's title); from
//                                          kFrameStringsFirst the frame's, numbered as the
//                                          commands they name (40009, 40090, 59280–59294)
inline constexpr int kFirstFreeDialog = 135;  // also for menus and menu bars
inline constexpr int kFirstFreeControl = 1132;
inline constexpr int kFirstFreeCommand = 40114;
inline constexpr int kFirstFreeString = 3549;

// The frame's band of menu bars and commands, and where the frame's strings start.
inline constexpr int kFrameBandFirst = 57000;
inline constexpr int kFrameStringsFirst = 40000;

}  // namespace velmora
