#include "hosts/desktop/event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "common/scene_names.h"
#include "support/driver.h"

namespace quorvane {
namespace {

/// The desktop's own loop and window, on SDL's video driver that shows nothing, fed with events as
/// SDL gives them. The window is not the content's shape, as after the user has resized it, so the
/// content stands in the middle of it, as large as it fits.
class DesktopLoop final : public StageDriver {
 public:
  /// Each step waits for what it names, and then acts.
  struct Step {
    std::string awaited;
    std::function<bool()> isDue;
    std::function<void()> act;
  };

  static constexpr Size window{720, 700};

  explicit DesktopLoop(DeviceInfo device) : StageDriver(phone), host_(device) {}

  Engine& engine() override { return app_.engine(); }
  const App& app() const { return app_; }
  const TestHost& host() const { return host_; }

  /// Runs the loop until every step has acted, or one has waited in vain.
  void run(const std::vector<Step>& steps) {
    std::size_t next = 0;
    double deadline = 0;
    const std::function<void()> poll = [&] {
      if (next < steps.size() && steps[next].isDue()) {
        steps[next].act();
        deadline = engine().clock.now() + limit;
        ++next;
      } else if (next < steps.size() && engine().clock.now() > deadline) {
        ADD_FAILURE() << "waited in vain for " << steps[next].awaited << ", on "
                      << engine().scenes.currentName();
        next = steps.size();
      }
      if (next == steps.size()) {
        push({.type = SDL_QUIT});
      } else {
        poll_.start(pollInterval, poll);
      }
    };
    deadline = limit;
    poll_.start(0, poll);
    EventLoop(engine(), window_, canvas_).run();
  }

  /// A step that waits for the screen to come to rest on a scene.
  Step onScene(const std::string& name, std::function<void()> act) {
    return {name + " at rest",
            [this, name] {
              return engine().scenes.currentName() == name && !engine().scenes.isChanging() &&
                     !engine().transitions.nextDue();
            },
            std::move(act)};
  }
  static Step then(std::function<void()> act) {
    return {"nothing", [] { return true; }, std::move(act)};
  }

  /// Where a point of the content lies in the window, in shares of its width and height.
  static Point shareOf(Point content) {
    const double scale = std::min(window.width / phone.width, window.height / phone.height);
    const Point shown =
        Point{window.width - scale * phone.width, window.height - scale * phone.height} * 0.5 +
        content * scale;
    return {shown.x / window.width, shown.y / window.height};
  }

  /// On SDL's own touchscreen, unless another device is named.
  void pushFinger(Uint32 type, SDL_FingerID finger, Point content,
                  SDL_TouchID device = SDL_MOUSE_TOUCHID) {
    const Point share = shareOf(content);
    push({.tfinger = {.type = type,
                      .touchId = device,
                      .fingerId = finger,
                      .x = static_cast<float>(share.x),
                      .y = static_cast<float>(share.y),
                      .pressure = 1}});
  }
  void pushClick(Uint32 type, Point content) {
    const Point share = shareOf(content);
    push({.button = {
              .type = type,
              .button = SDL_BUTTON_LEFT,
              .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
              .clicks = 1,
              .x = static_cast<int>(share.x * window.width),
              .y = static_cast<int>(share.y * window.height)}});
  }
  /// A key held down repeats its going down.
  static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    push({.key = {.type = type,
                  .state = static_cast<Uint8>(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED),
                  .repeat = static_cast<Uint8>(repeat),
                  .keysym = {.sym = key}}});
  }
  void pushWheel(Point content, int notches, float preciseNotches) {
    const Point share = shareOf(content);
    push({.wheel = {.type = SDL_MOUSEWHEEL,
                    .y = notches,
                    .direction = SDL_MOUSEWHEEL_NORMAL,
                    .preciseY = preciseNotches,
                    .mouseX = static_cast<int>(share.x * window.width),
                    .mouseY = static_cast<int>(share.y * window.height)}});
  }

 private:
  static constexpr double limit = 20000;
  static constexpr double pollInterval = 10;

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  /// Before the window is opened.
  struct Video {
    Video() {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      // SDL then has a touchscreen of its own, on which it would also put the mouse's presses.
      SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    }
  };

  TestHost host_;
  /// Before the app starts, which then opens on the main menu.
  bool returning_ = host_.writeDocument(AppData::fileName, returningUser, Durability::buffered);
  Video video_;
  Window window_{window};
  CairoCanvas canvas_{QUORVANE_RESOURCE_DIR, window_.pixels()};
  App app_{host_, canvas_, phone};
  Timer poll_{app_.engine().clock};
};

TEST(DesktopInput, AFingerTapPressesWhatIsUnderItAndTwoFingersZoom) {
  DesktopLoop loop(androidDevice);
  const auto tap = [&loop](std::string_view name, SDL_TouchID device = SDL_MOUSE_TOUCHID) {
    return [&loop, name, device] {
      loop.pushFinger(SDL_FINGERDOWN, 3, loop.placeOf(name), device);
      loop.pushFinger(SDL_FINGERUP, 3, loop.placeOf(name), device);
    };
  };
  // A touchpad's fingers move the mouse, which presses on their behalf.
  constexpr SDL_TouchID touchpad = 5;
  double scaleBefore = 0;
  const Point middle = {phone.width / 2, phone.height / 2};
  const auto fingers = [&](Uint32 type, double apart) {
    return DesktopLoop::then([&, type, apart] {
      loop.pushFinger(type, 7, middle + Point{0, -apart / 2});
      loop.pushFinger(type, 8, middle + Point{0, apart / 2});
    });
  };
  loop.run({
      loop.onScene(sceneName::mainMenu, tap("the Story", touchpad)),
      // The icons lie away from the middle, where any way of filling the window would put the
      // content's middle.
      loop.onScene(sceneName::mainMenu, tap("infoIcon")),
      loop.onScene(sceneName::infoMenu, tap("backIcon")),
      loop.onScene(sceneName::mainMenu, tap("the Model")),
      loop.onScene(sceneName::modelScene,
                   [&] {
                     scaleBefore = loop.app().modelView().visualManager.visualsGroup().xScale();
                     fingers(SDL_FINGERDOWN, 120).act();
                   }),
      fingers(SDL_FINGERMOTION, 160),
      fingers(SDL_FINGERMOTION, 200),
      fingers(SDL_FINGERMOTION, 240),
      fingers(SDL_FINGERUP, 240),
      loop.onScene(sceneName::modelScene, [] {}),
  });
  EXPECT_GT(loop.app().modelView().visualManager.visualsGroup().xScale(), 1.5 * scaleBefore)
      << "after two fingers went from 120 to 240 apart";
}

/// Only the back keys leave, and only where they went down: a key held across a change of screen,
/// or across a trip away and back, does nothing where it is let go.
TEST(DesktopInput, OnlyABackKeyPressedOnTheMainMenuLeavesIt) {
  DesktopLoop loop(chromebookDevice);
  const auto click = [&loop](std::string_view name) {
    loop.pushClick(SDL_MOUSEBUTTONDOWN, loop.placeOf(name));
    loop.pushClick(SDL_MOUSEBUTTONUP, loop.placeOf(name));
  };
  const auto exits = [&loop] {
    return std::count(loop.host().requests.begin(), loop.host().requests.end(), "exit");
  };
  const auto expectExits = [&](long count, const std::string& after) {
    return loop.onScene(sceneName::mainMenu, [&, count, after] {
      EXPECT_EQ(exits(), count) << "exits after " << after;
    });
  };
  std::vector<DesktopLoop::Step> steps = {
      loop.onScene(sceneName::mainMenu, [&] { click("the Model"); }),
      loop.onScene(sceneName::modelScene,
                   [&] {
                     DesktopLoop::pushKey(SDL_KEYDOWN, SDLK_b);
                     click("backIcon");
                   }),
      loop.onScene(sceneName::mainMenu,
                   [] {
                     DesktopLoop::pushKey(SDL_KEYDOWN, SDLK_b, true);
                     DesktopLoop::pushKey(SDL_KEYUP, SDLK_b);
                   }),
      expectExits(0, "b held from the model screen"),
      DesktopLoop::then([&] {
        DesktopLoop::pushKey(SDL_KEYDOWN, SDLK_b);
        click("infoIcon");
      }),
      loop.onScene(sceneName::infoMenu, [&] { click("backIcon"); }),
      loop.onScene(sceneName::mainMenu, [] { DesktopLoop::pushKey(SDL_KEYUP, SDLK_b); }),
      expectExits(0, "b held through the information menu"),
  };
  struct Press {
    SDL_Keycode key;
    bool leaves;
  };
  long left = 0;
  for (const auto [key, leaves] :
       {Press{SDLK_b, true}, Press{SDLK_AC_BACK, true}, Press{SDLK_SPACE, false},
        Press{SDLK_RETURN, false}, Press{SDLK_ESCAPE, false}, Press{SDLK_TAB, false},
        Press{SDLK_LSHIFT, false}, Press{SDLK_LEFT, false}, Press{SDLK_UP, false},
        Press{SDLK_a, false}, Press{SDLK_q, false}, Press{SDLK_BACKSPACE, false}}) {
    steps.push_back(DesktopLoop::then([key] {
      DesktopLoop::pushKey(SDL_KEYDOWN, key);
      DesktopLoop::pushKey(SDL_KEYUP, key);
    }));
    left += leaves;
    steps.push_back(expectExits(left, SDL_GetKeyName(key)));
  }
  loop.run(steps);
}

TEST(DesktopInput, TheWheelScrollsAListAFewLinesANotch) {
  DesktopLoop loop(chromebookDevice);
  const auto click = [&loop](std::string_view name) {
    return [&loop, name] {
      loop.pushClick(SDL_MOUSEBUTTONDOWN, loop.placeOf(name));
      loop.pushClick(SDL_MOUSEBUTTONUP, loop.placeOf(name));
    };
  };
  // A paragraph of the list, and the height of one of its lines.
  const Text* paragraph = nullptr;
  double line = 0;
  double top = 0;
  std::vector<DesktopLoop::Step> steps = {
      loop.onScene(sceneName::mainMenu, click("infoIcon")),
      loop.onScene(sceneName::infoMenu, click("Key Limitations")),
      loop.onScene(sceneName::limitationsScene,
                   [&] {
                     for (const Text* text : loop.shown<Text>()) {
                       if (!paragraph && text->rows().size() > 1) paragraph = text;
                     }
                     if (!paragraph)
                       throw std::runtime_error("no text of several lines on the list");
                     line = paragraph->boundsOnScreen().height /
                            static_cast<double>(paragraph->rows().size());
                     top = paragraph->boundsOnScreen().top;
                   }),
  };
  // Most desktops scroll three lines a notch. A touchpad scrolls smoothly, by parts of a notch,
  // which SDL does not count whole.
  struct Turn {
    int notches;
    float preciseNotches;
    double towardsTheEnd;
  };
  for (const Turn turn : {Turn{-1, -1, 1}, Turn{0, -0.5F, 0.5}, Turn{1, 1.5F, -1.5}}) {
    steps.push_back(DesktopLoop::then([&loop, turn] {
      loop.pushWheel({400, 800}, turn.notches, turn.preciseNotches);
    }));
    steps.push_back(loop.onScene(sceneName::limitationsScene, [&, turn] {
      const double now = paragraph->boundsOnScreen().top;
      const double lines = (top - now) / line / turn.towardsTheEnd;
      EXPECT_TRUE(lines >= 2 && lines <= 3)
          << "a turn of " << turn.preciseNotches << " notches scrolls the list "
          << (top - now) / line << " lines towards its end";
      top = now;
    }));
  }
  loop.run(steps);
}

}  // namespace
}  // namespace quorvane
