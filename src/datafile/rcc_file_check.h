#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

// Eighty times the largest picture that comes with the program (826 bytes): a larger entry is no
// picture of a care label or a socket, and would only cost time to read and draw.
inline constexpr std::size_t kMaxPictureBytes = 64 << 10;

// True when `bytes` are a Qt binary resource file (rcc, format versions 1 to 3) that can be
// registered safely: every tree node, name and payload that a lookup or a listing can reach lies
// inside the bytes, children follow their parent, no file is larger than kMaxPictureBytes and no
// file is stored compressed (the picture libraries are built uncompressed, and a compressed entry
// could claim any size). Qt itself checks
// only the header, so a damaged file must pass this first.
bool RccFileIsSound(std::string_view bytes);

}  // namespace velmora
