/*
 * Drawing goes through a Cairo context into one surface in memory, and both the ink box and the
 * PNG are read back from that same surface. The reading goes through pixels(), which gives a view
 * of the surface and not a copy. Writing reduces the pixels to a palette and hands libpng one
 * index per pixel.
 */
#include "bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quorvane {
namespace {

/// PNG stores colours that are not multiplied by their alpha.
std::vector<png_byte> straightRgba(std::span<const Pixel> palette) {
  std::vector<png_byte> bytes;
  for (const Pixel pixel : palette) {
    const Pixel alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      const Pixel channel = pixel >> shift & 0xff;
      // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
      // 128. Alpha 0 has to be caught before the division.
      bytes.push_back(static_cast<png_byte>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha));
    }
    bytes.push_back(static_cast<png_byte>(alpha));
  }
  return bytes;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {}

void Bitmap::paste(const Bitmap& other, int x, int y) {
  cairo_set_source_surface(context(), other.surface_.get(), x, y);
  cairo_paint(context());
}

PixelBox Bitmap::inkBox() const {
  const std::span<const Pixel> all = pixels();
  // Starts inside out, so the first inked pixel sets every side: one at (3, 5) gives 3, 5, 4, 6.
  // Rows are walked downwards, so the bottom needs no maximum.
  PixelBox box{.left = width_, .top = height_};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (all[y * width_ + x] == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    }
  }
  return box;
}

void Bitmap::writePng(const std::filesystem::path& file) const {
  const IndexedPixels indexed = reduceToPalette(pixels());
  const std::vector<png_byte> colours = straightRgba(indexed.palette);

  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width_),
                  .height = static_cast<png_uint_32>(height_),
                  .format = PNG_FORMAT_RGBA_COLORMAP,
                  .colormap_entries = static_cast<png_uint_32>(indexed.palette.size())};
  // The row stride is the width because an index takes one byte. On failure libpng leaves its
  // reason in `image.message`.
  if (!png_image_write_to_file(&image, file.c_str(), false, indexed.indices.data(), width_,
                               colours.data())) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

std::span<const Pixel> Bitmap::pixels() const {
  // Cairo may still hold drawing back, so it must be flushed before its memory is read directly.
  cairo_surface_flush(surface_.get());
  // Cairo pads a row to four bytes, which with four bytes to a pixel is no padding at all.
  return {reinterpret_cast<const Pixel*>(cairo_image_surface_get_data(surface_.get())),
          static_cast<std::size_t>(width_ * height_)};
}

}  // namespace quorvane
