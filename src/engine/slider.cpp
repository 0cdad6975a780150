/*
 * Turns touches into whole positions and keeps handle and filled bar in step with them. Each touch
 * is converted to the slider's own coordinates, whose origin is the middle of the bar; moveTo then
 * stores the position, places the parts and reports the change.
 */
#include "engine/slider.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr Color barColor{207, 216, 220};
constexpr Color accent{3, 155, 229};

}  // namespace

Slider::Slider(Group& parent, Options options) : Group(parent), options_(std::move(options)) {
  const Size bar = options_.bar;
  const double handleSize = options_.handleSize;
  setPosition(options_.center);

  // The bar is too thin for a finger, so the slider takes touches as high as its handle.
  add<Rectangle>(Point{}, Size{bar.width + handleSize, handleSize}, transparent);
  add<Rectangle>(Point{}, bar, barColor, bar.height);
  filled_ = &add<Rectangle>(Point{xAt(0), 0}, bar, accent, bar.height);
  // Anchored at its left end, so that a new width moves only the right end.
  filled_->setAnchor({0, 0.5});
  handle_ = &add();
  handle_->add<Circle>(Point{}, handleSize / 2, accent.faded(0.2));
  handle_->add<Circle>(Point{}, handleSize / 4, accent);
  placeHandle();

  onTouch([this](const TouchEvent& event) { return handleTouch(event); });
}

Point Slider::pointAt(double position) const {
  return toScreen().apply(Point{xAt(position), 0});
}

bool Slider::handleTouch(const TouchEvent& event) {
  const double fingerX = toScreen().inverse().apply(event.position).x;
  if (event.phase == TouchPhase::began && !drag_) {
    const double grip = fingerX - handle_->x();
    // Off the handle the grip is 0, and the handle jumps to the finger.
    const bool onHandle = std::abs(grip) <= options_.handleSize / 2;
    drag_ = Drag{event.id, options_.position, onHandle ? grip : 0};
  }
  if (!drag_ || drag_->touchId != event.id) return true;

  if (event.phase == TouchPhase::moved && event.dragged && !drag_->sideways) {
    const Point travel = event.position - event.start;
    // Settled once for each touch: after a sideways start, later upright movement still drags the
    // handle.
    drag_->sideways = std::abs(travel.x) >= std::abs(travel.y);
    if (!drag_->sideways) {
      // Undoes any jump made when the touch began, and reports it through onChange.
      moveTo(drag_->startPosition);
      drag_.reset();
      return false;
    }
  }
  if (event.phase != TouchPhase::cancelled) {
    // On a 200 wide bar, a finger at 36 with grip 6 gives (36 - 6 + 100) / 200 = 0.65, so position
    // 65.
    const double share = (fingerX - drag_->grip - xAt(0)) / options_.bar.width;
    moveTo(std::round(std::clamp(share, 0.0, 1.0) * lastPosition));
  }
  if (event.isOver()) drag_.reset();
  return true;
}

double Slider::xAt(double position) const {
  return (position / lastPosition - 0.5) * options_.bar.width;
}

void Slider::moveTo(double position) {
  // Small movements often round to the same position, and onChange is not called for these.
  if (position == options_.position) return;
  options_.position = position;
  placeHandle();
  if (options_.onChange) options_.onChange(position);
}

void Slider::placeHandle() {
  handle_->setX(xAt(options_.position));
  filled_->setSize({handle_->x() - xAt(0), options_.bar.height});
}

}  // namespace quorvane
