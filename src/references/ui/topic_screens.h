#pragma once

#include <memory>

namespace velmora {

class FullScreenDialog;
struct ScreenContext;

// The page of reference topic `topic`: its own dialog where it has commands or a filling of its
// own, else the header tables of its description.
std::unique_ptr<FullScreenDialog> MakeTopicScreen(ScreenContext& context, int topic);

}  // namespace velmora
