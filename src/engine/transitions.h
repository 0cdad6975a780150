// Moves nodes' properties over time. The latest word on a property holds: a later transition takes
// it over, and so does a change made at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "engine/timers.h"

namespace quorvane {

enum class Easing { linear, out, inOut };

struct Transition {
  /// With no time and no delay everything happens at once, the calls included.
  double time = 0;
  double delay = 0;
  std::optional<double> x, y, scale, rotation, alpha;
  Easing easing = Easing::linear;
  /// On every frame while the transition runs, the last included.
  std::function<void()> onFrame;
  /// When the time is up, even if every property has been taken over meanwhile.
  std::function<void()> onComplete;
};

class Transitions {
 public:
  /// Names a transition, so that it can be cancelled. The default names none.
  enum class Id : std::uint64_t {};

  explicit Transitions(const Clock& clock) : clock_(clock) {}

  /// The transition ends silently if its node is removed.
  Id to(Node& node, Transition transition);

  /// Like `to`, for the engine's own moves: `cancelAll` leaves it running.
  Id toRegardless(Node& node, Transition transition);

  // Both leave properties where they stand and skip the completions.
  void cancel(Id id);
  void cancelAll();

  /// Brings every transition up to the clock's time.
  void update();

  /// When a frame is next needed; the clock's time while anything moves.
  std::optional<double> nextDue() const;

 private:
  struct Track {
    Node::Property property;
    double from;
    double to;
  };

  struct Running {
    Id id;
    Ref<Node> node;
    Transition transition;
    double start;
    bool survivesCancelAll;
    bool begun = false;
    bool over = false;
    std::vector<Track> tracks;
  };

  Id add(Node& node, Transition transition, bool survivesCancelAll);
  static void begin(Running& running);
  static void apply(Running& running, double progress);
  void complete(Running& running);

  const Clock& clock_;
  std::uint64_t count_ = 0;
  std::vector<std::shared_ptr<Running>> running_;
  /// During a completion, when its transition ended. What it starts begins then rather than at the
  /// frame's time, so that a chain of short steps takes as long as their sum.
  std::optional<double> chainTime_;
};

}  // namespace quorvane
