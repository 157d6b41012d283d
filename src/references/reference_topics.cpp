#include "references/reference_topics.h"

#include <algorithm>
#include <numeric>

#include "references/list_text_order.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

using enum TopicLayout;

//                                                   layout, header, pictures
constexpr std::array<TopicInfo, kTopicCount> kTopics = {{
    {SingleList, false, false},     // dialing codes
    {SpinnerList, false, false},    // city area codes
    {Tree, false, false},           // emergency numbers
    {SingleList, false, false},     // country/region codes
    {SpinnerList, true, false},     // sales tax and VAT
    {SpinnerList, false, true},     // care labels
    {SingleList, true, false},      // large numbers
    {SingleList, true, false},      // display standards
    {SpinnerList, true, false},     // TV systems and DVD regions
    {SpinnerTwoLists, true, true},  // voltages and sockets
    {SingleList, true, false},      // wire gauges
    {SpinnerList, true, false},     // clothing sizes
    {SpinnerList, true, false},     // cooking units
}};

}  // namespace

const TopicInfo& TopicInfoOf(int topic) {
  return kTopics.at(static_cast<std::size_t>(topic));
}

std::u16string_view TopicTitle(int topic) {
  return LoadResourceString(kStrTopicFirst + topic);
}

std::array<int, kTopicCount> TopicsInListOrder() {
  std::array<int, kTopicCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return ListTextLess(TopicTitle(a), TopicTitle(b)); });
  return order;
}

}  // namespace velmora
