// A picture in memory, transparent until it is drawn on.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <span>

#include "palette.h"

namespace quorvane {

/// The pixels from left to right and from top to bottom, right and bottom excluded.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class Bitmap {
 public:
  Bitmap(int width, int height);

  cairo_t* context() { return context_.get(); }

  /// Draws `other` with its top left corner at (x, y).
  void paste(const Bitmap& other, int x, int y);

  /// The box around every pixel that is not wholly transparent; inside out if there is none.
  PixelBox inkBox() const;

  /// With a palette, since phones download these files.
  void writePng(const std::filesystem::path& file) const;

 private:
  std::span<const Pixel> pixels() const;

  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace quorvane
