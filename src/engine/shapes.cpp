/*
 * Shape::draw decides whether a shape needs drawing and prepares transform and paint, then each
 * kind's drawShape makes the canvas call. Bounds come from size and anchor, except for a line,
 * whose points determine them.
 */
#include "engine/shapes.h"

namespace quorvane {

Shape::Shape(Group& parent, Point position, Size size, Color fill)
    : Node(parent), size_(size), paint_{fill} {
  setPosition(position);
}

Box Shape::localBounds() const {
  // A 100 by 40 box anchored at its middle starts at (-50, -20).
  return {-anchor_.x * size_.width, -anchor_.y * size_.height, size_.width, size_.height};
}

void Shape::setStroke(Color color, double width) {
  change(paint_.stroke, color);
  change(paint_.strokeWidth, width);
}

void Shape::draw(Canvas& canvas, const DrawState& state) const {
  if (paint_.fill.alpha == 0 && paint_.stroke.alpha == 0) return;
  // Grown by the stroke, since a level line has a box of no height and an outline reaches past its
  // box.
  const Box covered = state.transform.apply(localBounds().grown(paint_.strokeWidth));
  if (!covered.overlaps(state.visibleArea)) return;
  canvas.setTransform(state.transform);
  drawShape(canvas,
            {paint_.fill.faded(state.alpha), paint_.stroke.faded(state.alpha), paint_.strokeWidth});
}

void Rectangle::drawShape(Canvas& canvas, const Paint& paint) const {
  const Box box = localBounds();
  // A radius too large gives round ends: 8 on a 200 by 8 bar becomes 4.
  canvas.drawRectangle(box, std::min({cornerRadius_, box.width / 2, box.height / 2}), paint);
}

void Circle::collectHits(Point point, std::vector<Node*>& hits) {
  // The corners of the surrounding box do not count as hits.
  if (distance(point, localBounds().center()) <= width() / 2) hits.push_back(this);
}

void Circle::drawShape(Canvas& canvas, const Paint& paint) const {
  canvas.drawCircle(localBounds().center(), width() / 2, paint);
}

Line::Line(Group& parent, std::vector<Point> points, Color color, double width)
    : Shape(parent, {}, {}, transparent), points_(std::move(points)) {
  setStroke(color, width);
}

Box Line::localBounds() const {
  // Needs at least one point.
  Box bounds{points_.front().x, points_.front().y};
  for (const Point point : points_) bounds = bounds.united({point.x, point.y});
  return bounds;
}

void Line::drawShape(Canvas& canvas, const Paint& paint) const {
  canvas.drawLine(points_, paint.stroke, paint.strokeWidth);
}

}  // namespace quorvane
