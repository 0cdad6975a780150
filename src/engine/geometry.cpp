/*
 * Computes the affine transforms that place content on a surface, nest nodes and map points back
 * for hit testing.
 */
#include "engine/geometry.h"

namespace quorvane {

Matrix Matrix::fitting(Size content, Size surface) {
  // The tighter side decides: 100 x 200 in 300 x 400 gives min(3, 2) = 2, with tx 50 and ty 0.
  const double scale = std::min(surface.width / content.width, surface.height / content.height);
  return {.a = scale,
          .d = scale,
          .tx = std::round((surface.width - content.width * scale) / 2),
          .ty = std::round((surface.height - content.height * scale) / 2)};
}

Box Matrix::apply(const Box& box) const {
  const Point middle = apply(box.center());
  // Absolute values keep the extents positive under rotation: a quarter turn makes a 4 x 2 box 2 x
  // 4.
  const Point half = {(std::abs(a) * box.width + std::abs(c) * box.height) / 2,
                      (std::abs(b) * box.width + std::abs(d) * box.height) / 2};
  return Box::between(middle - half, middle + half);
}

Matrix Matrix::inverse() const {
  // Must not be 0, as it would be for a scale of 0.
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace quorvane
