#pragma once

#include <cstdint>

namespace velmora {

// Where a category's selection word is kept between two uses of the category: read when the
// category starts, written back when it ends.
class SelectionSlot {
 public:
  virtual std::uint32_t Read(int category) const = 0;
  virtual void Store(int category, std::uint32_t word) = 0;

 protected:
  ~SelectionSlot() = default;
};

}  // namespace velmora
