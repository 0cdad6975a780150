// Points, boxes and affine transforms. x grows to the right, y downwards, and angles turn
// clockwise.
#pragma once

#include <algorithm>
#include <cmath>

namespace quorvane {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
  double width = 0;
  double height = 0;

  friend Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
  bool operator==(const Size&) const = default;
};

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  static Box between(Point min, Point max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  Point center() const { return {left + width / 2, top + height / 2}; }
  Size size() const { return {width, height}; }

  bool contains(Point p) const {
    return p.x >= left && p.x <= right() && p.y >= top && p.y <= bottom();
  }
  bool overlaps(const Box& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() &&
           other.top < bottom();
  }
  Box united(const Box& other) const {
    return between({std::min(left, other.left), std::min(top, other.top)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }
  /// The point itself if it lies within, else the nearest point of the edge.
  Point nearestTo(Point p) const {
    return {std::clamp(p.x, left, right()), std::clamp(p.y, top, bottom())};
  }
  Box grown(double margin) const {
    return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
  }
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// Scales `content` uniformly to the largest size that fits `surface`, and centres it there.
  static Matrix fitting(Size content, Size surface);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the transformed one.
  Box apply(const Box& box) const;
  Matrix inverse() const;

  /// The transform that applies `inner` first.
  Matrix operator*(const Matrix& inner) const;
};

}  // namespace quorvane
