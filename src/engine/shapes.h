// The nodes that draw something themselves: their common base, and rectangles, circles and lines.
#pragma once

#include <vector>

#include "engine/node.h"

namespace quorvane {

/// A box of some size, with a fill and an outline.
class Shape : public Node {
 public:
  Box localBounds() const override;

  /// The point of the box that stands at the node's position: (0, 0) is its top left corner and
  /// (1, 1) its bottom right. At first it is the middle.
  Point anchor() const { return anchor_; }
  void setAnchor(Point anchor) { change(anchor_, anchor); }

  /// For a text this is its colour, and for an image its tint.
  Color fill() const { return paint_.fill; }
  void setFill(Color color) { change(paint_.fill, color); }
  void setStroke(Color color, double width);
  const Paint& paint() const { return paint_; }

 protected:
  Shape(Group& parent, Point position, Size size, Color fill);

  void setSize(Size size) { change(size_, size); }

  /// The canvas's transform is already set, and the paint already faded.
  virtual void drawShape(Canvas& canvas, const Paint& paint) const = 0;

 private:
  void draw(Canvas& canvas, const DrawState& state) const final;

  Size size_;
  Point anchor_ = {0.5, 0.5};
  Paint paint_;
};

class Rectangle final : public Shape {
 public:
  Rectangle(Group& parent, Point position, Size size, Color fill, double cornerRadius = 0)
      : Shape(parent, position, size, fill), cornerRadius_(cornerRadius) {}

  using Shape::setSize;
  double cornerRadius() const { return cornerRadius_; }

 private:
  void drawShape(Canvas& canvas, const Paint& paint) const override;

  double cornerRadius_;
};

class Circle final : public Shape {
 public:
  Circle(Group& parent, Point center, double radius, Color fill)
      : Shape(parent, center, {2 * radius, 2 * radius}, fill) {}

 private:
  void collectHits(Point point, std::vector<Node*>& hits) override;
  void drawShape(Canvas& canvas, const Paint& paint) const override;
};

/// Runs through two or more points, given in its group's coordinates.
class Line final : public Shape {
 public:
  Line(Group& parent, std::vector<Point> points, Color color, double width);

  Box localBounds() const override;
  const std::vector<Point>& points() const { return points_; }

 private:
  void drawShape(Canvas& canvas, const Paint& paint) const override;

  std::vector<Point> points_;
};

}  // namespace quorvane
