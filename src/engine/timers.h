// The engine's clock, and one-shot timers on it. All times are in milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class Timer;

/// Time only moves when the host says so.
class Clock {
 public:
  double now() const { return now_; }
  void setNow(double now);

  /// Fires the timers that are due, in that order. One started meanwhile waits for the next call.
  void fireDueTimers();
  std::optional<double> nextTimerDue() const;

 private:
  friend class Timer;
  Timer* earliest() const;

  double now_ = 0;
  std::uint64_t startedCount_ = 0;
  std::vector<Timer*> pending_;
};

/// Holds at most one pending call, which dies with the timer. Make it a member of what it calls.
class Timer {
 public:
  explicit Timer(Clock& clock) : clock_(clock) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { cancel(); }

  /// Replaces the pending call, if there is one.
  void start(double delay, std::function<void()> call);
  void cancel();
  bool isPending() const { return call_ != nullptr; }

 private:
  friend class Clock;

  Clock& clock_;
  std::function<void()> call_;
  double due_ = 0;
  std::uint64_t number_ = 0;
};

}  // namespace quorvane
