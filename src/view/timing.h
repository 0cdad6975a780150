// The times that the parts of the model view share.
#pragma once

#include "engine/scene_manager.h"
#include "sim/model_class.h"

namespace quorvane {

/// Whether a show or a hide is animated.
enum class Pace { animated, atOnce };

// In milliseconds.
inline constexpr double fadeInTime = 500;
inline constexpr double fadeOutTime = 200;
inline constexpr double graphSlideTime = 500;
/// Between an action and its slower consequence, so that listeners and the screen go first.
inline constexpr double stepDelay = 10;

constexpr double timeFor(Pace pace, double animatedTime) {
  return pace == Pace::atOnce ? 0 : animatedTime;
}

// The model's years stand among the scene manager's variables, for those who show runs without
// knowing the model.

inline void publishTimeline(SceneManager& scenes, Timeline timeline) {
  scenes.setVariable("runTime", timeline.runTime);
  scenes.setVariable("timeStep", timeline.timeStep);
}

inline Timeline publishedTimeline(const SceneManager& scenes) {
  return {.timeStep = scenes.getVariable("timeStep"), .runTime = scenes.getVariable("runTime")};
}

}  // namespace quorvane
