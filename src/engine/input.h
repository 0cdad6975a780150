// Turns the host's fingers and wheel into events for nodes: hit-testing, touch focus and taps. It
// also says which keys the app hears.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input_events.h"
#include "engine/stage.h"
#include "engine/timers.h"

namespace quorvane {

/// An event is offered to the nodes under it, front to back, and from each up through its groups,
/// until one handles it. A touch then stays with whichever handled its beginning, wherever the
/// finger goes. A tap is offered afresh after the touch has ended.
///
/// Fingers that come down soon after the last one lifted, and near it, form a quick series, which
/// was meant for what lay within reach of its first press: whatever happens between them, a fade,
/// a slide, a finger held a little longer or pressed while input was blocked. So no press of the
/// series is held, and no tap of it offered, where the earlier ones brought something else under
/// the finger, as the next screen's icon, pause in the place of play, or the picture where a menu
/// or a tick stood. A control of the same look in the same place counts as the one that was there.
/// A press held back still goes, once it turns out to drag or to be a finger of a pinch, to what
/// follows a finger, as a list or a slider does, but to no control that acts on a tap.
///
/// A press that a control took as a tap, as a button takes its release, is a tap of its series
/// however far the finger slid. A swipe that only a list, a slider or the picture followed is none.
/// Anywhere within such a control's reach, its hit area too, counts as near the tap, and so does
/// the reach of whatever comes to stand in its place, as the main menu's exit icon stands where a
/// back icon stood: two quick taps on one icon are one, however far apart on it they land. Beyond
/// those, a finger is near within a distance of the last one, or of the one that the series was
/// meant for, since a hurried finger wanders about the place it means.
///
/// A series swallows the careless tail of a double or triple tap, but not a pupil's taps again and
/// again, as on pause until it pauses: so its fourth finger, and each third one after, is meant for
/// what lies under it, as its first was. The count goes on, so two double clicks still zoom twice.
class Input {
 public:
  Input(Stage& stage, const Clock& clock) : stage_(stage), clock_(clock) {}

  void touch(TouchPhase phase, int id, Point position);
  void wheel(const WheelEvent& event);

  /// While off, a finger that comes down beside another is ignored.
  void setMultiTouch(bool on) { multiTouch_ = on; }

  /// Ignores all that begins while blocked.
  void setBlocked(bool blocked) { blocked_ = blocked; }

  /// Cancels every touch in progress, and every press of a key. What those fingers and keys do
  /// until they lift is ignored.
  void cancelTouches();

  /// Whether the app is to hear a key go down or up. A key acts only where it went down, as a
  /// finger does: one held across a change of screen does nothing on the next.
  bool hears(Key key, KeyPhase phase);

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
    /// Where it took presses then: its bounds, or the circle within them, seen from the screen.
    Matrix fromScreen;
    Box bounds;
    bool round = false;

    bool reaches(Point position) const;
  };

  /// Fingers that came down soon after each other and near each other.
  struct Series {
    /// What lay within reach of the press that it was last meant for.
    std::vector<Sight> seen;
    /// The control that took that press as a tap, and what handed it the press, as they were then.
    std::vector<Sight> control;
    /// The fingers that have come down in it, heard or not.
    int fingers = 0;
    /// The taps since it began, or since a finger of it last slid, whether or not they were
    /// offered.
    int taps = 0;
    /// Where the finger that it was last meant for came down.
    Point meantStart;
    /// Where the last finger to lift came down and lifted, and when; none before the first lifts.
    Point lastStart;
    Point lastEnd;
    std::optional<double> liftTime;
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
    /// What was within reach of its start, and the holders.
    std::vector<Sight> seen;
    /// The holders and their hit areas, as they were before the press could change them.
    std::vector<Sight> reach;
    /// It came down in a series that was meant for an earlier finger.
    bool followsOn = false;
    /// The series that it came down in, which a later finger may have left for one of its own.
    std::shared_ptr<Series> series;
    /// Not yet given to what lies under its start, since it may be a tap that a quick series meant
    /// for something else.
    bool heldBack = false;
    /// Held back, and given once it turned out to be no tap.
    bool givenLate = false;
    /// A control acted on its end as on a tap.
    bool takenAsTap = false;
  };

  void begin(int id, Point position);
  /// Offers the beginning of a touch to what lies under its start.
  void press(int id, bool mayHoldBack);
  /// Gives the presses held back that have turned out to be no taps to what lies under them.
  void pressGestures();
  void finish(int id, TouchPhase phase);
  /// Ends a finger's stay in its series, and counts it if it was a tap.
  void lift(const Touch& touch, TouchPhase phase, bool heard);
  void tap(Point position, const Series& series);
  /// Whether a finger coming down there now goes on the series.
  bool followsClosely(Point position) const;
  /// Whether a press there reaches the series' control, or what stands in its place now.
  bool onControl(Point position) const;
  /// Whether the series began with this control, or one of its look in its place, within reach.
  static bool wasThere(Node& node, const Series& series);
  /// What is shown under a point, front to back, and the groups above it.
  std::vector<Sight> seeAt(Point position) const;
  static Sight sightOf(Node& node);
  void focus(int id, Node& node);
  TouchEvent eventFor(TouchPhase phase, int id, const Touch& touch);
  double shorterSide() const;

  Stage& stage_;
  const Clock& clock_;
  std::map<int, Touch> touches_;
  /// Fingers that came down while input was blocked or beside another without multi-touch. Nothing
  /// hears them, but they go on the series.
  std::map<int, Touch> unheard_;
  /// The series that the last finger came down in.
  std::shared_ptr<Series> series_;
  /// The keys that went down while input was heard, and have not been let go or cancelled since.
  std::set<Key> keysDown_;
  bool multiTouch_ = false;
  bool blocked_ = false;
};

}  // namespace quorvane
