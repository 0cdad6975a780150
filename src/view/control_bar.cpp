/*
 * Builds the time box and the icons on one group that fades as a whole, and passes each icon's
 * release to the callback given to the constructor. Whether a control is seen depends on two
 * things, its own `wanted` flag and the bar-wide `cleared_`; the methods that change either end in
 * `refresh`, which works visibility out afresh. Touch blocking is separate from both, and leaves
 * the icons in view.
 */
#include "view/control_bar.h"

namespace quorvane {

ControlBar::ControlBar(const Context& context, double graphHeight,
                       const std::function<void(Control)>& onRelease)
    : context_(context),
      hideGraphY_(context.scale.h() - graphHeight - context.scale.wa(0.065)),
      simUI_(context.engine.stage.add()),
      timeBox_(simUI_.add()) {
  const ScaleManager& scale = context.scale;
  const double top = scale.topRow();
  const double bottom = scale.bottomRow();

  const Point boxCenter = {scale.w(0.3), top};
  timeBox_.add<Rectangle>(boxCenter, Size{scale.wa(0.2), scale.wa(0.07)}, white, scale.wa(0.03))
      .setStroke(black, scale.w(0.006));
  // On a squat screen the box is narrower, and the label's right edge has to come in with it.
  const double labelRight = std::min(scale.w(0.37), boxCenter.x + scale.wa(0.085));
  timeLabel_ = &timeBox_.add<Text>("", Point{labelRight, top},
                                   TextStyle{Font::robotoCondensed, scale.wa(0.04)});
  timeLabel_->setAnchor({1, 0.5});

  const auto addIcon = [&](Control control, Sprite sprite, double x, double y,
                           double hitFactor) -> Image& {
    Image& icon = addSprite(context, simUI_, sprite, {scale.w(x), y});
    // The callback is captured by value, since `onRelease` refers to the constructor's argument,
    // which may be gone when the icon is released.
    entries_[control].button = {icon, [onRelease, control] { onRelease(control); }, hitFactor};
    return icon;
  };
  addIcon(Control::play, sprite::playIcon, 0.5, top, 1.3);
  addIcon(Control::pause, sprite::pauseIcon, 0.5, top, 1.3);
  addIcon(Control::reset, sprite::resetIcon, 0.7, top, 1.3);
  addIcon(Control::sliders, sprite::slidersIcon, 0.9, top, 1.3);
  addIcon(Control::showGraph, sprite::showGraphIcon, 0.07, bottom, 1.5);
  addIcon(Control::hideGraph, sprite::showHideIcon, 0.07, hideGraphY_, 1.2).setRotation(180);
  // With no icon behind it, the camera's entry accepts every call and does nothing.
  if (!context.isChromeBuild) addIcon(Control::camera, sprite::cameraIcon, 0.93, bottom, 1.2);

  // Added after the icons so that the blockers lie in front of them.
  touchBlockers_ = &simUI_.add();
  touchBlockers_->swallowInput();
  // As high as the largest hit area, and no higher: the help's own buttons lie behind them.
  const Size row = {scale.w(), scale.iconRowHeight()};
  for (const double y : {top, bottom}) {
    touchBlockers_->add<Rectangle>(Point{scale.w(0.5), y}, row, transparent);
  }

  for (const Control hidden : {Control::pause, Control::reset, Control::hideGraph}) {
    show(hidden, false);
  }
  setBlocked(false);
  fadeOut(Pace::atOnce);
}

void ControlBar::fadeIn(Pace pace) {
  context_.engine.transitions.to(simUI_, {.time = timeFor(pace, fadeInTime), .alpha = 1});
}

void ControlBar::fadeOut(Pace pace) {
  context_.engine.transitions.to(simUI_, {.time = timeFor(pace, fadeOutTime), .alpha = 0});
}

// Only records the wish while the bar is cleared; the icon then appears or stays away when
// `setCleared(false)` refreshes.
void ControlBar::show(Control control, bool visible) {
  entries_[control].wanted = visible;
  refresh();
}

void ControlBar::setBackButton(const Button& button) {
  // The outgoing icon belongs to another screen and may be hidden by `setCleared`. It is shown
  // again here, because once its entry is replaced the bar can no longer reach it.
  entries_[Control::back].button.setVisible(true);
  entries_[Control::back] = {button};
  refresh();
}

void ControlBar::setCleared(bool cleared) {
  cleared_ = cleared;
  refresh();
}

Box ControlBar::iconBounds(Control control) const {
  // `find` rather than `[]`, which would insert an entry and cannot be used in a const method.
  const auto found = entries_.find(control);
  const Node* icon = found == entries_.end() ? nullptr : found->second.button.face();
  return icon ? icon->boundsOnScreen() : Box{};
}

void ControlBar::setCameraAlpha(double alpha) {
  if (Node* camera = entries_[Control::camera].button.face()) camera->setAlpha(alpha);
}

void ControlBar::placeCamera(bool aboveGraph) {
  const ScaleManager& scale = context_.scale;
  // Above the graph, the camera clears the hide icon, which itself stands `wa(0.065)` above the
  // panel's edge.
  entries_[Control::camera].button.setY(aboveGraph ? hideGraphY_ - scale.wa(0.07)
                                                   : scale.bottomRow());
}

void ControlBar::refresh() {
  for (const auto& [control, entry] : entries_) entry.button.setVisible(entry.wanted && !cleared_);
}

}  // namespace quorvane
