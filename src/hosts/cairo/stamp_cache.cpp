/*
 * Keeps rendered alpha masks of shapes and paints them with the context's current source. A shape
 * is traced only when no stamp has its name and matrix, so equal names must mean equal shapes.
 */
#include "hosts/cairo/stamp_cache.h"

#include <utility>

namespace quorvane {

void setMatrix(cairo_t* context, const Matrix& matrix) {
  const cairo_matrix_t converted = {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  cairo_set_matrix(context, &converted);
}

void StampCache::beginFrame() {
  for (auto entry = stamps_.begin(); entry != stamps_.end();) {
    // A stamp not used since the last call goes.
    entry = std::exchange(entry->second.used, false) ? std::next(entry) : stamps_.erase(entry);
  }
}

void StampCache::fill(cairo_t* context, std::string name, const Box& bounds,
                      const Matrix& transform, const std::function<void(cairo_t*)>& trace) {
  // Snapping to quarter pixels lets nearby positions share a stamp: 10.3 becomes 10.25, split into
  // pixel 10 and 0.25 in the key.
  const Point origin = {std::round(transform.tx * 4) / 4, std::round(transform.ty * 4) / 4};
  const Point pixel = {std::floor(origin.x), std::floor(origin.y)};
  Matrix local = transform;
  local.tx = origin.x - pixel.x;
  local.ty = origin.y - pixel.y;

  Stamp& stamp = stamps_[{local.a, local.b, local.c, local.d, local.tx, local.ty, std::move(name)}];
  stamp.used = true;
  if (!stamp.mask) {
    const Box covered = local.apply(bounds);
    stamp.corner = {std::floor(covered.left), std::floor(covered.top)};
    stamp.mask.reset(cairo_image_surface_create(
        CAIRO_FORMAT_A8, static_cast<int>(std::ceil(covered.right() - stamp.corner.x)),
        static_cast<int>(std::ceil(covered.bottom() - stamp.corner.y))));
    const CairoContext painter(cairo_create(stamp.mask.get()));
    // Moves the shape's corner to the mask's origin; painting adds it back.
    setMatrix(painter.get(), Matrix{.tx = -stamp.corner.x, .ty = -stamp.corner.y} * local);
    trace(painter.get());
    cairo_fill(painter.get());
  }
  cairo_identity_matrix(context);
  cairo_mask_surface(context, stamp.mask.get(), pixel.x + stamp.corner.x, pixel.y + stamp.corner.y);
}

}  // namespace quorvane
