// The engine as a whole. The app uses its parts; a host drives it through its functions.
#pragma once

#include <optional>

#include "engine/event_bus.h"
#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/stage.h"
#include "engine/timers.h"
#include "engine/transitions.h"

namespace quorvane {

class Engine {
 public:
  /// The clock starts at 0.
  Engine(Canvas& ruler, Size contentSize) : stage(ruler, contentSize) {}

  /// Moves transitions and fires timers; call it before each frame. Before input between frames,
  /// set the clock alone, so that what the input starts is timed from the right moment.
  void advanceTo(double now);

  /// When `advanceTo` next has something to do; nothing while the app is at rest.
  std::optional<double> nextDue() const;

  /// Whether the screen has changed since `drawFrame`.
  bool needsFrame() const { return stage.hasChanged(); }
  void drawFrame(Canvas& canvas, const Matrix& toSurface = {});

  // Positions are in content units.
  void touch(TouchPhase phase, int id, Point position);
  void wheel(Point position, double distance);
  void cancelTouches();

  /// Says whether the app has used the key.
  bool key(Key which, KeyPhase phase);

  Clock clock;
  EventBus events;
  Stage stage;
  Transitions transitions{clock};
  Input input{stage, clock};
  SceneManager scenes{stage, transitions, input};

 private:
  void tidyUp();
};

}  // namespace quorvane
