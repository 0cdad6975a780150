/*
 * Decodes each PNG once and cuts frames from it, which are kept by file, source box and tint. Each
 * entry is a list of copies, every further one half the size of the one before, grown when a
 * smaller one is asked for. Surfaces handed out stay owned by the store.
 */
#include "hosts/cairo/image_store.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace quorvane {
namespace {

constexpr int bytesPerPixel = 4;

std::runtime_error unreadable(const std::filesystem::path& file) {
  return std::runtime_error("cannot read the picture " + file.string());
}

CairoSurface cropped(cairo_surface_t* image, const Box& box) {
  if (box.left < 0 || box.top < 0 || box.right() > cairo_image_surface_get_width(image) ||
      box.bottom() > cairo_image_surface_get_height(image)) {
    throw std::runtime_error("a frame lies outside its sheet");
  }
  const int stride = cairo_image_surface_get_stride(image);
  // The result points into the image's own pixels, so the image must outlive it. With a stride of
  // 400, a box at left 10 and top 2 starts at byte 840.
  unsigned char* corner = cairo_image_surface_get_data(image) +
                          static_cast<std::ptrdiff_t>(box.top * stride + box.left * bytesPerPixel);
  return CairoSurface(cairo_image_surface_create_for_data(
      corner, cairo_image_surface_get_format(image), static_cast<int>(box.width),
      static_cast<int>(box.height), stride));
}

/// A copy at full or half size. Halving with the bilinear filter takes the mean of four pixels.
CairoSurface copied(cairo_surface_t* image, int divisor) {
  // Rounds up, so a width of 5 halves to 3 and a width of 1 stays 1.
  CairoSurface copy(cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, (cairo_image_surface_get_width(image) + divisor - 1) / divisor,
      (cairo_image_surface_get_height(image) + divisor - 1) / divisor));
  const CairoContext context(cairo_create(copy.get()));
  cairo_scale(context.get(), 1.0 / divisor, 1.0 / divisor);
  cairo_set_source_surface(context.get(), image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint(context.get());
  return copy;
}

CairoSurface tinted(cairo_surface_t* image, Color tint) {
  CairoSurface copy = copied(image, 1);
  // Cairo must finish drawing before the pixels are touched directly, and be told afterwards that
  // they changed.
  cairo_surface_flush(copy.get());
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(copy.get()));
  const int count = cairo_image_surface_get_stride(copy.get()) / bytesPerPixel *
                    cairo_image_surface_get_height(copy.get());
  for (int i = 0; i < count; ++i) {
    const auto channel = [pixel = pixels[i]](int shift, std::uint32_t factor) {
      // Dividing by 255 keeps a full factor exact: 200 by 128 gives 100, by 255 stays 200. Colours
      // are premultiplied and can only shrink here, so none comes to exceed its alpha.
      return ((pixel >> shift & 0xFF) * factor / 255) << shift;
    };
    pixels[i] =
        channel(24, 255) | channel(16, tint.red) | channel(8, tint.green) | channel(0, tint.blue);
  }
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

}  // namespace

Size ImageStore::sizeOf(const std::string& file) const {
  // A PNG's width and height are the big-endian words at bytes 16 and 20.
  std::array<unsigned char, 24> header{};
  std::ifstream stream(folder_ / file, std::ios::binary);
  if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) {
    throw unreadable(folder_ / file);
  }
  const auto word = [&header](std::size_t at) {
    // The 256.0 makes this floating point, so large words cannot overflow an int. Bytes 0, 0, 1,
    // 44 give 300.
    return ((header[at] * 256.0 + header[at + 1]) * 256 + header[at + 2]) * 256 + header[at + 3];
  };
  return {word(16), word(20)};
}

cairo_surface_t* ImageStore::frame(const std::string& file, const Box& source, Color tint,
                                   int halvings) {
  // Alpha is left out, so a fading picture keeps using one entry.
  const int rgb = tint.red << 16 | tint.green << 8 | tint.blue;
  auto& copies = frames_[{file, source.left, source.top, source.width, source.height, rgb}];
  if (copies.empty()) {
    CairoSurface plain = cropped(decoded(file), source);
    copies.push_back(rgb == 0xFFFFFF ? std::move(plain) : tinted(plain.get(), tint));
  }
  while (static_cast<int>(copies.size()) <= halvings) {
    copies.push_back(copied(copies.back().get(), 2));
  }
  return copies[halvings].get();
}

cairo_surface_t* ImageStore::decoded(const std::string& file) {
  CairoSurface& image = files_[file];
  // A failed decode is kept as well, so later calls throw without reading the file again.
  if (!image) image.reset(cairo_image_surface_create_from_png((folder_ / file).c_str()));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) throw unreadable(folder_ / file);
  return image.get();
}

}  // namespace quorvane
