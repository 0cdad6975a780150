#include "common/effects.h"

#include <optional>

#include "engine/group.h"

namespace quorvane::effects {

void click(Node& node) {
  constexpr double pressedScale = 0.9;
  struct RestingScale {
    double refXScale;
    double refYScale;
  };
  node.onTouch([&node, resting = std::optional<RestingScale>()](const TouchEvent& event) mutable {
    if (event.givenLate) return false;
    if (event.phase == TouchPhase::began) {
      if (!resting) resting = RestingScale{node.xScale(), node.yScale()};
      node.setScale(resting->refXScale * pressedScale, resting->refYScale * pressedScale);
    } else if (event.isOver() && resting) {
      // A touch that came by way of the hit area had no beginning here, and stored nothing.
      node.setScale(resting->refXScale, resting->refYScale);
    }
    return true;
  });
}

void onRelease(Node& node, std::function<void()> action) {
  node.onTouch([action = std::move(action)](const TouchEvent& event) {
    if (event.givenLate) return false;
    if (event.phase == TouchPhase::ended) {
      event.takenAsTap = true;
      action();
    }
    return true;
  });
}

Rectangle& addBuffer(Node& node, double factor) {
  const Size drawn = {node.width() * node.xScale(), node.height() * node.yScale()};
  auto& buffer =
      node.parent()->add<Rectangle>(node.position(), drawn * (1.5 * factor), transparent);
  // Where the pupil sees no button, the area takes nothing, and what lies beneath it hears.
  const Ref<Node> owner(node);
  buffer.onTouch([owner](const TouchEvent& event) {
    if (!owner || !owner->isShown() || event.givenLate) return false;
    if (event.phase == TouchPhase::began) event.handFocusTo(*owner.get());
    return true;
  });
  buffer.onTap([owner](const TapEvent&) { return owner && owner->isShown(); });
  node.addHitArea(buffer);
  node.toFront();
  return buffer;
}

}  // namespace quorvane::effects
