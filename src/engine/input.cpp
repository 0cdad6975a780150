#include "engine/input.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace quorvane {
namespace {

// Distances are fractions of the screen's shorter side.
constexpr double dragDistance = 0.025;
constexpr double doubleTapDistance = 0.08;
constexpr double doubleTapTime = 300;
/// The fingers of a series that are meant for what lay under the first of them.
constexpr int fingersMeantAlike = 3;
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

/// Offers an event along a path, and returns the node that handled it.
template <class Event>
Node* offerAlong(const std::vector<Ref<Node>>& path, const Event& event) {
  for (const Ref<Node>& step : path) {
    if (Node* node = step.get(); node && node->dispatch(event)) return node;
  }
  return nullptr;
}

/// Offers an event to each node and then to the groups above it, to none of them twice.
template <class Event>
Node* offer(const std::vector<Node*>& nodes, const Event& event) {
  return offerAlong(pathFrom(nodes), event);
}

}  // namespace

void Input::touch(TouchPhase phase, int id, Point position) {
  if (phase == TouchPhase::began) {
    begin(id, position);
    return;
  }
  const bool heard = touches_.contains(id);
  std::map<int, Touch>& fingers = heard ? touches_ : unheard_;
  const auto found = fingers.find(id);
  if (found == fingers.end()) return;

  Touch& touch = found->second;
  touch.position = position;
  touch.dragged |= distance(position, touch.start) > dragDistance * shorterSide();
  touch.inGesture |= touch.dragged;
  if (heard) {
    for (auto& [otherId, other] : touches_) other.inGesture |= touch.dragged;
  }
  if (phase != TouchPhase::moved) {
    finish(id, phase);
    return;
  }
  if (!heard) return;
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
  while (!unheard_.empty()) finish(unheard_.begin()->first, TouchPhase::cancelled);
  keysDown_.clear();
}

bool Input::hears(Key key, KeyPhase phase) {
  if (phase == KeyPhase::up) return keysDown_.erase(key) > 0;
  if (blocked_) return false;
  keysDown_.insert(key);
  return true;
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
  if (!followsClosely(position)) series_ = std::make_shared<Series>();
  const bool followsOn = series_->fingers++ % fingersMeantAlike != 0;

  const std::vector<Sight> shown = seeAt(position);
  Touch fresh{.start = position,
              .position = position,
              .seen = shown,
              .followsOn = followsOn,
              .series = series_};
  if (blocked_ || (!multiTouch_ && !touches_.empty())) {
    if (!followsOn) series_->seen = shown;
    unheard_[id] = std::move(fresh);
    return;
  }
  touches_[id] = std::move(fresh);
  press(id, true);
  if (!followsOn) {
    const auto found = touches_.find(id);
    series_->seen = found != touches_.end() ? found->second.seen : shown;
  }
}

void Input::press(int id, bool mayHoldBack) {
  const Point start = touches_.at(id).start;
  // What was shown under the start; the nodes handed the touch meanwhile come after.
  const auto shownAtStart = static_cast<std::ptrdiff_t>(touches_.at(id).seen.size());
  Node* handler = offer(stage_.hitsAt(start), eventFor(TouchPhase::began, id, touches_.at(id)));
  const auto found = touches_.find(id);
  if (!handler || found == touches_.end()) return;
  Touch& touch = found->second;
  if (mayHoldBack) {
    // What lies behind the node that took the press was out of reach: a pupil who taps a tick sees
    // the tick, and not the picture that its card covers. What the press was handed on to, as a
    // hit area hands it to its button, stays within reach.
    const auto isHandler = [handler](const Sight& sight) { return sight.node.get() == handler; };
    const auto shown = touch.seen.begin() + shownAtStart;
    if (const auto reach = std::find_if(touch.seen.begin(), shown, isHandler); reach != shown) {
      touch.seen.erase(reach + 1, shown);
    }
  }
  // The handler counts as a holder even if it has already passed the focus on.
  Node* heir = touch.focus.get();
  focus(id, *handler);
  if (heir) touch.focus = *heir;

  // The second tap of a double tap was meant for what lay under the first, and the first may have
  // put something else there: the next screen's icon, or pause in the place of play. Whether the
  // finger taps or drags is not known yet, so the press is taken back, and given again if it drags.
  if (Node* taker = touch.focus.get();
      mayHoldBack && touch.followsOn && taker && !wasThere(*taker, *touch.series)) {
    touch.focus = {};
    touch.holders.clear();
    touch.reach.clear();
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
  if (const auto unheard = unheard_.extract(id)) lift(unheard.mapped(), phase, false);
  auto entry = touches_.extract(id);
  if (entry.empty()) return;
  Touch& touch = entry.mapped();
  if (touch.focus) {
    const TouchEvent event = eventFor(phase, id, touch);
    offer({touch.focus.get()}, event);
    touch.takenAsTap = event.takenAsTap;
  }
  lift(touch, phase, true);
}

void Input::lift(const Touch& touch, TouchPhase phase, bool heard) {
  // What a cancelled finger does until it lifts is ignored, and so is its lift.
  if (phase == TouchPhase::cancelled) return;
  Series& series = *touch.series;
  const bool slid = touch.inGesture && !touch.takenAsTap;
  if (slid && !touch.followsOn) {
    // A swipe or a pinch is no tap, and a tap soon after it is a single one.
    if (series_ == touch.series) series_.reset();
    return;
  }
  series.lastStart = touch.start;
  series.lastEnd = touch.position;
  series.liftTime = clock_.now();
  // What it is meant for, and what a later finger anywhere within its reach is meant for too.
  if (!touch.followsOn) {
    series.meantStart = touch.start;
    series.control = touch.takenAsTap ? touch.reach : std::vector<Sight>{};
  }
  if (slid) {
    // A slide between taps keeps what the series was meant for, but the taps after it are not the
    // second of a double tap.
    series.taps = 0;
    return;
  }
  // Also a tap that nothing hears, or whose own release has blocked input, as the fade to another
  // screen does, so that the next one does not pass for a single tap.
  ++series.taps;
  if (heard) tap(touch.position, series);
}

void Input::tap(Point position, const Series& series) {
  if (blocked_) return;
  std::vector<Ref<Node>> path = pathFrom(stage_.hitsAt(position));
  std::erase_if(path,
                [&](const Ref<Node>& node) { return !node || !wasThere(*node.get(), series); });
  offerAlong(path, TapEvent{position, series.taps});
}

bool Input::followsClosely(Point position) const {
  if (!series_ || !series_->liftTime) return false;
  // From where the last finger came down, too, since it may have slid away before it lifted.
  const double apart =
      std::min({distance(position, series_->lastStart), distance(position, series_->lastEnd),
                distance(position, series_->meantStart)});
  return clock_.now() - *series_->liftTime <= doubleTapTime &&
         (apart <= doubleTapDistance * shorterSide() || onControl(position));
}

bool Input::onControl(Point position) const {
  const std::vector<Sight>& control = series_->control;
  if (std::any_of(control.begin(), control.end(),
                  [&](const Sight& then) { return then.reaches(position); })) {
    return true;
  }
  // What stands where the control stood, as the next screen's icon in the corner of a back icon.
  const std::vector<Node*> hits = stage_.hitsAt(position);
  return std::any_of(hits.begin(), hits.end(), [&](Node* node) {
    const Point place = sightOf(*node).place;
    return std::any_of(control.begin(), control.end(),
                       [&](const Sight& then) { return distance(then.place, place) < samePlace; });
  });
}

bool Input::Sight::reaches(Point position) const {
  const Point local = fromScreen.apply(position);
  if (!round) return bounds.contains(local);
  return distance(local, bounds.center()) <= bounds.width / 2;
}

bool Input::wasThere(Node& node, const Series& series) {
  const Sight now = sightOf(node);
  // The same picture or words in the same place are the same control to the eye, as the chevron
  // of the next page is, and quick taps on it turn page after page.
  return std::any_of(series.seen.begin(), series.seen.end(), [&](const Sight& then) {
    return then.node.get() == &node || (!then.look.empty() && then.look == now.look &&
                                        distance(then.place, now.place) < samePlace);
  });
}

std::vector<Input::Sight> Input::seeAt(Point position) const {
  std::vector<Sight> seen;
  for (const Ref<Node>& step : pathFrom(stage_.hitsAt(position))) {
    if (Node* node = step.get(); node && node->isShown()) seen.push_back(sightOf(*node));
  }
  return seen;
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
  return {.node = node,
          .look = look,
          .place = place,
          .fromScreen = node.toScreen().inverse(),
          .bounds = node.localBounds(),
          .round = dynamic_cast<const Circle*>(&node) != nullptr};
}

void Input::focus(int id, Node& node) {
  const auto found = touches_.find(id);
  if (found == touches_.end()) return;
  Touch& touch = found->second;
  touch.focus = node;
  if (!node.isShown()) return;
  touch.holders.emplace_back(node);
  touch.seen.push_back(sightOf(node));
  // As seen at the press where it was seen then, since a press effect may have shrunk it since.
  const auto remember = [&touch](Node& holder, const Sight& otherwise) {
    const auto isIt = [&holder](const Sight& sight) { return sight.node.get() == &holder; };
    if (std::any_of(touch.reach.begin(), touch.reach.end(), isIt)) return;
    const auto then = std::find_if(touch.seen.begin(), touch.seen.end(), isIt);
    touch.reach.push_back(then != touch.seen.end() ? *then : otherwise);
  };
  remember(node, touch.seen.back());
  for (Node* area : node.hitAreas()) {
    if (area->isShown()) remember(*area, sightOf(*area));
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
