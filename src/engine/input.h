// Turns the host's fingers and wheel into events for nodes: hit-testing, touch focus and taps.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "engine/timers.h"

namespace quorvane {

/// An event is offered to the nodes under it, front to back, and from each up through its groups,
/// until one handles it. A touch then stays with whichever handled its beginning, wherever the
/// finger goes. A tap is offered afresh after the touch has ended.
///
/// Taps soon after each other and near each other form a quick series, which was meant for what
/// lay under its first tap. A later press of the series is not held by a node that an earlier tap
/// brought under the finger, unless it turns out to be no tap: a drag, or a finger of a pinch. Even
/// then it goes only to what follows a finger, as a list or a slider does, and to no control that
/// acts on a tap. And once a tap has pressed a control that its press took away, as play gives
/// way to pause, neither that tap nor the rest of its series reaches what the control leaves
/// uncovered.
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

  // These change nothing: they let a test ask where a press would land.

  /// The node that a touch is with now; null if nothing holds it.
  Node* holderOf(int id) const;

  /// The nodes that an event at a point is offered to, in order: each node there, front to back,
  /// and then the groups above it, none of them twice.
  std::vector<Node*> offeredAt(Point point) const;

 private:
  /// A node that was shown under a press, and what it showed where.
  struct Sight {
    Ref<Node> node;
    /// The name of its picture, or its words; empty for a node that has neither.
    std::string look;
    Point place;
  };

  struct Touch {
    Point start;
    Point position;
    bool dragged = false;
    /// This finger or another has dragged: the still finger of a pinch is no tap either.
    bool inGesture = false;
    Ref<Node> focus;
    /// The nodes that have held the touch and were shown at that time.
    std::vector<Ref<Node>> holders;
    /// What was shown under its start, and the holders.
    std::vector<Sight> seen;
    /// Not yet given to what lies under its start, since it may be a tap that a quick series meant
    /// for something else.
    bool heldBack = false;
    /// Held back, and given once it turned out to be no tap.
    bool givenLate = false;
  };

  struct Tap {
    Point position;
    double time;
  };

  /// A tap that was offered, and its place in a quick series of taps.
  struct CountedTap : Tap {
    int count;
  };

  /// The last tap, whether or not it was offered, and what was shown where its series began.
  struct SeenTap : Tap {
    std::vector<Sight> seen;
    /// A tap of the series has pressed a control away.
    bool spent;
  };

  void begin(int id, Point position);
  /// Offers the beginning of a touch to what lies under its start.
  void press(int id, bool mayHoldBack);
  /// Gives the presses held back that have turned out to be no taps to what lies under them.
  void pressGestures();
  void finish(int id, TouchPhase phase);
  void tap(Point position);
  /// Whether a tap there now would come soon after the earlier one, and near it.
  bool followsClosely(const Tap& earlier, Point position) const;
  /// Whether a control has come under the finger since the first tap of this quick series.
  bool hasAppeared(Node& taker, Point position) const;
  void seeAt(Touch& touch, Point position);
  static Sight sightOf(Node& node);
  void focus(int id, Node& node);
  TouchEvent eventFor(TouchPhase phase, int id, const Touch& touch);
  double shorterSide() const;

  Stage& stage_;
  const Clock& clock_;
  std::map<int, Touch> touches_;
  std::optional<CountedTap> lastOffered_;
  std::optional<SeenTap> lastTap_;
  bool multiTouch_ = false;
  bool blocked_ = false;
};

}  // namespace quorvane
