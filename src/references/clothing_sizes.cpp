#include "references/clothing_sizes.h"

#include <array>

#include "resources/references_resources.h"

namespace velmora {

namespace {

// Each table: its column titles, its column widths, and its cells one row to a line.
// clang-format off
// Women Dress Sizes
constexpr std::array<std::u16string_view, 7> kTitles0 = {
    u"US", u"UK", u"FR", u"IT", u"DE", u"AU", u"JP"};
constexpr std::array<int, 7> kWidths0 = {50, 50, 50, 50, 50, 50, 50};
constexpr std::array<std::u16string_view, 91> kCells0 = {
    u"0", u"2", u"30", u"34", u"28", u"4", u"",
    u"2", u"4", u"32", u"36", u"30", u"6", u"5",
    u"4", u"6", u"34", u"38", u"32", u"8", u"7",
    u"6", u"8", u"36", u"40", u"34", u"10", u"9",
    u"8", u"10", u"38", u"42", u"36", u"12", u"11",
    u"10", u"12", u"40", u"44", u"38", u"14", u"13",
    u"12", u"14", u"42", u"46", u"40", u"16", u"15",
    u"14", u"16", u"44", u"48", u"42", u"18", u"17",
    u"16", u"18", u"46", u"50", u"44", u"20", u"19",
    u"18", u"20", u"48", u"52", u"46", u"22", u"21",
    u"20", u"22", u"50", u"54", u"48", u"24", u"23",
    u"22", u"24", u"54", u"56", u"50", u"26", u"25",
    u"24", u"26", u"56", u"58", u"52", u"28", u"27",
};

// Women Shoe Sizes
constexpr std::array<std::u16string_view, 5> kTitles1 = {u"US", u"UK", u"Europe", u"AU", u"JP"};
constexpr std::array<int, 5> kWidths1 = {50, 50, 50, 50, 50};
constexpr std::array<std::u16string_view, 65> kCells1 = {
    u"5", u"2\u00BD", u"35", u"3\u00BD", u"21",
    u"5\u00BD", u"3", u"35\u00BD", u"4", u"21.5",
    u"6", u"3\u00BD", u"36", u"4\u00BD", u"22",
    u"6\u00BD", u"4", u"37", u"5", u"22.5",
    u"7", u"4\u00BD", u"37\u00BD", u"5\u00BD", u"23",
    u"7\u00BD", u"5", u"38", u"6", u"23.5",
    u"8", u"5\u00BD", u"38\u00BD", u"6\u00BD", u"24",
    u"8\u00BD", u"6", u"39", u"7", u"24.5",
    u"9", u"6\u00BD", u"40", u"7\u00BD", u"25",
    u"9\u00BD", u"7", u"41", u"8", u"25.5",
    u"10", u"7\u00BD", u"42", u"8\u00BD", u"26",
    u"10\u00BD", u"8\u00BD", u"43", u"9\u00BD", u"27",
    u"12", u"9\u00BD", u"44", u"10\u00BD", u"28",
};

// Women Hosiery Sizes
constexpr std::array<std::u16string_view, 3> kTitles2 = {u"Size", u"Height", u"Weight"};
constexpr std::array<int, 3> kWidths2 = {50, 65, 50};
constexpr std::array<std::u16string_view, 30> kCells2 = {
    u"A", u"150-163", u"40-51",
    u"B", u"150-163", u"56-68",
    u"B", u"165-175", u"45-61",
    u"C", u"165-175", u"60-74",
    u"C", u"178-183", u"54-63",
    u"D", u"155-175", u"70-83",
    u"XS", u"145-155", u"36-50",
    u"S", u"152-170", u"41-61",
    u"M", u"155-180", u"52-75",
    u"L", u"157-180", u"70-91",
};

// Men Shirt Sizes
constexpr std::array<std::u16string_view, 4> kTitles3 = {u"US", u"Europe", u"UK", u"JP"};
constexpr std::array<int, 4> kWidths3 = {50, 50, 50, 50};
constexpr std::array<std::u16string_view, 32> kCells3 = {
    u"14", u"36", u"14", u"36",
    u"14\u00BD", u"37", u"14\u00BD", u"37",
    u"15", u"38", u"15", u"38",
    u"15\u00BD", u"39", u"15\u00BD", u"39",
    u"16", u"41", u"16", u"41",
    u"16\u00BD", u"42", u"16\u00BD", u"42",
    u"17", u"43", u"17", u"43",
    u"17\u00BD", u"44", u"17\u00BD", u"44",
};

// Men Shoe Sizes
constexpr std::array<std::u16string_view, 5> kTitles4 = {u"US", u"UK", u"Europe", u"AU", u"JP"};
constexpr std::array<int, 5> kWidths4 = {50, 50, 50, 50, 50};
constexpr std::array<std::u16string_view, 55> kCells4 = {
    u"6", u"5\u00BD", u"38", u"5\u00BD", u"24",
    u"6\u00BD", u"6", u"38\u00BD", u"6", u"24.5",
    u"7", u"6\u00BD", u"39", u"6\u00BD", u"25",
    u"7\u00BD", u"7", u"40", u"7", u"25.5",
    u"8", u"7\u00BD", u"41", u"7\u00BD", u"26",
    u"8\u00BD", u"8", u"42", u"8", u"26.5",
    u"9", u"8\u00BD", u"43", u"8\u00BD", u"27.5",
    u"10\u00BD", u"10", u"44", u"10", u"28.5",
    u"11\u00BD", u"11", u"45", u"11", u"29.5",
    u"12\u00BD", u"12", u"46\u00BD", u"12", u"30.5",
    u"14", u"13\u00BD", u"48\u00BD", u"13\u00BD", u"31.5",
};

// Girl Shoe Sizes
constexpr std::array<std::u16string_view, 4> kTitles5 = {u"US", u"UK", u"JP", u"Europe"};
constexpr std::array<int, 4> kWidths5 = {50, 50, 50, 50};
constexpr std::array<std::u16string_view, 64> kCells5 = {
    u"9.5", u"8", u"14.5", u"26",
    u"10", u"8.5", u"15", u"26.5",
    u"10.5", u"9", u"15.5", u"27",
    u"11", u"9.5", u"16", u"27.5",
    u"11.5", u"10", u"16.5", u"28",
    u"12", u"10.5", u"17", u"28.5",
    u"12.5", u"11", u"17.5", u"29",
    u"13", u"11.5", u"18", u"30",
    u"13.5", u"12", u"18.5", u"30.5",
    u"1", u"12.5", u"19", u"31",
    u"1.5", u"13", u"19.5", u"31.5",
    u"2", u"13.5", u"20", u"32.5",
    u"2.5", u"1", u"20.5", u"33",
    u"3", u"1.5", u"21", u"33.5",
    u"3.5", u"2", u"21.5", u"34",
    u"4", u"2.5", u"22", u"35",
};

// Boy Shoe Sizes
constexpr std::array<std::u16string_view, 4> kTitles6 = {u"US", u"UK", u"JP", u"Europe"};
constexpr std::array<int, 4> kWidths6 = {50, 50, 50, 50};
constexpr std::array<std::u16string_view, 56> kCells6 = {
    u"11.5", u"11", u"16.5", u"29",
    u"12", u"11.5", u"17", u"29.7",
    u"12.5", u"12", u"17.5", u"30.5",
    u"13", u"12.5", u"18", u"31",
    u"13.5", u"13", u"18.5", u"31.5",
    u"1", u"13.5", u"19", u"33",
    u"1.5", u"1", u"19.5", u"33.5",
    u"2", u"1.5", u"20", u"34",
    u"2.5", u"2", u"20.5", u"34.7",
    u"3", u"2.5", u"21", u"35",
    u"3.5", u"3", u"21.5", u"35.5",
    u"4", u"3.5", u"22", u"36",
    u"4.5", u"4", u"22.5", u"37",
    u"5", u"4.5", u"23", u"37.5",
};

// Children Clothing Sizes
constexpr std::array<std::u16string_view, 4> kTitles7 = {u"Size", u"Size", u"Age", u"Height (cm)"};
constexpr std::array<int, 4> kWidths7 = {45, 45, 75, 75};
constexpr std::array<std::u16string_view, 32> kCells7 = {
    u"4", u"XS", u"3-4 yrs", u"104-109",
    u"5", u"S", u"4-5 yrs", u"112-117",
    u"6", u"S", u"5-6 yrs", u"119-124",
    u"7", u"M", u"6-7 yrs", u"127-132",
    u"8", u"M", u"7-8 yrs", u"135-140",
    u"10", u"L", u"9-10 yrs", u"142-147",
    u"12", u"XL", u"11-12 yrs", u"150-155",
    u"14", u"XXL", u"13 yrs", u"157-160",
};

// Infant Clothing Sizes
constexpr std::array<std::u16string_view, 4> kTitles8 = {u"Size", u"Age", u"Height", u"Weight"};
constexpr std::array<int, 4> kWidths8 = {45, 85, 75, 65};
constexpr std::array<std::u16string_view, 36> kCells8 = {
    u"XS", u"0-3 months", u"up to 61", u"5",
    u"S", u"3-6 months", u"61-69", u"5-8",
    u"M", u"6-12 months", u"69-76", u"8-10",
    u"L", u"12-18 months", u"76-81", u"10-12",
    u"XL", u"18-24 months", u"81-89", u"12-14",
    u"2T", u"2-3 years", u"89-96", u"14-15",
    u"3T", u"3-4 years", u"96-102", u"15-16",
    u"4T", u"4-5 years", u"102-107", u"16-17",
    u"5T", u"5+ years", u"107-112", u"17-20",
};

// Women Bra Sizes
constexpr std::array<std::u16string_view, 6> kTitles9 = {
    u"US", u"UK", u"France", u"Australia", u"International", u"Japan"};
constexpr std::array<int, 6> kWidths9 = {60, 60, 60, 60, 60, 60};
constexpr std::array<std::u16string_view, 204> kCells9 = {
    u"32A", u"32B", u"85B", u"10A", u"70B", u"A70",
    u"32B", u"32C", u"85C", u"10B", u"70C", u"B70",
    u"32C", u"32D", u"85D", u"10C", u"70D", u"C70",
    u"32D", u"32DD", u"85DD", u"10D", u"70DD", u"D70",
    u"34A", u"34B", u"90B", u"12A", u"75B", u"A75",
    u"34B", u"34C", u"90C", u"12B", u"75C", u"B75",
    u"34C", u"34D", u"90D", u"12C", u"75D", u"C75",
    u"34D", u"34DD", u"90DD", u"12D", u"75DD", u"D75",
    u"34DD", u"34E", u"90E", u"12DD", u"75E", u"E75",
    u"34F", u"34F", u"90F", u"12F", u"75F", u"F75",
    u"36A", u"36B", u"95B", u"14A", u"80B", u"A80",
    u"36B", u"36C", u"95C", u"14B", u"80C", u"B80",
    u"36C", u"36D", u"95D", u"14C", u"80D", u"C80",
    u"36D", u"36DD", u"95DD", u"14D", u"80DD", u"D80",
    u"36DD", u"36E", u"95E", u"14DD", u"80E", u"E80",
    u"36F", u"36F", u"95F", u"14F", u"80F", u"F80",
    u"38A", u"38B", u"100B", u"16A", u"85B", u"A85",
    u"38B", u"38C", u"100C", u"16B", u"85C", u"B85",
    u"38C", u"38D", u"100D", u"16C", u"85D", u"C85",
    u"38D", u"38DD", u"100DD", u"16D", u"85DD", u"D85",
    u"38DD", u"38E", u"100E", u"16DD", u"85E", u"E85",
    u"38F", u"38F", u"100F", u"16F", u"85F", u"F85",
    u"40A", u"40B", u"105B", u"18A", u"90B", u"A90",
    u"40B", u"40C", u"105C", u"18B", u"90C", u"B90",
    u"40C", u"40D", u"105D", u"18C", u"90D", u"C90",
    u"40D", u"40DD", u"105DD", u"18D", u"90DD", u"D90",
    u"40DD", u"40E", u"105E", u"18DD", u"90E", u"E90",
    u"40F", u"40F", u"105F", u"18F", u"90F", u"F90",
    u"42A", u"42B", u"110B", u"20A", u"95B", u"A95",
    u"42B", u"42C", u"110C", u"20B", u"95C", u"B95",
    u"42C", u"42D", u"110D", u"20C", u"95D", u"C95",
    u"42D", u"42DD", u"110DD", u"20D", u"95DD", u"D95",
    u"42DD", u"42E", u"110E", u"20DD", u"95E", u"E95",
    u"42F", u"42F", u"110F", u"20F", u"95F", u"F95",
};

// Men Suit/Coat Sizes
constexpr std::array<std::u16string_view, 4> kTitles10 = {u"US", u"UK", u"Europe", u"JP"};
constexpr std::array<int, 4> kWidths10 = {50, 50, 50, 50};
constexpr std::array<std::u16string_view, 36> kCells10 = {
    u"32", u"32", u"42", u"",
    u"34", u"34", u"44", u"S",
    u"36", u"36", u"46", u"",
    u"38", u"38", u"48", u"M",
    u"40", u"40", u"50", u"L",
    u"42", u"42", u"52", u"",
    u"44", u"44", u"54", u"LL",
    u"46", u"46", u"56", u"",
    u"48", u"48", u"58", u"",
};  // clang-format on

constexpr std::array<SizeTable, 11> kTables = {{
    {kStrSizeTableFirst + 0, kTitles0, kWidths0, kCells0},
    {kStrSizeTableFirst + 1, kTitles1, kWidths1, kCells1},
    {kStrSizeTableFirst + 2, kTitles2, kWidths2, kCells2},
    {kStrSizeTableFirst + 3, kTitles3, kWidths3, kCells3},
    {kStrSizeTableFirst + 4, kTitles4, kWidths4, kCells4},
    {kStrSizeTableFirst + 5, kTitles5, kWidths5, kCells5},
    {kStrSizeTableFirst + 6, kTitles6, kWidths6, kCells6},
    {kStrSizeTableFirst + 7, kTitles7, kWidths7, kCells7},
    {kStrSizeTableFirst + 8, kTitles8, kWidths8, kCells8},
    {kStrSizeTableFirst + 9, kTitles9, kWidths9, kCells9},
    {kStrSizeTableFirst + 10, kTitles10, kWidths10, kCells10},
}};

}  // namespace

std::span<const SizeTable> ClothingSizeTables() {
  return kTables;
}

}  // namespace velmora
