/*
 * Plays a run as a chain of timer calls: each frame shows its year, moves on by a step and, unless
 * paused, sets the timer for the next one.
 */
#include "view/playback.h"

#include <algorithm>

#include "sim/number_text.h"
#include "view/timing.h"

namespace quorvane {

void Playback::play() {
  starting_ = true;
  timer_.start(stepDelay, [this] { playClicked(); });
}

void Playback::pause() {
  if (starting_) stop();
  paused_ = true;
}

void Playback::stop() {
  timer_.cancel();
  starting_ = false;
  paused_ = true;
}

void Playback::resetSimulation() {
  stop();
  year_ = 0;
  running_ = false;
}

void Playback::playClicked() {
  starting_ = false;
  running_ ? resumeSimulation() : runSimulation();
}

void Playback::runSimulation() {
  steps_.runModel();
  resumeSimulation();
}

void Playback::resumeSimulation() {
  paused_ = false;
  frame();
}

void Playback::frame() {
  year_ = roundTo(std::min(year_, horizon_), 2);
  steps_.showFrame(year_);
  year_ += step_;
  // With a horizon of 100 and a step of 4, the frame at 100 leaves 104 here and ends the run.
  running_ = year_ <= horizon_;
  if (!running_) {
    steps_.end();
  } else if (!paused_) {
    timer_.start(stepDelay, [this] { frame(); });
  }
}

}  // namespace quorvane
