#include "engine/scroll_list.h"

#include <algorithm>
#include <numeric>

#include "engine/shapes.h"

namespace quorvane {
namespace {

constexpr double coastTime = 900;
constexpr double bounceBackTime = 300;
/// A finger that rested this long before lifting gives the list no speed.
constexpr double restTime = 80;
/// How far past an end the rows can go, as a share of the list's height.
constexpr double greatestOvershoot = 0.2;

}  // namespace

ScrollList::ScrollList(Group& parent, Transitions& transitions, Options options)
    : Group(parent), transitions_(transitions), options_(std::move(options)) {
  const Box& box = options_.box;
  setPosition({box.left, box.top});
  setClip({0, 0, box.width, box.height});
  add<Rectangle>(clip()->center(), box.size(), transparent);
  rows_ = &add();
  reloadData();

  if (options_.scrolling == Scrolling::locked) return;
  onTouch([this](const TouchEvent& event) { return handleTouch(event); });
  onWheel([this](const WheelEvent& event) {
    stop();
    rows_->setY(withinEnds(rows_->y() - event.distance));
    return true;
  });
}

void ScrollList::reloadData() {
  rows_->removeChildren();
  double top = 0;
  for (std::size_t index = 0; index < options_.rowHeights.size(); ++index) {
    Group& row = rows_->add();
    row.setY(top);
    options_.onRowRender(row, index, {options_.box.width, options_.rowHeights[index]});
    top += options_.rowHeights[index];
  }
}

void ScrollList::scrollToTop() {
  stop();
  rows_->setY(0);
}

bool ScrollList::handleTouch(const TouchEvent& event) {
  // A touch may also arrive in mid-move, let go by a control in a row.
  if (!event.isOver() && (!drag_ || drag_->touchId != event.id)) {
    event.handFocusTo(*this);
    if (drag_) return true;
    stop();
    drag_ = Drag{event.id, rows_->y() - event.start.y, event.position.y, event.time};
  }
  if (!drag_ || drag_->touchId != event.id) return true;

  if (event.isOver()) {
    const bool thrown = event.phase == TouchPhase::ended && event.time - drag_->lastTime < restTime;
    coast(thrown ? drag_->speed : 0);
    drag_.reset();
  } else if (event.phase == TouchPhase::moved) {
    follow(event);
  }
  return true;
}

void ScrollList::follow(const TouchEvent& event) {
  const double wanted = drag_->grip + event.position.y;
  rows_->setY(withinEnds(wanted) + overshoot(wanted - withinEnds(wanted)));
  if (const double elapsed = event.time - drag_->lastTime; elapsed > 0) {
    drag_->speed = std::midpoint(drag_->speed, (event.position.y - drag_->lastY) / elapsed);
    drag_->lastY = event.position.y;
    drag_->lastTime = event.time;
  }
}

void ScrollList::coast(double speed) {
  const auto settle = [this] {
    if (rows_->y() == withinEnds(rows_->y())) return;
    motion_ = transitions_.toRegardless(
        *rows_, {.time = bounceBackTime, .y = withinEnds(rows_->y()), .easing = Easing::inOut});
  };
  if (speed == 0 || rows_->y() != withinEnds(rows_->y())) {
    settle();
    return;
  }
  // The easing starts at three times its mean speed, which so matches the finger's.
  const double wanted = rows_->y() + speed * coastTime / 3;
  const double target = withinEnds(wanted) + overshoot(wanted - withinEnds(wanted)) / 2;
  motion_ = transitions_.toRegardless(*rows_, {.time = 3 * (target - rows_->y()) / speed,
                                               .y = target,
                                               .easing = Easing::out,
                                               .onComplete = settle});
}

void ScrollList::stop() {
  transitions_.cancel(motion_);
}

double ScrollList::withinEnds(double y) const {
  const auto& heights = options_.rowHeights;
  const double hidden = std::accumulate(heights.begin(), heights.end(), -options_.box.height);
  return std::clamp(y, -std::max(hidden, 0.0), 0.0);
}

/// How far the rows follow a pull past an end: less and less, like a rubber band.
double ScrollList::overshoot(double distance) const {
  if (options_.scrolling != Scrolling::bounces) return 0;
  const double limit = greatestOvershoot * options_.box.height;
  return limit * distance / (std::abs(distance) + 2 * limit);
}

}  // namespace quorvane
