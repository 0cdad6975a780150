/*
 * Combines a node's properties into matrices that chain up through its groups, and reorders or
 * removes the node in the list of the group that owns it. Setters end in `change`, which asks the
 * stage for a frame only when a value differs.
 */
#include "engine/node.h"

#include <numbers>

#include "engine/stage.h"

namespace quorvane {

Node::Node(Group& parent) : stage_(parent.stage_), parent_(&parent) {}

void Node::set(Property property, double value) {
  slot(property).mover = 0;
  change(slot(property).value, value);
}

void Node::setPosition(Point position) {
  setX(position.x);
  setY(position.y);
}

void Node::setScale(double xScale, double yScale) {
  set(Property::xScale, xScale);
  set(Property::yScale, yScale);
}

bool Node::isShown() const {
  // A removed node has no parent either, so only the stage itself may count as shown without one.
  return showsItself() && (parent_ ? parent_->isShown() : this == &stage_);
}

Matrix Node::toParent() const {
  Matrix matrix{.a = xScale(), .d = yScale()};
  if (rotation() != 0) {
    const double radians = rotation() * std::numbers::pi / 180;
    const double sin = std::sin(radians);
    const double cos = std::cos(radians);
    matrix = Matrix{cos, sin, -sin, cos} * matrix;
  }
  // Puts the pivot on the position: at (100, 50), with scale 2, no rotation and pivot (10, 0), the
  // origin is (80, 50).
  const Point origin = position() - matrix.apply(pivot_);
  matrix.tx = origin.x;
  matrix.ty = origin.y;
  return matrix;
}

Matrix Node::toScreen() const {
  return parent_ ? parent_->toScreen() * toParent() : toParent();
}

void Node::toFront() {
  // The last child is the frontmost.
  if (parent_) parent_->children_.push_back(parent_->release(*this));
}

void Node::toBack() {
  if (!parent_) return;
  auto self = parent_->release(*this);
  parent_->children_.insert(parent_->children_.begin(), std::move(self));
}

void Node::removeSelf() {
  if (!parent_) return;
  // The stage is handed the node first, since `this` is still used below.
  stage_.retire(parent_->release(*this));
  parent_ = nullptr;
  expire();
}

void Node::swallowInput() {
  onTouch([](const TouchEvent&) { return true; });
  onTap([](const TapEvent&) { return true; });
  onWheel([](const WheelEvent&) { return true; });
}

void Node::addHitArea(Node& area) {
  hitAreas_.emplace_back(&area, area.life_);
}

std::vector<Node*> Node::hitAreas() const {
  std::vector<Node*> areas;
  for (const auto& [area, life] : hitAreas_) {
    if (!life.expired()) areas.push_back(area);
  }
  return areas;
}

void Node::invalidate() {
  stage_.setChanged(true);
}

void Node::collectHits(Point point, std::vector<Node*>& hits) {
  if (localBounds().contains(point)) hits.push_back(this);
}

}  // namespace quorvane
