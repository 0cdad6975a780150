#include "engine/engine.h"

namespace quorvane {

void Engine::advanceTo(double now) {
  clock.setNow(now);
  transitions.update();
  clock.fireDueTimers();
  tidyUp();
}

std::optional<double> Engine::nextDue() const {
  const auto timer = clock.nextTimerDue();
  const auto transition = transitions.nextDue();
  if (timer && transition) return std::min(*timer, *transition);
  return timer ? timer : transition;
}

void Engine::drawFrame(Canvas& canvas, const Matrix& toSurface) {
  stage.paint(canvas, toSurface);
  stage.setChanged(false);
}

void Engine::touch(TouchPhase phase, int id, Point position) {
  input.touch(phase, id, position);
  tidyUp();
}

void Engine::wheel(Point position, double distance) {
  input.wheel({position, distance});
  tidyUp();
}

void Engine::cancelTouches() {
  input.cancelTouches();
  tidyUp();
}

bool Engine::key(Key which, KeyPhase phase) {
  // A key that the app ignores is still kept from the platform: its release may end a press that
  // went down for the app.
  if (!input.hears(which, phase)) return true;
  const KeyEvent event{which, phase};
  events.send(event);
  tidyUp();
  return event.handled;
}

/// Runs when no callback is on the stack any more.
void Engine::tidyUp() {
  input.cancelStaleTouches();
  stage.destroyRetired();
}

}  // namespace quorvane
