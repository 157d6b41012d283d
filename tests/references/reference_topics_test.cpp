#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "references/list_text_order.h"
#include "references/reference_topics.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {
namespace {

std::string Narrow(std::u16string_view text) {
  return std::string(text.begin(), text.end());
}

// The oracle of the list order: the shipped English titles as they must sort. A topic added
// later may fall anywhere among them.
TEST(ReferenceTopics, TheListShowsEveryTitleOnceSorted) {
  std::vector<std::string> titles;
  for (int topic : TopicsInListOrder()) titles.push_back(Narrow(TopicTitle(topic)));
  const std::vector<std::string> shipped = {"American wire Gauge sizes",
                                            "City area codes",
                                            "Clothing care labels",
                                            "Clothing sizes",
                                            "Cooking units",
                                            "Country/Region codes",
                                            "Digital display standards",
                                            "International dialing codes",
                                            "Names of large numbers",
                                            "Sales tax/VAT rates",
                                            "TV system and DVD regions",
                                            "World voltages and sockets",
                                            "Worldwide emergency numbers"};
  std::vector<std::string> kept;
  std::copy_if(titles.begin(), titles.end(), std::back_inserter(kept), [&](const std::string& t) {
    return std::find(shipped.begin(), shipped.end(), t) != shipped.end();
  });
  EXPECT_EQ(kept, shipped);
  EXPECT_TRUE(std::is_sorted(titles.begin(), titles.end(), [](const auto& a, const auto& b) {
    return ListTextLess(std::u16string(a.begin(), a.end()), std::u16string(b.begin(), b.end()));
  }));
  auto topics = TopicsInListOrder();
  std::sort(topics.begin(), topics.end());
  for (int topic = 0; topic < kTopicCount; ++topic) EXPECT_EQ(topics[topic], topic);
}

// The template of each layout: dialog 125 is the sorted form of 105.
int TemplateLayout(int dialogId) {
  switch (dialogId) {
    case kDlgSingleList:
      return static_cast<int>(TopicLayout::SingleList);
    case kDlgSpinnerList:
    case kDlgSortedSpinnerList:
      return static_cast<int>(TopicLayout::SpinnerList);
    case kDlgSpinnerTwoLists:
      return static_cast<int>(TopicLayout::SpinnerTwoLists);
    case kDlgTree:
      return static_cast<int>(TopicLayout::Tree);
    default:
      return -1;
  }
}

TEST(ReferenceTopics, EveryTopicHasOneDescriptionThatFitsItsTemplate) {
  for (int topic = 0; topic < kTopicCount; ++topic) {
    SCOPED_TRACE(topic);
    const TopicDescription& d = TopicDescriptionOf(topic);
    EXPECT_EQ(d.topic, topic);
    EXPECT_EQ(d.title, kStrTopicFirst + topic);
    EXPECT_FALSE(TopicTitle(topic).empty());
    EXPECT_EQ(TemplateLayout(d.dialogId), static_cast<int>(d.layout));
    if (d.layout == TopicLayout::SingleList) {
      EXPECT_LE(d.tables.size(), 1u);
    }
    for (const HeaderTableLayout& table : d.tables) {
      EXPECT_FALSE(table.columns.empty()) << table.file;
      if (HasSpinner(d.layout)) {
        EXPECT_FALSE(LoadResourceString(table.title).empty()) << table.file;
      }
    }
    if (!d.tables.empty()) {
      EXPECT_TRUE(d.header) << "a header table shows its titles";
    }
  }
  EXPECT_THROW(TopicDescriptionOf(kTopicCount), std::out_of_range);
}

TEST(ListTextOrder, LettersCompareWithoutCaseAndAccentsFirst) {
  struct Case {
    std::u16string_view a, b;
    bool less;
  };
  for (const Case& c :
       {Case{u"apple", u"Banana", true}, Case{u"Banana", u"apple", false},
        Case{u"\u00C5land", u"Albania", true},     // Åland sorts as Aland
        Case{u"\u00D6sterreich", u"Oman", false},  // Österreich after Oman
        Case{u"Zurich", u"\u00C5land", false}, Case{u"Bern", u"bern", true},
        Case{u"bern", u"Bern", false}, Case{u"Bern", u"Bern", false}, Case{u"Ber", u"Bern", true},
        Case{u"41", u"Aden", true}, Case{u"\u0141\u00F3d\u017A", u"Lublin", true}}) {  // Łódź
    EXPECT_EQ(ListTextLess(c.a, c.b), c.less) << Narrow(c.a) << " < " << Narrow(c.b);
  }
}

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

TEST(ListTextOrder, CaseFoldingCoversLatinGreekAndCyrillic) {
  EXPECT_TRUE(SameTextIgnoringCase(u"FRANCE", u"france"));
  EXPECT_TRUE(SameTextIgnoringCase(u"\u00D6STERREICH", u"\u00F6sterreich"));
  EXPECT_TRUE(SameTextIgnoringCase(u"\u0141\u00D3D\u0179", u"\u0142\u00F3d\u017A"));
  EXPECT_TRUE(SameTextIgnoringCase(u"\u0395\u039B\u039B\u0391\u0394\u0391",
                                   u"\u03B5\u03BB\u03BB\u03B1\u03B4\u03B1"));
  EXPECT_TRUE(SameTextIgnoringCase(u"\u0420\u041E\u0421\u0421\u0418\u042F",
                                   u"\u0440\u043E\u0441\u0441\u0438\u044F"));
  EXPECT_FALSE(SameTextIgnoringCase(u"Oman", u"\u00D6man"));
  EXPECT_FALSE(SameTextIgnoringCase(u"France", u"Franc"));
}

}  // namespace
}  // namespace velmora
