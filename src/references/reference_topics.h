#pragma once

#include <array>
#include <span>
#include <string_view>

#include "references/header_table_layout.h"
#include "resources/frame_numbers.h"

namespace velmora {

// The reference topics by number; each is titled by string 3000 + number. A new topic takes the
// next number, before the count, and a description in reference_topics.cpp.
enum ReferenceTopic : int {
  kTopicDialingCodes = 0,
  kTopicAreaCodes = 1,
  kTopicEmergencyNumbers = 2,
  kTopicCountryCodes = 3,
  kTopicSalesTax = 4,
  kTopicCareLabels = 5,
  kTopicLargeNumbers = 6,
  kTopicDisplayStandards = 7,
  kTopicTvDvd = 8,
  kTopicVoltagesSockets = 9,
  kTopicWireGauges = 10,
  kTopicClothingSizes = 11,
  kTopicCookingUnits = 12,
  kTopicCount  // not a topic: how many there are
};

enum class TopicLayout { SingleList, SpinnerList, SpinnerTwoLists, Tree };

bool HasSpinner(TopicLayout layout);

// The shade of a list's even rows.
enum class RowShade { None, LightBlue, LightGreen };

// Everything the references list, the topic pages and velmora-cli know of a topic alike.
struct TopicDescription {
  int topic;  // a ReferenceTopic
  int title;  // the string naming it in the list
  TopicLayout layout;
  int dialogId;
  bool header = false;  // the list shows its column titles
  int menuBar = kMenuBarDone;
  RowShade shade = RowShade::LightBlue;  // of the (first) list
  bool selectFirstRow = true;            // after every fill
  // The data files it shows as header tables, each named by its title in the spinner from the
  // first entry on, or its only list; empty where readers of its own fill its lists.
  std::span<const HeaderTableLayout> tables = {};
  // The picture library its picture list draws from; empty for a topic without pictures.
  std::string_view pictures = {};
  // The data file its own reader reads; empty for a topic of header tables or of tables built
  // in.
  std::string_view file = {};
};

// The description of `topic` (0 to kTopicCount - 1).
const TopicDescription& TopicDescriptionOf(int topic);
std::u16string_view TopicTitle(int topic);

// The topic numbers in the order the list shows their titles (sorted).
std::array<int, kTopicCount> TopicsInListOrder();
// The topic selected when the list opens, wherever its title sorts in the language shown.
inline constexpr int kTopicListStart = kTopicDisplayStandards;

}  // namespace velmora
