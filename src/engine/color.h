// A colour with channels from 0 to 255 and an opacity from 0 to 1.
#pragma once

#include <cstdint>

namespace quorvane {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  double alpha = 1;

  constexpr Color faded(double factor) const { return {red, green, blue, alpha * factor}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace quorvane
