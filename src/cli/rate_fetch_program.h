#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// Runs the download program (velmora-rate-fetch) for `url` into `documents` and waits for it;
// true only when it put a new rate file in place.
bool RunRateFetchProgram(std::string_view url, const std::filesystem::path& documents);

}  // namespace velmora
