#include "view/zoom_module.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "sim/number_text.h"

namespace quorvane {
namespace {

constexpr double maxZoomValue = 7;
/// How far the thing can be panned, in screens, at twice the reference scale.
constexpr double panReach = 0.7;
/// The share of a landmark, along each axis, that a pan leaves on the screen: more than the blank
/// margin of its picture.
constexpr double keptInView = 0.2;
constexpr double unbounded = std::numeric_limits<double>::infinity();
/// How far past a limit a landmark held there by the last pan may come out, by rounding.
constexpr double atTheLimit = 1e-6;
constexpr double firstZoomStep = 1.7;
constexpr double secondZoomStep = 3;
constexpr double zoomStepTime = 300;

/// Along one axis, where a pan by `step` from `from` ends within `least` to `most`. From beyond
/// them, where a double click or a new reference can leave the thing, it is stopped there and never
/// pulled back, which would throw it against the finger.
double follow(double from, double step, double least, double most) {
  return std::clamp(from + step, std::min(least, from), std::max(most, from));
}

/// How far a landmark that covers `start` to `end` of one side of the screen may move along it
/// and still show a share of itself.
ZoomModule::Interval showing(double start, double end, double side) {
  const double kept = (end - start) * keptInView;
  return {kept - end, side - kept - start};
}

}  // namespace

void ZoomModule::setZoomSensor(Node& sensor) {
  sensor.onTouch([this](const TouchEvent& event) {
    if (sensorOn_) handleZoomEvent(event);
    return sensorOn_;
  });
  sensor.onTap([this](const TapEvent& tap) {
    if (sensorOn_) handleTapEvent(tap);
    return sensorOn_;
  });
}

void ZoomModule::setZoomThing(Node& thing, std::vector<const Node*> landmarks,
                              std::function<void()> updateAlpha) {
  theThing_ = &thing;
  landmarks_ = std::move(landmarks);
  updateAlpha_ = std::move(updateAlpha);
  refPosition_ = thing.position();
  refZoomValue_ = thing.xScale();
  updateAlpha_();
}

void ZoomModule::setReferenceValues(double y, double scale) {
  refPosition_.y = y;
  refZoomValue_ = scale;
}

void ZoomModule::toggleSensor(bool on) {
  sensorOn_ = on;
  touches_.clear();
}

void ZoomModule::leaveMoveAlone(double time) {
  appMoveEnd_ = context_.engine.clock.now() + time;
}

/// A mouse is a single finger that never zooms.
void ZoomModule::handleZoomEvent(const TouchEvent& event) {
  if (event.phase == TouchPhase::cancelled) {
    touches_.clear();
  } else if (event.phase == TouchPhase::ended) {
    touches_.erase(event.id);
  } else if (event.phase == TouchPhase::began || !touches_.contains(event.id)) {
    touches_[event.id] = event.position;
    if (event.phase == TouchPhase::began && onTapManager_.infoShown()) onTapManager_.hideFaster();
  } else if (context_.engine.clock.now() < appMoveEnd_) {
    // Kept, so that the fingers move the thing from where they are once the move has ended.
    touches_[event.id] = event.position;
  } else if (touches_[event.id] != event.position) {
    // Both measures are taken of the same fingers before and after, so that nothing jumps when a
    // finger has come or gone.
    const Point oldCentroid = centroid();
    const double oldSum = distanceSum();
    touches_[event.id] = event.position;
    pan(centroid() - oldCentroid);
    // Also with a ratio of 1: the pan has taken the position from any move in progress, which
    // would leave the thing askew if it went on changing the scale.
    zoom(oldSum > 0 && distanceSum() > 0 ? distanceSum() / oldSum : 1, centroid());
  }
}

void ZoomModule::handleTapEvent(const TapEvent& tap) {
  if (context_.isChromeBuild && tap.endsDoubleTap()) handleDoubleTapEvent(tap);
  onTapManager_.hideIfShown();
}

void ZoomModule::handleDoubleTapEvent(const TapEvent& tap) {
  onTapManager_.hideIfShown();
  appMoveEnd_ = context_.engine.clock.now();
  const Point center = {content_.width / 2, content_.height / 2};
  const double now = roundTo(theThing_->xScale(), 3);
  double scale = roundTo(refZoomValue_, 3);
  Point position = refPosition_;
  if (now < secondZoomStep) {
    // What was clicked comes to the centre of the screen, whatever the picture's own scale, which
    // is far below 1 on a wide screen. A click on the amber beside the picture brings the nearest
    // element there instead, so that no double click leaves the screen without the picture.
    scale = now < firstZoomStep ? firstZoomStep : secondZoomStep;
    const Point clicked = nearestOfThePicture(tap.position);
    position = center + (theThing_->position() - clicked) * (scale / theThing_->xScale());
  }
  context_.engine.transitions.to(*theThing_, {.time = zoomStepTime,
                                              .x = position.x,
                                              .y = position.y,
                                              .scale = scale,
                                              .easing = Easing::inOut,
                                              .onFrame = updateAlpha_});
}

Point ZoomModule::nearestOfThePicture(Point point) const {
  const auto ofThePicture = [this](const Node* node) {
    while (node && node != theThing_) node = node->parent();
    return node != nullptr;
  };
  const std::vector<Node*> hits = context_.engine.stage.hitsAt(point);
  if (std::any_of(hits.begin(), hits.end(), ofThePicture)) return point;
  std::optional<Point> nearest;
  for (const Node* landmark : landmarks_) {
    const Point onIt = landmark->boundsOnScreen().nearestTo(point);
    if (!nearest || distance(onIt, point) < distance(*nearest, point)) nearest = onIt;
  }
  return nearest.value_or(point);
}

/// The further the thing is zoomed in, the further it may leave the reference position. Far in,
/// that reach outgrows the thing itself, so a pan also stops where the last of its landmarks would
/// leave the screen, one axis after the other.
void ZoomModule::pan(Point step) {
  const double zoomedIn = std::max(0.0, (theThing_->xScale() - refZoomValue_) / refZoomValue_);
  const Size reach = content_ * (panReach * zoomedIn);
  const Point from = theThing_->position();
  const Interval acrossInView = inViewAlong(Axis::x, 0);
  const double x =
      follow(from.x, step.x, std::max(refPosition_.x - reach.width, from.x + acrossInView.least),
             std::min(refPosition_.x + reach.width, from.x + acrossInView.most));
  const Interval downInView = inViewAlong(Axis::y, x - from.x);
  const double y =
      follow(from.y, step.y, std::max(refPosition_.y - reach.height, from.y + downInView.least),
             std::min(refPosition_.y + reach.height, from.y + downInView.most));
  theThing_->setPosition({x, y});
}

/// How far the thing, once moved across by `shiftX`, may go along one axis with some landmark that
/// is in view along the other still showing a share of itself. Where none is in view along the
/// other axis, as a double click beside the picture can leave it, a move along this one would bring
/// none into view and could take away what still shows, so the thing holds still along it.
/// Unbounded only if no landmark is shown.
ZoomModule::Interval ZoomModule::inViewAlong(Axis axis, double shiftX) const {
  Interval found = {unbounded, -unbounded};
  bool anyShown = false;
  for (const Node* landmark : landmarks_) {
    if (!landmark->isShown()) continue;
    anyShown = true;
    const Box box = landmark->boundsOnScreen();
    const Interval across = showing(box.left + shiftX, box.right() + shiftX, content_.width);
    const Interval down = showing(box.top, box.bottom(), content_.height);
    const Interval& other = axis == Axis::x ? down : across;
    if (other.least > atTheLimit || other.most < -atTheLimit) continue;
    const Interval& along = axis == Axis::x ? across : down;
    found = {std::min(found.least, along.least), std::max(found.most, along.most)};
  }
  if (found.least <= found.most) return found;
  return anyShown ? Interval{0, 0} : Interval{-unbounded, unbounded};
}

void ZoomModule::zoom(double ratio, Point about) {
  const double oldScale = theThing_->xScale();
  const double scale = std::clamp(oldScale * ratio, refZoomValue_, maxZoomValue);
  theThing_->setScale(scale);
  if (scale >= oldScale) {
    pan((theThing_->position() - about) * (scale / oldScale - 1));
  } else {
    // Heads for the reference position, to arrive there just as the scale reaches the reference.
    const double remaining = (scale - refZoomValue_) / (oldScale - refZoomValue_);
    theThing_->setPosition(refPosition_ + (theThing_->position() - refPosition_) * remaining);
  }
  updateAlpha_();
}

Point ZoomModule::centroid() const {
  Point sum;
  for (const auto& [id, position] : touches_) sum = sum + position;
  return sum * (1.0 / static_cast<double>(touches_.size()));
}

double ZoomModule::distanceSum() const {
  const Point center = centroid();
  double sum = 0;
  for (const auto& [id, position] : touches_) sum += distance(position, center);
  return sum;
}

}  // namespace quorvane
