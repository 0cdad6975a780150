/*
 * Turns a seed into touches, wheel turns and key presses on a driven app. Bursts run until enough
 * events are counted; after the first, each moves elsewhere, then acts and pauses at random, lifts
 * the fingers and checks soundness. Choices within a burst come from one generator, so adding,
 * dropping or reordering a draw changes what a seed does from there on.
 */
#include "support/random_user.h"

#include <array>
#include <ostream>
#include <random>
#include <stdexcept>

#include "engine/slider.h"
#include "story/story.h"
#include "support/soundness.h"
#include "support/tour.h"

namespace quorvane {
namespace {

class RandomUser {
 public:
  // Seed 7 gives the laptop (7 / 2 % 5 is 3), the Chromebook device and a returning user. The
  // settings repeat after 30 seeds.
  RandomUser(std::uint32_t seed, std::ostream* trace)
      : random_(seed),
        trace_(trace),
        driver_({.size = std::array{phone, tallPhone, tablet, laptop, wideMonitor}[seed / 2 % 5],
                 .device = seed % 2 ? chromebookDevice : androidDevice,
                 .record = seed % 3 ? returningUser : newUser}),
        soundness_(driver_) {
    driver_.host().savesPhotos = false;
  }

  int events() const { return events_; }

  void burst() {
    if (events_ > 0) goSomewhere();
    if (trace_) *trace_ << "-- a burst from " << driver_.scene() << '\n';
    for (int steps = 10 + below(150); steps > 0; --steps) {
      act();
      pause();
    }
    // Lifts every finger, down or not, so that no touch lasts into the check or the next burst.
    // These releases count as events too.
    for (int finger = 0; finger < fingers; ++finger) touch(TouchPhase::ended, finger, {});
    soundness_.check();
  }

 private:
  static constexpr int fingers = 3;

  // The standard distributions differ between libraries, and a seed must replay anywhere.
  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool oneIn(int n) { return below(n) == 0; }
  double share() { return below(1000) / 1000.0; }

  // These steps go straight to the driver, so they are not counted as events.
  void goSomewhere() {
    const int choice = below(20);
    if (choice == 0) {
      driver_.restart();
    } else if (choice < 7) {
      driver_.openModel();
      if (oneIn(2)) {
        // To near the end of a run, where much happens at once.
        if (driver_.sees("resetIcon")) driver_.choose("resetIcon");
        driver_.tap("playIcon");
        driver_.waitUntil([this] { return driver_.sees("440 yrs"); }, "the year 440 of a run");
      }
    } else if (choice < 9) {
      driver_.openPuzzle(1 + below(driver_.app().context().appData.levelUnlockedData.size()));
    } else if (choice < 10) {
      driver_.goToMainMenu();
    } else {
      // The later chapters have the runs, the questions and the graph.
      const int chapter = std::array{1, 2, 3, 3, 4, 4, 4, 5, 5, 6}[below(10)];
      driver_.openChapter(chapter);
      for (int n = below(allChapters()[chapter - 1].pages.size()); n > 0; --n) readOn(driver_);
    }
  }

  /// Mostly something that looks pressable; the back icon less often, as it ends the fun.
  Point aim() {
    std::vector<Point> icons;
    std::vector<Point> others;
    for (const Shape* shape : driver_.shown<Shape>()) {
      const auto* image = dynamic_cast<const Image*>(shape);
      const Point center = shape->boundsOnScreen().center();
      if (image && image->frame().file.starts_with("images/icons")) {
        if (image->frame().name != "backIcon" || oneIn(4)) icons.push_back(center);
      } else if (image || dynamic_cast<const Text*>(shape)) {
        others.push_back(center);
      }
    }
    for (const Slider* slider : driver_.shown<Slider>()) {
      // One point along the slider, put in four times, so that a slider is picked four times as
      // often as a text.
      others.insert(others.end(), 4, slider->pointAt(below(101)));
    }
    // With both lists filled, half the aims are icons, 3 in 8 others and 1 in 8 anywhere. The
    // empty tests come first, as below(0) would divide by zero.
    if (!icons.empty() && oneIn(2)) return icons[below(icons.size())];
    if (!others.empty() && !oneIn(4)) return others[below(others.size())];
    return anywhere();
  }

  Point anywhere() {
    // Drawn in its own statement, since C++ leaves the order of arguments open and two draws in
    // one call could swap between compilers.
    const double x = share();
    return driver_.at(x, share());
  }

  void act() {
    const int finger = oneIn(2) ? 0 : below(fingers);
    const int choice = below(20);
    if (choice < 11) {
      const Point point = aim();
      for (int taps = choice < 8 ? 1 : 2; taps > 0; --taps) {
        touch(TouchPhase::began, finger, point);
        if (oneIn(3)) wait(below(100));
        touch(TouchPhase::ended, finger, point);
        if (taps > 1) wait(below(200));
      }
    } else if (choice < 13) {
      // Stays down until a later step or the end of the burst lifts it, so touches can overlap.
      touch(TouchPhase::began, finger, aim());
    } else if (choice < 16) {
      touch(TouchPhase::moved, finger, anywhere());
    } else if (choice < 18) {
      touch(oneIn(4) ? TouchPhase::cancelled : TouchPhase::ended, finger, places_[finger]);
    } else if (choice < 19) {
      const double distance = (share() - 0.5) * driver_.size().height;
      note("wheel", distance);
      driver_.engine().wheel(anywhere(), distance);
    } else {
      const int key = below(3);
      note("key", key);
      driver_.pressKey(static_cast<Key>(key));
    }
  }

  void pause() {
    // A limit of 1 always gives 0, so about two steps in ten follow without a wait.
    constexpr std::array longest = {1, 1, 20, 20, 200, 200, 600, 600, 600, 5000};
    wait(below(longest[below(longest.size())]));
  }

  void wait(double time) {
    if (trace_ && time > 0) *trace_ << "wait " << time << '\n';
    driver_.wait(time);
  }

  void touch(TouchPhase phase, int finger, Point point) {
    constexpr std::array names = {"press", "move", "release", "cancel"};
    // Noted before the engine gets it, so that the trace still shows an event that makes the app
    // throw. The names are picked by the phase's number and must keep its order.
    note(names[static_cast<int>(phase)], finger, point.x, point.y);
    places_[finger] = point;
    driver_.engine().touch(phase, finger, point);
  }

  template <class... Values>
  void note(const char* what, Values... values) {
    ++events_;
    if (!trace_) return;
    ((*trace_ << what), ..., (*trace_ << ' ' << values));
    *trace_ << "   on " << driver_.scene() << ' ' << driver_.overlay() << '\n';
  }

  std::mt19937 random_;
  std::ostream* trace_;
  Driver driver_;
  Soundness soundness_;
  std::array<Point, fingers> places_{};
  int events_ = 0;
};

}  // namespace

void actAtRandom(std::uint32_t seed, int events, std::ostream* trace) {
  RandomUser user(seed, trace);
  try {
    while (user.events() < events) user.burst();
  } catch (const std::exception& error) {
    // One more than the count, because a burst can fail on its way to a scene, before it adds an
    // event. If that happens at 400, a replay asked for 400 would stop just short of that burst,
    // and 401 enters it.
    throw std::runtime_error(std::string(error.what()) + "; replay with: scripts/fuzz --trace " +
                             std::to_string(seed) + ' ' + std::to_string(user.events() + 1));
  }
}

}  // namespace quorvane
