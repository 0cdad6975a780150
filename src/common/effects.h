// What makes a node a button: the press effect, an action on release and an enlarged hit area.
#pragma once

#include <functional>

#include "engine/shapes.h"

namespace quorvane::effects {

/// Shrinks the node to 90 % while it is pressed.
void click(Node& node);

/// Calls `action` when a touch that the node holds ends, wherever the finger is lifted.
void onRelease(Node& node, std::function<void()> action);

/// Lays an unseen rectangle of 1.5 × `factor` times the node's size beneath it, which passes
/// touches to the node and swallows taps while both are shown. It neither moves nor hides with the
/// node; `Button` sees to that.
Rectangle& addBuffer(Node& node, double factor = 2);

}  // namespace quorvane::effects
