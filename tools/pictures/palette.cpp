#include "palette.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>

namespace quorvane {
namespace {

constexpr std::size_t paletteSize = 256;

struct Shade {
  Pixel pixel = 0;
  double weight = 0;
  /// The nearest palette entry so far, and the squared distance to it.
  std::uint8_t entry = 0;
  int error = std::numeric_limits<int>::max();
};

int squaredDistance(Pixel a, Pixel b) {
  int sum = 0;
  for (const int shift : {0, 8, 16, 24}) {
    const int step = static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff);
    sum += step * step;
  }
  return sum;
}

std::vector<Shade> shadesOf(std::span<const Pixel> pixels) {
  // Ordered, so that ties fall the same way in every build.
  std::map<Pixel, int> counts;
  for (const Pixel pixel : pixels) ++counts[pixel];

  std::vector<Shade> shades;
  for (const auto& [pixel, count] : counts) {
    shades.push_back({.pixel = pixel, .weight = static_cast<double>(count)});
  }
  return shades;
}

}  // namespace

IndexedPixels reduceToPalette(std::span<const Pixel> pixels) {
  std::vector<Shade> shades = shadesOf(pixels);
  IndexedPixels result;

  // Each new entry goes to the shade that the entries so far serve worst.
  while (result.palette.size() < std::min(paletteSize, shades.size())) {
    const Pixel chosen = std::ranges::max(shades, {}, [](const Shade& shade) {
                           return shade.weight * shade.error;
                         }).pixel;
    for (Shade& shade : shades) {
      const int error = squaredDistance(shade.pixel, chosen);
      if (error >= shade.error) continue;
      shade.error = error;
      shade.entry = static_cast<std::uint8_t>(result.palette.size());
    }
    result.palette.push_back(chosen);
  }

  std::unordered_map<Pixel, std::uint8_t> entries;
  for (const Shade& shade : shades) entries[shade.pixel] = shade.entry;
  result.indices.reserve(pixels.size());
  for (const Pixel pixel : pixels) result.indices.push_back(entries[pixel]);
  return result;
}

}  // namespace quorvane
