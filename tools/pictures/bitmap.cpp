#include "bitmap.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace quorvane {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {}

void Bitmap::paste(const Bitmap& other, int x, int y) {
  cairo_set_source_surface(context(), other.surface_.get(), x, y);
  cairo_paint(context());
}

PixelBox Bitmap::inkBox() const {
  cairo_surface_t* surface = surface_.get();
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  PixelBox box{.left = width, .top = height};
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      // Colours are premultiplied, so a transparent pixel is all zeros.
      if (row[x] == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    }
  }
  return box;
}

void Bitmap::writePng(const std::filesystem::path& file) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
  }
}

}  // namespace quorvane
