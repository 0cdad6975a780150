/*
 * Moves node properties from their current values to targets as the clock advances. A transition
 * first claims the slots it moves, then updates write interpolated values until the time is up and
 * its completion runs. Cancelling only marks an entry as over; update is what removes it from the
 * list.
 */
#include "engine/transitions.h"

#include <utility>

namespace quorvane {
namespace {

double ease(Easing easing, double t) {
  switch (easing) {
    case Easing::out:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Easing::inOut:
      return t * t * (3 - 2 * t);
    case Easing::linear:
      break;
  }
  return t;
}

}  // namespace

Transitions::Id Transitions::to(Node& node, Transition transition) {
  return add(node, std::move(transition), false);
}

Transitions::Id Transitions::toRegardless(Node& node, Transition transition) {
  return add(node, std::move(transition), true);
}

Transitions::Id Transitions::add(Node& node, Transition transition, bool survivesCancelAll) {
  const Id id{++count_};
  // A completion sets the chain time: if a step ended at 100 and the frame is at 116, a follow-up
  // of 50 ms still ends at 150.
  const double start = chainTime_.value_or(clock_.now()) + transition.delay;
  const auto running =
      std::make_shared<Running>(Running{id, node, std::move(transition), start, survivesCancelAll});
  if (!running->node) return id;

  const bool delayed = running->transition.delay > 0;
  // Without a delay the starting values are read now; with one, at the first update after the
  // start.
  if (!delayed) begin(*running);
  if (delayed || running->transition.time > 0) {
    running_.push_back(running);
  } else {
    apply(*running, 1);
    complete(*running);
  }
  return id;
}

void Transitions::cancel(Id id) {
  for (const auto& running : running_) running->over |= running->id == id;
}

void Transitions::cancelAll() {
  for (const auto& running : running_) running->over |= !running->survivesCancelAll;
}

void Transitions::update() {
  // Callbacks may add to the list, so the loop walks a copy, which also keeps each entry alive.
  const auto present = running_;
  for (const auto& running : present) {
    const double elapsed = clock_.now() - running->start;
    if (running->over || !running->node || elapsed < 0) continue;
    if (!running->begun) begin(*running);

    const Transition& transition = running->transition;
    const bool finished = elapsed >= transition.time;
    // Finishing passes exactly 1, which also avoids dividing by a time of zero after a delay.
    apply(*running, finished ? 1 : ease(transition.easing, elapsed / transition.time));
    if (finished) complete(*running);
  }
  std::erase_if(running_, [](const auto& running) { return running->over || !running->node; });
}

std::optional<double> Transitions::nextDue() const {
  std::optional<double> due;
  for (const auto& running : running_) {
    if (running->over || !running->node) continue;
    // A start still ahead is its own due time; one already past is due now.
    const double time = std::max(running->start, clock_.now());
    due = std::min(due.value_or(time), time);
  }
  return due;
}

void Transitions::begin(Running& running) {
  const auto claim = [&running](Node::Property property, std::optional<double> target) {
    if (!target) return;
    Node::Slot& slot = running.node->slot(property);
    // The last claim wins: apply skips a track once its slot names another mover.
    slot.mover = static_cast<std::uint64_t>(running.id);
    running.tracks.push_back({property, slot.value, *target});
  };
  claim(Node::Property::x, running.transition.x);
  claim(Node::Property::y, running.transition.y);
  claim(Node::Property::xScale, running.transition.scale);
  claim(Node::Property::yScale, running.transition.scale);
  claim(Node::Property::rotation, running.transition.rotation);
  claim(Node::Property::alpha, running.transition.alpha);
  running.begun = true;
}

void Transitions::apply(Running& running, double progress) {
  for (const Track& track : running.tracks) {
    Node::Slot& slot = running.node->slot(track.property);
    if (slot.mover != static_cast<std::uint64_t>(running.id)) continue;
    running.node->change(slot.value, std::lerp(track.from, track.to, progress));
  }
  if (running.transition.onFrame) running.transition.onFrame();
}

void Transitions::complete(Running& running) {
  // An entry cancelled by its own frame call is already over here, so its completion is skipped.
  if (std::exchange(running.over, true) || !running.node || !running.transition.onComplete) return;
  const auto outer = std::exchange(chainTime_, running.start + running.transition.time);
  running.transition.onComplete();
  chainTime_ = outer;
}

}  // namespace quorvane
