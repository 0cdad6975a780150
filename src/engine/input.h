// Turns the host's fingers and wheel into events for nodes: hit-testing, touch focus and taps.
#pragma once

#include <map>
#include <optional>

#include "engine/stage.h"
#include "engine/timers.h"

namespace quorvane {

/// An event is offered to the nodes under it, front to back, and from each up through its groups,
/// until one handles it. A touch then stays with whichever handled its beginning, wherever the
/// finger goes. A tap is offered afresh after the touch has ended.
class Input {
 public:
  Input(Stage& stage, const Clock& clock) : stage_(stage), clock_(clock) {}

  void touch(TouchPhase phase, int id, Point position);
  void wheel(const WheelEvent& event);

  /// While off, a finger that comes down beside another is ignored.
  void setMultiTouch(bool on) { multiTouch_ = on; }

  /// Ignores all that begins while blocked.
  void setBlocked(bool blocked) { blocked_ = blocked; }

  /// Cancels every touch in progress. What those fingers do until they lift is ignored.
  void cancelTouches();

  /// Cancels the touches on nodes that have been hidden or removed since they were pressed, so that
  /// no release acts on a button that is no longer there.
  void cancelStaleTouches();

 private:
  struct Touch {
    Point start;
    Point position;
    bool dragged = false;
    /// This finger or another has dragged: the still finger of a pinch is no tap either.
    bool inGesture = false;
    Ref<Node> focus;
    /// The nodes that have held the touch and were shown at that time.
    std::vector<Ref<Node>> holders;
  };

  struct Tap {
    Point position;
    double time;
    int count;
  };

  void begin(int id, Point position);
  void finish(int id, TouchPhase phase);
  void tap(Point position);
  void focus(int id, Node& node);
  TouchEvent eventFor(TouchPhase phase, int id, const Touch& touch);
  double shorterSide() const;

  Stage& stage_;
  const Clock& clock_;
  std::map<int, Touch> touches_;
  std::optional<Tap> lastTap_;
  bool multiTouch_ = false;
  bool blocked_ = false;
};

}  // namespace quorvane
