#include "engine/input.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/text.h"

namespace quorvane {
namespace {

// Distances are fractions of the screen's shorter side.
constexpr double dragDistance = 0.025;
constexpr double doubleTapDistance = 0.08;
constexpr double doubleTapTime = 300;
/// In content units: closer than this, a control stands where it stood.
constexpr double samePlace = 0.5;

bool isGone(const Ref<Node>& node) {
  return !node || !node->isShown();
}

/// Each node and then the groups above it, none of them twice.
std::vector<Ref<Node>> pathFrom(const std::vector<Node*>& nodes) {
  std::vector<Ref<Node>> path;
  for (Node* first : nodes) {
    for (Node* node = first; node; node = node->parent()) {
      const auto isThis = [node](const Ref<Node>& other) { return other.get() == node; };
      if (std::none_of(path.begin(), path.end(), isThis)) path.emplace_back(*node);
    }
  }
  return path;
}

/// Offers an event to each node and then to the groups above it, to none of them twice, and returns
/// the one that handled it.
template <class Event>
Node* offer(const std::vector<Node*>& nodes, const Event& event) {
  for (const Ref<Node>& step : pathFrom(nodes)) {
    if (Node* node = step.get(); node && node->dispatch(event)) return node;
  }
  return nullptr;
}

}  // namespace

void Input::touch(TouchPhase phase, int id, Point position) {
  if (phase == TouchPhase::began) {
    begin(id, position);
    return;
  }
  const auto found = touches_.find(id);
  if (found == touches_.end()) return;

  Touch& touch = found->second;
  touch.position = position;
  touch.dragged |= distance(position, touch.start) > dragDistance * shorterSide();
  for (auto& [otherId, other] : touches_) other.inGesture |= touch.dragged;
  if (phase != TouchPhase::moved) {
    finish(id, phase);
    return;
  }
  pressGestures();
  if (const auto moved = touches_.find(id); moved != touches_.end() && moved->second.focus) {
    offer({moved->second.focus.get()}, eventFor(phase, id, moved->second));
  }
}

void Input::wheel(const WheelEvent& event) {
  if (!blocked_) offer(stage_.hitsAt(event.position), event);
}

void Input::cancelTouches() {
  while (!touches_.empty()) finish(touches_.begin()->first, TouchPhase::cancelled);
}

void Input::cancelStaleTouches() {
  std::vector<int> stale;
  for (const auto& [id, touch] : touches_) {
    if (std::any_of(touch.holders.begin(), touch.holders.end(), isGone)) stale.push_back(id);
  }
  for (const int id : stale) finish(id, TouchPhase::cancelled);
}

void Input::begin(int id, Point position) {
  finish(id, TouchPhase::cancelled);  // In case the host lost the end of this finger's last touch.
  if (blocked_ || (!multiTouch_ && !touches_.empty())) return;

  Touch& fresh = touches_[id] = {.start = position, .position = position};
  seeAt(fresh, position);
  press(id, true);
}

void Input::press(int id, bool mayHoldBack) {
  const Point start = touches_.at(id).start;
  Node* handler = offer(stage_.hitsAt(start), eventFor(TouchPhase::began, id, touches_.at(id)));
  const auto found = touches_.find(id);
  if (!handler || found == touches_.end()) return;
  // The handler counts as a holder even if it has already passed the focus on.
  Node* heir = found->second.focus.get();
  focus(id, *handler);
  if (heir) found->second.focus = *heir;

  // The second tap of a double tap was meant for what lay under the first, and the first may have
  // put something else there: the next screen's icon, or pause in the place of play. Whether the
  // finger taps or drags is not known yet, so the press is taken back, and given again if it drags.
  Touch& touch = found->second;
  if (Node* taker = touch.focus.get(); mayHoldBack && taker && hasAppeared(*taker, start)) {
    touch.focus = {};
    touch.holders.clear();
    touch.heldBack = true;
    // The finger may still end a tap, which is offered as ever.
    offer({taker}, eventFor(TouchPhase::cancelled, id, touch));
  }
}

void Input::pressGestures() {
  std::vector<int> due;
  for (auto& [id, touch] : touches_) {
    if (touch.heldBack && touch.inGesture) due.push_back(id);
  }
  for (const int id : due) {
    if (const auto found = touches_.find(id); found != touches_.end()) {
      found->second.heldBack = false;
      found->second.givenLate = true;
      press(id, false);
    }
  }
}

void Input::finish(int id, TouchPhase phase) {
  const auto entry = touches_.extract(id);
  if (entry.empty()) return;
  const Touch& touch = entry.mapped();
  if (touch.focus) offer({touch.focus.get()}, eventFor(phase, id, touch));
  if (phase == TouchPhase::ended && !touch.inGesture) {
    // Also when the tap's own release has blocked input, as the fade to another screen does. A
    // quick series keeps what lay under its first tap, so that no later tap of it presses what an
    // earlier one brought.
    const bool goesOn = lastTap_ && followsClosely(*lastTap_, touch.position);
    const bool pressedAway = std::any_of(touch.holders.begin(), touch.holders.end(), isGone);
    lastTap_ = SeenTap{{touch.position, clock_.now()},
                       goesOn ? lastTap_->seen : touch.seen,
                       pressedAway || (goesOn && lastTap_->spent)};
    if (!lastTap_->spent) tap(touch.position);
  }
}

/// A tap soon after the last, and near it, goes on that series, so that the third of a triple tap
/// does not pass for a single one.
void Input::tap(Point position) {
  if (blocked_) return;
  const bool goesOn = lastOffered_ && followsClosely(*lastOffered_, position);
  lastOffered_ = CountedTap{{position, clock_.now()}, goesOn ? lastOffered_->count + 1 : 1};
  offer(stage_.hitsAt(position), TapEvent{position, lastOffered_->count});
}

bool Input::followsClosely(const Tap& earlier, Point position) const {
  return clock_.now() - earlier.time <= doubleTapTime &&
         distance(position, earlier.position) <= doubleTapDistance * shorterSide();
}

bool Input::hasAppeared(Node& taker, Point position) const {
  if (!lastTap_ || !followsClosely(*lastTap_, position)) return false;
  const Sight now = sightOf(taker);
  // The same picture or words in the same place are the same control to the eye, as the chevron
  // of the next page is, and quick taps on it turn page after page.
  const auto wasThere = [&](const Sight& then) {
    return then.node.get() == &taker || (!then.look.empty() && then.look == now.look &&
                                         distance(then.place, now.place) < samePlace);
  };
  return std::none_of(lastTap_->seen.begin(), lastTap_->seen.end(), wasThere);
}

void Input::seeAt(Touch& touch, Point position) {
  for (const Ref<Node>& step : pathFrom(stage_.hitsAt(position))) {
    if (Node* node = step.get(); node && node->isShown()) touch.seen.push_back(sightOf(*node));
  }
}

Input::Sight Input::sightOf(Node& node) {
  std::string look;
  if (const auto* image = dynamic_cast<const Image*>(&node)) {
    look = "picture " + image->frame().name;
  } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
    look = "words " + text->text();
  }
  // Where it stands, which its press effect does not move.
  const Point place =
      node.parent() ? node.parent()->toScreen().apply(node.position()) : node.position();
  return {node, look, place};
}

void Input::focus(int id, Node& node) {
  const auto found = touches_.find(id);
  if (found == touches_.end()) return;
  found->second.focus = node;
  if (node.isShown()) {
    found->second.holders.emplace_back(node);
    found->second.seen.push_back(sightOf(node));
  }
}

TouchEvent Input::eventFor(TouchPhase phase, int id, const Touch& touch) {
  return {.phase = phase,
          .id = id,
          .position = touch.position,
          .start = touch.start,
          .dragged = touch.dragged,
          .time = clock_.now(),
          .handFocusTo = [this, id](Node& node) { focus(id, node); },
          .givenLate = touch.givenLate};
}

double Input::shorterSide() const {
  return std::min(stage_.contentSize().width, stage_.contentSize().height);
}

Node* Input::holderOf(int id) const {
  const auto found = touches_.find(id);
  return found == touches_.end() ? nullptr : found->second.focus.get();
}

std::vector<Node*> Input::offeredAt(Point point) const {
  std::vector<Node*> nodes;
  for (const Ref<Node>& step : pathFrom(stage_.hitsAt(point))) nodes.push_back(step.get());
  return nodes;
}

}  // namespace quorvane
