/*
 * Builds screens and overlays through registered factories and moves the stage from one to the
 * next. Screen changes pass through a queue: gotoScene adds to it, and serveRequests ends the
 * change in progress before it begins another, so requests made inside a scene's own steps never
 * nest. A running effect ends through its completion callback, or early through finishChange.
 * Overlays bypass the queue and go from overlay_ to closingOverlay_ as they fade out.
 */
#include "engine/scene_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/shapes.h"

namespace quorvane {

SceneManager::SceneManager(Stage& stage, Transitions& transitions, Input& input)
    : stage_(stage),
      transitions_(transitions),
      input_(input),
      layer_(stage.add()),
      screenLayer_(layer_.add()) {}

// A second factory under one name replaces the first, but a screen already built from the first is
// kept.
void SceneManager::add(std::string_view name, Factory factory) {
  factories_[std::string(name)] = std::move(factory);
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> all;
  for (const auto& [name, factory] : factories_) all.push_back(name);
  return all;
}

const SceneManager::Factory& SceneManager::factoryOf(std::string_view name) const {
  const auto found = factories_.find(name);
  if (found == factories_.end()) throw std::invalid_argument("no scene " + std::string(name));
  return found->second;
}

void SceneManager::loadScene(std::string_view name) {
  screen(name);
}

// Callers may keep the reference, as current_ does: a std::map leaves its elements in place when
// others are added.
SceneManager::Screen& SceneManager::screen(std::string_view name) {
  if (const auto found = screens_.find(name); found != screens_.end()) return found->second;
  const Factory& factory = factoryOf(name);
  Group& view = screenLayer_.add();
  // Hidden until beginChange shows it, so that a screen loaded ahead of time does not appear.
  view.setVisible(false);
  return screens_.emplace(name, Screen{&view, factory(view)}).first->second;
}

void SceneManager::gotoScene(std::string_view name, SceneChange change) {
  // Called only for its exception: an unknown name fails here, before anything is queued.
  factoryOf(name);
  requests_.push_back({std::string(name), std::move(change)});
  serveRequests(false);
}

void SceneManager::serveRequests(bool finishFirst) {
  // A nested call returns at once; the loop already running will take up what it queued.
  if (std::exchange(serving_, true)) return;
  // At the end of an effect the queue may be empty, and then the loop below would not finish the
  // change.
  if (finishFirst) finishChange();
  while (!requests_.empty()) {
    finishChange();
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    if (request.name != currentName_) beginChange(request);
  }
  serving_ = false;
}

void SceneManager::beginChange(const Request& request) {
  input_.cancelTouches();
  hideOverlay();
  if (current_) current_->scene->willHide();

  change_ = Change{current_, request.change.params};
  current_ = &screen(request.name);
  currentName_ = request.name;
  current_->view->toFront();
  // Runs while the view is still hidden, so the scene can arrange its nodes unseen.
  current_->scene->willShow(change_->params);
  current_->view->setVisible(true);

  if (request.change.effect == SceneEffect::none || request.change.time <= 0) {
    finishChange();
  } else {
    startEffect(request.change);
  }
}

void SceneManager::startEffect(const SceneChange& change) {
  input_.setBlocked(true);
  Group& entering = *current_->view;
  Transition out;
  Transition in;
  if (change.effect == SceneEffect::fade) {
    // One after the other: screens have no background, so their texts would mingle.
    out = {.time = change.time / 2, .alpha = 0};
    in = {.time = change.time / 2, .delay = change.time / 2, .alpha = 1};
    entering.setAlpha(0);
  } else {
    const double width = stage_.contentSize().width;
    out = {.time = change.time, .x = -width, .easing = Easing::inOut};
    in = {.time = change.time, .x = 0, .easing = Easing::inOut};
    entering.setX(width);
  }
  // Hangs on the entering screen because the first change of all has no leaving one.
  in.onComplete = [this] { serveRequests(true); };
  if (change_->from) {
    change_->effects.push_back(transitions_.toRegardless(*change_->from->view, out));
  }
  change_->effects.push_back(transitions_.toRegardless(entering, in));
}

void SceneManager::finishChange() {
  if (!change_) return;
  // Taken out first, so that isChanging() is already false in didHide and didShow.
  const Change change = *std::exchange(change_, std::nullopt);
  for (const Transitions::Id effect : change.effects) transitions_.cancel(effect);
  // An effect cut short leaves both views part way, so alpha and x are reset on each.
  for (Screen* each : {change.from, current_}) {
    if (!each) continue;
    each->view->setVisible(each == current_);
    each->view->setAlpha(1);
    each->view->setX(0);
  }
  input_.setBlocked(false);
  if (change.from) change.from->scene->didHide();
  current_->scene->didShow(change.params);
}

void SceneManager::showOverlay(std::string_view name, const SceneChange& change) {
  const Factory& factory = factoryOf(name);
  input_.cancelTouches();
  hideOverlay();
  // An earlier overlay may still be fading out; it is removed now.
  finishOverlayHide();

  // The blocker stays outside the view, which takes nothing while its alpha is 0.
  Group& root = layer_.add();
  auto& blocker = root.add<Rectangle>(Point{}, stage_.contentSize(), transparent);
  blocker.setAnchor({0, 0});
  blocker.swallowInput();
  Group& view = root.add();
  view.setAlpha(0);

  const auto overlay = overlay_ = std::make_shared<Overlay>(
      Overlay{std::string(name), root, blocker, view, factory(view), change.params});
  overlay->scene->willShow(overlay->params);
  // willShow may itself have hidden or replaced this overlay, which then must not fade in.
  if (overlay != overlay_) return;
  overlay->fadeIn = transitions_.toRegardless(
      view, {.time = change.time, .alpha = 1, .onComplete = [this, opened = overlay.get()] {
               finishOverlayShow(*opened);
             }});
}

void SceneManager::finishOverlayShow(Overlay& overlay) {
  transitions_.cancel(overlay.fadeIn);
  // The flag is set before the call, so didShow runs once even if it hides the overlay itself.
  if (!std::exchange(overlay.shown, true)) overlay.scene->didShow(overlay.params);
}

void SceneManager::hideOverlay(double fadeTime) {
  if (!overlay_) return;
  const auto overlay = closingOverlay_ = std::exchange(overlay_, nullptr);
  // In front of the view, the blocker now keeps input from the overlay's own controls as well.
  overlay->blocker.toFront();
  finishOverlayShow(*overlay);
  overlay->scene->willHide();
  input_.cancelTouches();
  transitions_.toRegardless(
      overlay->view, {.time = fadeTime, .alpha = 0, .onComplete = [this] { finishOverlayHide(); }});
}

void SceneManager::finishOverlayHide() {
  const auto overlay = std::exchange(closingOverlay_, nullptr);
  if (!overlay) return;
  overlay->root.removeSelf();
  overlay->scene->didHide();
  // The overlay may be closing from within one of its own functions, so its destruction is put
  // off.
  stage_.retire(overlay);
}

}  // namespace quorvane
