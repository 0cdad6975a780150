// A node that owns other nodes, draws them back to front, and moves and fades them as one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace quorvane {

class Group : public Node {
 public:
  explicit Group(Group& parent) : Node(parent) {}

  /// Makes a node in front of the group's other children.
  template <class T = Group, class... Args>
  T& add(Args&&... args) {
    auto node = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *node;
    children_.push_back(std::move(node));
    invalidate();
    return added;
  }

  /// Back to front.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  void removeChildren();

  using Node::setPivot;

  /// Confines drawing and input to a local box.
  void setClip(const Box& clip) { clip_ = clip; }
  const std::optional<Box>& clip() const { return clip_; }

  /// The box around all children, hidden ones included.
  Box localBounds() const override;

 protected:
  explicit Group(Stage* stage) : Node(stage) {}

  void draw(Canvas& canvas, const DrawState& state) const override;
  void collectHits(Point point, std::vector<Node*>& hits) override;
  void expire() override;

 private:
  friend class Node;
  std::unique_ptr<Node> release(const Node& child);

  std::vector<std::unique_ptr<Node>> children_;
  std::optional<Box> clip_;
};

}  // namespace quorvane
