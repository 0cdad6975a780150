/*
 * Holds the diagram in one group, so that moving the camera means moving and scaling that group,
 * while parts fade and elements resize on their own. A run has to be taken before the elements are
 * calibrated and updated, since both read the kept copy. Camera moves and the zoom module act on
 * the same group and share two homes, one for the full screen and one for when the graph is up.
 */
#include "view/visual_manager.h"

#include <utility>

namespace quorvane {
namespace {

/// From this many times the home scale the picture counts as zoomed in.
constexpr double zoomedInFactor = 1.2;

}  // namespace

VisualManager::VisualManager(const Context& context, OnTapManager& onTapManager,
                             ZoomModule& zoomModule)
    : context_(context),
      onTapManager_(onTapManager),
      zoomModule_(zoomModule),
      zoomSensor_(context.engine.stage.add<Rectangle>(context.scale.center(),
                                                      context.scale.screen(), transparent)),
      visualsGroup_(context.engine.stage.add()) {
  // Scaling about the screen's centre keeps that point still, which the arithmetic of the homes
  // and of `focusOnObject` relies on.
  visualsGroup_.setPivot(context.scale.center());
  visualsGroup_.setPosition(context.scale.center());
  for (const ElementOptions& options : diagramElements()) addElement(options);
  for (const ArrowOptions& options : diagramArrows()) {
    auto& arrow = visualsGroup_.add<PictureArrow>(context, options);
    arrow.toBack();
    parts_[options.visualKey] = &arrow;
  }
  visualsGroup_.toBack();
  // Sent back after the picture, so that it lies beneath it and the elements get their taps first.
  zoomSensor_.toBack();

  // Has to come before `setZoomThing`, which takes the position and scale of that moment as the
  // zoom's reference.
  fit();
  zoomModule.setZoomSensor(zoomSensor_);
  // The elements rather than the arrows, whose pictures are mostly bare.
  std::vector<const Node*> landmarks;
  for (const PictureElement* element : elements_) landmarks.push_back(&element->image());
  zoomModule.setZoomThing(visualsGroup_, std::move(landmarks), [this] { updateAlpha(); });
  zoomModule.setContentDimensions(context.scale.screen());
  hideEverything(Pace::atOnce);
}

void VisualManager::addElement(const ElementOptions& options) {
  auto& element = visualsGroup_.add<PictureElement>(context_, options);
  parts_[options.visualKey] = &element;
  elements_.push_back(&element);
  // The handler keeps a reference to the options, so they must outlive the picture.
  element.image().onTap([this, &options](const TapEvent& tap) {
    handleTap(options.onTapInfo, tap);
    return true;
  });
}

/// Shrinks the picture, if need be, until its top row is clear of the top edge.
void VisualManager::fit() {
  const ScaleManager& scale = context_.scale;
  const double middle = scale.h(0.5);
  const double reach = middle - part(ElementKey::fractionalBirthRate).y();
  // With the middle at 400, a margin of 40 and a reach of 450, the scale is 360 / 450 = 0.8, and
  // the top row lands at 400 - 450 * 0.8 = 40.
  home_ = {middle, std::min(1.0, (middle - scale.wa(0.1)) / reach)};

  const double raisedY = middle - scale.wa(0.2);
  // The scale shrinks in step with the height: raised from 400 to 320, a picture at 0.8 goes to
  // 0.64.
  graphShownHome_ = {raisedY, raisedY / home_.y * home_.scale};
  visualsGroup_.setScale(home_.scale);
}

void VisualManager::handleTap(const OnTapInfo& info, const TapEvent& tap) {
  // Only the first tap of a series is a single one.
  if (tap.count > 1) {
    if (context_.isChromeBuild && tap.endsDoubleTap()) zoomModule_.handleDoubleTapEvent(tap);
    return;
  }
  // Checked after the double tap, so that zooming still works while the panel is barred.
  if (!onTapInfoAllowed) return;
  onTapManager_.fill(info);
  if (context_.isChromeBuild) {
    onTapManager_.showUnlessDoubleClicked();
  } else {
    onTapManager_.show();
  }
}

void VisualManager::calibrateVisuals() {
  const Timeline timeline = publishedTimeline(context_.engine.scenes);
  for (PictureElement* element : elements_) element->calibrate(*runData_, timeline);
}

void VisualManager::updateVisual(const std::string& timeText) {
  for (PictureElement* element : elements_) {
    const auto value = runData_->value(timeText, toText(element->options().variableKey));
    if (value) element->showValue(*value);
  }
}

void VisualManager::updateVisual(Defaults) {
  for (PictureElement* element : elements_) element->showDefaults();
}

void VisualManager::showRecalledRun(RunData runData, const std::string& timeText) {
  takeRunData(std::move(runData));
  calibrateVisuals();
  updateVisual(timeText);
  // Set on the elements directly, because `toggleLabels` returns early when the state is
  // unchanged.
  for (PictureElement* element : elements_) element->toggleLabels(labelState_);
}

void VisualManager::toggleLabels(bool show) {
  if (std::exchange(labelState_, show) == show) return;
  for (PictureElement* element : elements_) element->toggleLabels(show);
}

void VisualManager::showEverything(Pace pace) {
  for (const auto& [key, each] : parts_) fadePart(*each, 1, timeFor(pace, fadeInTime));
  zoomSensor_.setVisible(true);
}

void VisualManager::hideEverything(Pace pace) {
  for (const auto& [key, each] : parts_) fadePart(*each, 0, timeFor(pace, fadeOutTime));
  zoomSensor_.setVisible(false);
  // A click still waiting to prove single would otherwise open the panel over a hidden picture.
  onTapManager_.cancelPendingClick();
}

void VisualManager::alsoShowThis(const std::vector<ElementKey>& keys, Pace pace) {
  for (const ElementKey key : keys) fadePart(*parts_.at(key), 1, timeFor(pace, fadeInTime));
}

void VisualManager::fadePart(PicturePart& part, double alpha, double time) {
  context_.engine.transitions.to(part, {.time = time, .alpha = alpha});
}

void VisualManager::focusOnObject(ElementKey key, double scale, double time) {
  const Point center = context_.scale.center();
  // A part at 150 with the centre at 200 and a scale of 2 puts the group at 300, and the part then
  // shows at 300 - 50 * 2 = 200.
  moveTo(center + (center - part(key).position()) * scale, scale, time);
}

void VisualManager::resetFocus(double time) {
  moveTo(home_, time);
}

void VisualManager::resetFocus2(double time) {
  moveTo(graphShownHome_, time);
}

void VisualManager::graphShown() {
  zoomModule_.setReferenceValues(graphShownHome_.y, graphShownHome_.scale);
  // The reference changes in any case, but a picture the user has zoomed in on stays where it is.
  if (visualsGroup_.xScale() < zoomedInFactor * home_.scale) resetFocus2(graphSlideTime);
}

void VisualManager::graphHidden() {
  zoomModule_.setReferenceValues(home_.y, home_.scale);
  // Only a picture smaller than the home scale has to grow back; a larger one keeps its place.
  if (visualsGroup_.xScale() < home_.scale) resetFocus(graphSlideTime);
}

void VisualManager::moveTo(const Home& home, double time) {
  moveTo({context_.scale.w(0.5), home.y}, home.scale, time);
}

void VisualManager::moveTo(Point position, double scale, double time) {
  // Until the move ends, fingers on the sensor are followed but don't pan or zoom, which would
  // fight the transition.
  zoomModule_.leaveMoveAlone(time);
  context_.engine.transitions.to(visualsGroup_, {.time = time,
                                                 .x = position.x,
                                                 .y = position.y,
                                                 .scale = scale,
                                                 .easing = Easing::inOut,
                                                 .onFrame = [this] { updateAlpha(); }});
}

void VisualManager::updateAlpha() {
  for (const auto& [key, each] : parts_) each->updateAlpha(visualsGroup_.xScale());
}

}  // namespace quorvane
