#include <gtest/gtest.h>

#include <vector>

#include "platform/full_screen_dialog.h"
#include "resources/shell_resources.h"
#include "shell/features.h"
#include "ui_test_support.h"

namespace velmora {
namespace {

TEST(CalculatorFeatures, EachCalculationsCommandMakesItsDialog) {
  struct Case {
    int command;
    int dialog;
  };
  const std::vector<Case> cases = {
      {ConverterCmd::kCircle, 111},     {ConverterCmd::kAreaVolume, 113},
      {ConverterCmd::kElectrical, 112}, {ConverterCmd::kDays, 110},
      {ConverterCmd::kWindchill, 115},  {ConverterCmd::kBodyMass, 123},
      {ConverterCmd::kTip, 124},
  };
  AppSettings settings;
  testing::StackWindow window;
  ScreenContext context = testing::ContextFor(settings, window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const FeatureEntry* feature = FindFeature(c.command);
    ASSERT_NE(feature, nullptr);
    const std::unique_ptr<FullScreenDialog> screen = feature->make(context);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->templateId(), c.dialog);
  }
}

}  // namespace
}  // namespace velmora
