#include "view/screenshot.h"

namespace quorvane {

void Screenshot::take() {
  // Long enough for the blink of the controls to tell the user that something happened.
  constexpr double restoreDelay = 100;

  controlBar_.setCleared(true);
  captureTimer_.start(stepDelay, [this] {
    const Stage& stage = context_.engine.stage;
    context_.host.savePhoto(stage.contentSize(), [&stage](Canvas& canvas) { stage.paint(canvas); });
  });
  restoreTimer_.start(restoreDelay, [this] { controlBar_.setCleared(false); });
}

}  // namespace quorvane
