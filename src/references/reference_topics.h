#pragma once

#include <array>
#include <string_view>

namespace velmora {

// The thirteen reference topics by number; each is titled by string 3000 + number.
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
};
inline constexpr int kTopicCount = 13;

enum class TopicLayout { SingleList, SpinnerList, SpinnerTwoLists, Tree };

struct TopicInfo {
  TopicLayout layout;
  bool header;  // the list shows its column titles
};

const TopicInfo& TopicInfoOf(int topic);
std::u16string_view TopicTitle(int topic);

// The topic numbers in the order the list shows their titles (sorted).
std::array<int, kTopicCount> TopicsInListOrder();
// The row selected when the list opens: the middle one, "Digital display standards".
inline constexpr int kTopicListStartRow = kTopicCount / 2;

}  // namespace velmora
