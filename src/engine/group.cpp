/*
 * Keeps children back to front in one vector: drawing walks it forwards and hit testing backwards,
 * so that the frontmost node is hit first. Both skip a child that does not show itself, along with
 * whatever it contains.
 */
#include "engine/group.h"

#include <algorithm>

namespace quorvane {

void Group::removeChildren() {
  while (!children_.empty()) children_.front()->removeSelf();
}

Box Group::localBounds() const {
  if (clip_) return *clip_;
  if (children_.empty()) return {};
  // Starts from a real child, since an empty box would pull the origin into the union.
  Box bounds = children_.front()->boundsInParent();
  for (const auto& child : children_) bounds = bounds.united(child->boundsInParent());
  return bounds;
}

void Group::draw(Canvas& canvas, const DrawState& state) const {
  Box visibleArea = state.visibleArea;
  if (clip_) {
    // The clip is a local box, so the group's own transform must be set before it is pushed.
    canvas.setTransform(state.transform);
    canvas.pushClip(*clip_);
    visibleArea = state.transform.apply(*clip_);
  }
  for (const auto& child : children_) {
    if (!child->showsItself()) continue;
    child->draw(canvas,
                {state.transform * child->toParent(), state.alpha * child->alpha(), visibleArea});
  }
  if (clip_) canvas.popClip();
}

void Group::collectHits(Point point, std::vector<Node*>& hits) {
  if (!showsItself() || (clip_ && !clip_->contains(point))) return;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    Node& node = **child;
    if (node.showsItself()) node.collectHits(node.toParent().inverse().apply(point), hits);
  }
}

void Group::expire() {
  Node::expire();
  for (const auto& child : children_) child->expire();
}

std::unique_ptr<Node> Group::release(const Node& child) {
  // `child` must belong to this group. Ownership passes to the caller, and the other children keep
  // their order.
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [&](const auto& owned) { return owned.get() == &child; });
  auto released = std::move(*found);
  children_.erase(found);
  invalidate();
  return released;
}

}  // namespace quorvane
