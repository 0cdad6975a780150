// The three densities that every picture is made at, each named after its screen-size class.
#pragma once

#include <array>
#include <string>

namespace quorvane {

struct Density {
  /// The class whose pixels are the units of the drawings and of the layout.
  static constexpr int referenceClass = 1600;

  int sizeClass = referenceClass;

  double scale() const { return static_cast<double>(sizeClass) / referenceClass; }
  /// Exact only for an even length, which is why the layout takes no others.
  int pixels(int length) const { return length * sizeClass / referenceClass; }
  std::string name() const { return std::to_string(sizeClass); }
};

inline constexpr std::array densities{Density{800}, Density{1600}, Density{3200}};

}  // namespace quorvane
