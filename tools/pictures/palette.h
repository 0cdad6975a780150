// Reduces a picture to 256 colours. Flat art has only a few dozen; the thousands of others are
// blends along its edges, where a near miss cannot be seen and the file shrinks by half.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

/// Alpha in the top byte, then red, green and blue premultiplied by it.
using Pixel = std::uint32_t;

struct IndexedPixels {
  std::vector<Pixel> palette;
  std::vector<std::uint8_t> indices;
};

/// Every palette entry is a colour of the picture, and the colours of large areas stay exact.
IndexedPixels reduceToPalette(std::span<const Pixel> pixels);

}  // namespace quorvane
