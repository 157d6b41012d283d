#include "references/reference_topics.h"

#include <algorithm>
#include <numeric>

#include "references/list_text_order.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

using enum TopicLayout;

//                                                   layout, header
constexpr std::array<TopicInfo, kTopicCount> kTopics = {{
    {SingleList, false},      // dialing codes
    {SpinnerList, false},     // city area codes
    {Tree, false},            // emergency numbers
    {SingleList, false},      // country/region codes
    {SpinnerList, true},      // sales tax and VAT
    {SpinnerList, false},     // care labels
    {SingleList, true},       // large numbers
    {SingleList, true},       // display standards
    {SpinnerList, true},      // TV systems and DVD regions
    {SpinnerTwoLists, true},  // voltages and sockets
    {SingleList, true},       // wire gauges
    {SpinnerList, true},      // clothing sizes
    {SpinnerList, true},      // cooking units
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
