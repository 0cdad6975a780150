// What listeners hear of fingers, the mouse and keys. Positions are in content units.
#pragma once

#include <functional>

#include "engine/geometry.h"

namespace quorvane {

class Node;

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
  TouchPhase phase;
  /// The same for every event of one finger's stay on the screen.
  int id;
  Point position;
  Point start;
  /// The finger has been too far from its start for this to be a tap.
  bool dragged;
  double time;
  /// Sends the rest of this touch to another node.
  std::function<void(Node&)> handFocusTo;
  /// The touch was held back as a tap of a quick series and is given only now that it drags or
  /// pinches. It is for what follows a finger: a control that acts on a tap takes none of it, since
  /// the earlier tap is what brought that control under the finger.
  bool givenLate = false;
  /// Set by a control that acts on the touch's end as on a tap, wherever the finger has gone, as a
  /// button does on its release. The touch then counts as a tap of its quick series, however far
  /// it slid, so that the taps that follow soon are the careless tail of this one.
  mutable bool takenAsTap = false;

  bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
  Point position;
  /// Which tap of a quick series this is: 1 for a single tap, 2 for the second of a double tap.
  int count;

  /// The second tap of a series, or the fourth and so on, so that two double taps in quick
  /// succession count as two while the third of a triple tap counts as none.
  bool endsDoubleTap() const { return count % 2 == 0; }
};

struct WheelEvent {
  Point position;
  /// How far to scroll towards the end of a list.
  double distance;
};

enum class Key { back, b, other };
enum class KeyPhase { down, up };

/// Sent on the event bus.
struct KeyEvent {
  Key key;
  KeyPhase phase;
  /// A listener sets this to keep the platform from acting on the key.
  mutable bool handled = false;
};

}  // namespace quorvane
