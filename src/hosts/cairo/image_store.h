// Decoded images, and their frames tinted and halved. Cairo's cheap bilinear filter is only smooth
// down to half size, so smaller pictures are drawn from smaller copies.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "hosts/cairo/cairo_handles.h"

namespace quorvane {

/// A missing or damaged file throws std::runtime_error.
class ImageStore {
 public:
  explicit ImageStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Reads no more than the file's header.
  Size sizeOf(const std::string& file) const;

  /// The pixels in `source` alone, so that no neighbour can bleed in, halved `halvings` times.
  cairo_surface_t* frame(const std::string& file, const Box& source, Color tint, int halvings);

 private:
  using FrameKey = std::tuple<std::string, double, double, double, double, int>;

  cairo_surface_t* decoded(const std::string& file);

  std::filesystem::path folder_;
  std::map<std::string, CairoSurface> files_;
  /// An untinted frame at full size shares its file's pixels.
  std::map<FrameKey, std::vector<CairoSurface>> frames_;
};

}  // namespace quorvane
