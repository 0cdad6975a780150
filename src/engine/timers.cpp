/*
 * Keeps pending timers in one list on the clock and fires them as the host moves time on. Firing
 * takes a timer off the list before its call runs.
 */
#include "engine/timers.h"

#include <algorithm>

namespace quorvane {

void Clock::setNow(double now) {
  now_ = std::max(now_, now);
}

void Clock::fireDueTimers() {
  // Timers started from here on get higher numbers, so one restarted with no delay cannot keep the
  // loop going.
  const std::uint64_t lastStarted = startedCount_;
  for (Timer* timer = earliest(); timer && timer->due_ <= now_ && timer->number_ <= lastStarted;
       timer = earliest()) {
    // The call may restart or destroy its own timer.
    const auto call = std::move(timer->call_);
    timer->cancel();
    call();
  }
}

std::optional<double> Clock::nextTimerDue() const {
  const Timer* timer = earliest();
  return timer ? std::optional(timer->due_) : std::nullopt;
}

/// Of timers due together, the one started first.
Timer* Clock::earliest() const {
  // min_element returns the first of equals, and the list is in starting order.
  const auto found = std::min_element(pending_.begin(), pending_.end(),
                                      [](Timer* a, Timer* b) { return a->due_ < b->due_; });
  return found == pending_.end() ? nullptr : *found;
}

void Timer::start(double delay, std::function<void()> call) {
  cancel();
  call_ = std::move(call);
  due_ = clock_.now_ + delay;
  number_ = ++clock_.startedCount_;
  clock_.pending_.push_back(this);
}

void Timer::cancel() {
  std::erase(clock_.pending_, this);
  call_ = nullptr;
}

}  // namespace quorvane
