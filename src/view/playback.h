// Steps through the years of a run, a frame at a time. It knows nothing of what a frame shows.
#pragma once

#include <functional>

#include "engine/timers.h"

namespace quorvane {

/// A single timer holds both the pending start and the pending frame, so there is never more than
/// one of either.
class Playback {
 public:
  struct Steps {
    /// Before the first frame of a run; not when one is resumed.
    std::function<void()> runModel;
    std::function<void(double year)> showFrame;
    /// Once, right after the last frame.
    std::function<void()> end;
  };

  /// `step` and `horizon` are in years.
  Playback(Clock& clock, double step, double horizon, Steps steps)
      : timer_(clock), step_(step), horizon_(horizon), steps_(std::move(steps)) {}

  /// Starts or resumes, a moment from now.
  void play();
  /// A frame that is already due is still shown; a start that is due is called off.
  void pause();
  /// Pauses with no further frame.
  void stop();
  /// Stops and goes back to year 0.
  void resetSimulation();

  /// From a run's first frame until its end or a reset, also while paused.
  bool isRunning() const { return running_; }
  bool isStarting() const { return starting_; }

  double step() const { return step_; }
  double horizon() const { return horizon_; }

 private:
  void playClicked();
  void runSimulation();
  void resumeSimulation();
  void frame();

  Timer timer_;
  double step_;
  double horizon_;
  Steps steps_;
  /// Of the next frame.
  double year_ = 0;
  bool starting_ = false;
  bool running_ = false;
  bool paused_ = false;
};

}  // namespace quorvane
