#include "hosts/desktop/event_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "common/scene_names.h"
#include "hosts/desktop/options.h"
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

  /// With a record in which the opening has been seen, the app opens on the main menu.
  explicit DesktopLoop(DeviceInfo device, const char* record = returningUser)
      : StageDriver(phone),
        host_(device),
        recorded_(host_.writeDocument(AppData::fileName, record, Durability::buffered)) {}

  Engine& engine() override { return app_.engine(); }
  const App& app() const { return app_; }
  const TestHost& host() const { return host_; }
  double pictureScale() const { return app_.modelView().visualManager.visualsGroup().xScale(); }

  /// Runs the loop until every step has acted, or one has waited in vain. A loop that ends before,
  /// as when the app exits, fails too.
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
        next = steps.size() + 1;  // Past the end, as told already.
      }
      if (next >= steps.size()) {
        push({.type = SDL_QUIT});
      } else {
        poll_.start(pollInterval, poll);
      }
    };
    deadline = limit;
    poll_.start(0, poll);
    EventLoop(engine(), window_, canvas_).run();
    if (next < steps.size()) ADD_FAILURE() << "the loop ended before " << steps[next].awaited;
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
  /// A step that waits for a text or picture of that name to be shown, with nothing moving.
  Step onSight(const std::string& name, std::function<void()> act) {
    return {name + " at rest",
            [this, name] {
              return !engine().scenes.isChanging() && !engine().transitions.nextDue() && sees(name);
            },
            std::move(act)};
  }
  static Step then(std::function<void()> act) {
    return {"nothing", [] { return true; }, std::move(act)};
  }
  static Step when(std::string awaited, std::function<bool()> isDue, std::function<void()> act) {
    return {std::move(awaited), std::move(isDue), std::move(act)};
  }
  /// A step that waits for the next frame to have been drawn and shown.
  Step onFrame(std::function<void()> act) {
    return {"a frame", [this] { return !engine().needsFrame(); }, std::move(act)};
  }

  /// Where a point of the content lies in the window, in shares of its width and height.
  Point shareOf(Point content) const {
    const Size shown = windowSize();
    const double scale = std::min(shown.width / phone.width, shown.height / phone.height);
    const Point place =
        Point{shown.width - scale * phone.width, shown.height - scale * phone.height} * 0.5 +
        content * scale;
    return {place.x / shown.width, place.y / shown.height};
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
  void pushClick(Uint32 type, Point content, Uint8 button = SDL_BUTTON_LEFT) {
    const Point at = pointOf(content);
    push({.button = {
              .type = type,
              .button = button,
              .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
              .clicks = 1,
              .x = static_cast<int>(at.x),
              .y = static_cast<int>(at.y)}});
  }
  void click(Point content) {
    pushClick(SDL_MOUSEBUTTONDOWN, content);
    pushClick(SDL_MOUSEBUTTONUP, content);
  }
  void pushMotion(Point content) {
    const Point at = pointOf(content);
    push({.motion = {.type = SDL_MOUSEMOTION,
                     .state = SDL_BUTTON_LMASK,
                     .x = static_cast<int>(at.x),
                     .y = static_cast<int>(at.y)}});
  }
  /// A key held down repeats its going down.
  static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    push({.key = {.type = type,
                  .state = static_cast<Uint8>(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED),
                  .repeat = static_cast<Uint8>(repeat),
                  .keysym = {.sym = key}}});
  }
  void pushWheel(Point content, int notches, float preciseNotches) {
    const Point at = pointOf(content);
    push({.wheel = {.type = SDL_MOUSEWHEEL,
                    .y = notches,
                    .direction = SDL_MOUSEWHEEL_NORMAL,
                    .preciseY = preciseNotches,
                    .mouseX = static_cast<int>(at.x),
                    .mouseY = static_cast<int>(at.y)}});
  }

  /// As a user drags the window's edge. On this display a point is a pixel.
  void resizeWindow(Size size) {
    SDL_SetWindowSize(sdlWindow(), static_cast<int>(size.width), static_cast<int>(size.height));
  }
  Size windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
  }

  /// The mean colour of each cell of a grid over the content, as the window last showed it, and
  /// as the app draws the content at its own size.
  std::vector<Color> shownCells(int cells) const {
    const Size shown = windowSize();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(shown.width),
                                                         static_cast<int>(shown.height), 32,
                                                         SDL_PIXELFORMAT_XRGB8888);
    SDL_RenderReadPixels(SDL_GetRenderer(sdlWindow()), nullptr, SDL_PIXELFORMAT_XRGB8888,
                         pixels->pixels, pixels->pitch);
    const Point corner = pointOf({});
    const Point far = pointOf({phone.width, phone.height});
    std::vector<Color> means = cellMeans(static_cast<const unsigned char*>(pixels->pixels),
                                         pixels->pitch, Box::between(corner, far), cells);
    SDL_FreeSurface(pixels);
    return means;
  }
  std::vector<Color> drawnCells(int cells) {
    cairo_surface_t* drawn = render().surface();
    return cellMeans(cairo_image_surface_get_data(drawn), cairo_image_surface_get_stride(drawn),
                     {0, 0, phone.width, phone.height}, cells);
  }

 private:
  static constexpr double limit = 20000;
  static constexpr double pollInterval = 10;

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  /// The program opens the one window.
  static SDL_Window* sdlWindow() {
    SDL_Window* only = SDL_GetWindowFromID(1);
    if (!only) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    return only;
  }
  Point pointOf(Point content) const {
    const Point share = shareOf(content);
    const Size shown = windowSize();
    return {share.x * shown.width, share.y * shown.height};
  }

  /// Of 0x00RRGGBB pixels, in rows `stride` bytes apart.
  static std::vector<Color> cellMeans(const unsigned char* pixels, int stride, const Box& area,
                                      int cells) {
    std::vector<Color> means;
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        const int left = static_cast<int>(area.left + area.width * column / cells);
        const int right = static_cast<int>(area.left + area.width * (column + 1) / cells);
        const int top = static_cast<int>(area.top + area.height * row / cells);
        const int bottom = static_cast<int>(area.top + area.height * (row + 1) / cells);
        double sums[3] = {};
        for (int y = top; y < bottom; ++y) {
          const auto* line = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
          for (int x = left; x < right; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
              sums[channel] += line[x] >> (16 - 8 * channel) & 0xFF;
            }
          }
        }
        const double count = std::max(1, (right - left) * (bottom - top));
        means.push_back({static_cast<std::uint8_t>(std::lround(sums[0] / count)),
                         static_cast<std::uint8_t>(std::lround(sums[1] / count)),
                         static_cast<std::uint8_t>(std::lround(sums[2] / count))});
      }
    }
    return means;
  }

  /// Before the window is opened.
  struct Video {
    Video() {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      // SDL then has a touchscreen of its own, on which it would also put the mouse's presses.
      SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    }
  };

  TestHost host_;
  /// Before the app starts, which reads it.
  bool recorded_;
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

TEST(DesktopInput, TheWheelScrollsAListAFewLinesANotchAndTheMouseDragsIt) {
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
  // The mouse drags the list as far as it goes, and a little further with its fling.
  steps.push_back(DesktopLoop::then([&loop] {
    loop.pushClick(SDL_MOUSEBUTTONDOWN, {400, 800});
    for (const double y : {750, 700, 650, 600}) loop.pushMotion({400, y});
    loop.pushClick(SDL_MOUSEBUTTONUP, {400, 600});
  }));
  steps.push_back(loop.onScene(sceneName::limitationsScene, [&] {
    const double moved = top - paragraph->boundsOnScreen().top;
    EXPECT_TRUE(moved >= 200 && moved < 400) << "a drag of 200 moved the list " << moved;
  }));
  loop.run(steps);
}

/// Only the left button presses, and a press that the window loses with its focus comes to
/// nothing, though the button is let go over what it went down on.
TEST(DesktopInput, OnlyTheLeftButtonPressesAndAPressEndsWithTheFocus) {
  DesktopLoop loop(chromebookDevice);
  const auto pushButton = [&loop](Uint32 type, Uint8 button, std::string_view name) {
    loop.pushClick(type, loop.placeOf(name), button);
  };
  const auto stillOnTheMainMenu = [&loop](const std::string& after) {
    return DesktopLoop::then([&loop, after] {
      EXPECT_TRUE(loop.engine().scenes.currentName() == sceneName::mainMenu &&
                  !loop.engine().scenes.isChanging())
          << "after " << after << ", on " << loop.engine().scenes.currentName();
    });
  };
  std::vector<DesktopLoop::Step> steps = {loop.onScene(sceneName::mainMenu, [] {})};
  for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
    steps.push_back(DesktopLoop::then([&pushButton, button] {
      pushButton(SDL_MOUSEBUTTONDOWN, button, "infoIcon");
      pushButton(SDL_MOUSEBUTTONUP, button, "infoIcon");
    }));
    steps.push_back(stillOnTheMainMenu("a click of button " + std::to_string(button)));
  }
  steps.push_back(DesktopLoop::then([&] {
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, "infoIcon");
    SDL_Event focus{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&focus);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, "infoIcon");
  }));
  steps.push_back(stillOnTheMainMenu("a press across the loss of focus"));
  steps.push_back(DesktopLoop::then([&] { loop.click(loop.placeOf("infoIcon")); }));
  steps.push_back(loop.onScene(sceneName::infoMenu, [] {}));
  loop.run(steps);
}

/// Each device that the command line names gives the app its icons, its words and its ways to zoom.
struct DeviceCase {
  const char* name;  // Null where the command line names none.
  bool exitIcon;
  bool cameraIcon;
  const char* zoomWords;
  bool pinchZooms;
  bool doubleClickZooms;
};

void PrintTo(const DeviceCase& device, std::ostream* out) {
  *out << (device.name ? device.name : "no device named");
}

class DesktopDevice : public testing::TestWithParam<DeviceCase> {};

INSTANTIATE_TEST_SUITE_P(
    Named, DesktopDevice,
    testing::Values(
        DeviceCase{"android", true, true, "Pinch to zoom in and out of the model...", true, false},
        DeviceCase{"ios", false, true, "Pinch to zoom in and out of the model...", true, false},
        DeviceCase{"chromebook", false, false, "Double-click to zoom in and out of the model...",
                   false, true},
        DeviceCase{nullptr, false, false, "Double-click to zoom in and out of the model...", false,
                   true}),
    [](const auto& test) { return std::string(test.param.name ? test.param.name : "none"); });

TEST_P(DesktopDevice, GivesItsIconsWordsAndZoom) {
  const DeviceCase expected = GetParam();
  std::vector<const char*> arguments;
  if (expected.name) arguments = {"--device", expected.name};
  DesktopLoop loop(parseOptions(arguments).device, R"({"quoteShown": true, "termsAgreed": true})");

  bool exitIcon = false;
  bool screenshotCallout = false;
  std::string zoomWords = "neither";
  bool cameraIcon = false;
  double scale = 0;
  double pinched = 0;
  double doubleClicked = 0;
  const auto nextPage = [&loop] {
    for (const Image* image : loop.shown<Image>()) {
      const bool isChevron =
          image->frame().name == "chevron" || image->frame().name == "whiteChevron";
      if (isChevron && image->boundsOnScreen().center().x > phone.width / 2) {
        return loop.click(image->boundsOnScreen().center());
      }
    }
    throw std::runtime_error("no next chevron on " + loop.screen());
  };
  const Point middle = loop.at(0.5, 0.5);
  const auto fingers = [&](Uint32 type, double apart) {
    return DesktopLoop::then([&, type, apart] {
      loop.pushFinger(type, 7, middle + Point{0, -apart / 2});
      loop.pushFinger(type, 8, middle + Point{0, apart / 2});
    });
  };
  const auto atRest = [&loop] { return loop.onScene(sceneName::modelScene, [] {}); };
  // The help explains the icons on the first visit to the model screen, a page at a time.
  const char* const zoomChoices[] = {"Pinch to zoom in and out of the model...",
                                     "Double-click to zoom in and out of the model..."};
  loop.run({
      loop.onScene(sceneName::mainMenu,
                   [&] {
                     exitIcon = loop.sees("exitIcon");
                     loop.click(loop.placeOf("the Model"));
                   }),
      loop.onSight("Play/Pause the Sim", nextPage),
      loop.onSight("Show/Hide the Graphs",
                   [&] {
                     screenshotCallout = loop.sees("Take a Screenshot");
                     nextPage();
                   }),
      DesktopLoop::when(
          "the words on zooming",
          [&] {
            return !loop.engine().transitions.nextDue() &&
                   (loop.sees(zoomChoices[0]) || loop.sees(zoomChoices[1]));
          },
          [&] {
            zoomWords = loop.sees(zoomChoices[0]) ? zoomChoices[0] : zoomChoices[1];
            nextPage();
          }),
      loop.onSight("Got it!", [&] { loop.click(loop.placeOf("Got it!")); }),
      DesktopLoop::when(
          "the help gone from the model screen",
          [&] {
            return !loop.engine().transitions.nextDue() && !loop.sees("Got it!") &&
                   loop.sees("playIcon");
          },
          [&] {
            cameraIcon = loop.sees("cameraIcon");
            scale = loop.pictureScale();
            fingers(SDL_FINGERDOWN, 120).act();
          }),
      fingers(SDL_FINGERMOTION, 160),
      fingers(SDL_FINGERMOTION, 200),
      fingers(SDL_FINGERMOTION, 240),
      fingers(SDL_FINGERUP, 240),
      loop.onScene(sceneName::modelScene,
                   [&] {
                     pinched = loop.pictureScale() / scale;
                     scale = loop.pictureScale();
                     loop.click(middle);
                     loop.click(middle);
                   }),
      atRest(),
      loop.onScene(sceneName::modelScene, [&] { doubleClicked = loop.pictureScale() / scale; }),
  });
  EXPECT_EQ(exitIcon, expected.exitIcon) << "the exit icon on the main menu";
  EXPECT_EQ(screenshotCallout, expected.cameraIcon) << "the help on the camera";
  EXPECT_EQ(zoomWords, expected.zoomWords);
  EXPECT_EQ(cameraIcon, expected.cameraIcon) << "the camera icon on the model screen";
  EXPECT_EQ(pinched > 1.2, expected.pinchZooms) << "a pinch scaled the picture " << pinched;
  EXPECT_EQ(doubleClicked > 1.2, expected.doubleClickZooms)
      << "a double click scaled the picture " << doubleClicked;
}

/// A window resized larger, and then smaller, shows the whole content as large as it fits, and
/// takes the presses of the mouse and of fingers there.
TEST(DesktopWindow, IsDrawnAndPressedAtEachNewSize) {
  DesktopLoop loop(chromebookDevice);
  constexpr int cells = 8;
  // What an edge blended at another scale moves a cell's mean by, with room to spare.
  constexpr int tolerance = 12;
  const auto expectShown = [&loop](Size size) {
    return loop.onFrame([&loop, size] {
      const std::vector<Color> shown = loop.shownCells(cells);
      const std::vector<Color> drawn = loop.drawnCells(cells);
      std::vector<std::string> differing;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const int most = std::max({std::abs(shown[i].red - drawn[i].red),
                                   std::abs(shown[i].green - drawn[i].green),
                                   std::abs(shown[i].blue - drawn[i].blue)});
        if (most > tolerance) {
          differing.push_back(std::to_string(i % cells) + "," + std::to_string(i / cells) + " by " +
                              std::to_string(most));
        }
      }
      EXPECT_TRUE(differing.empty())
          << "in a window of " << size.width << "x" << size.height << ", " << differing.size()
          << " cells of the content differ from it, first " << differing.front();
    });
  };
  std::vector<DesktopLoop::Step> steps;
  for (const Size size : {DesktopLoop::window, Size{1000, 1400}, Size{420, 300}}) {
    steps.push_back(loop.onScene(sceneName::mainMenu, [&loop, size] { loop.resizeWindow(size); }));
    steps.push_back(expectShown(size));
    steps.push_back(DesktopLoop::then([&loop] { loop.click(loop.placeOf("infoIcon")); }));
    steps.push_back(loop.onScene(sceneName::infoMenu, [&loop] {
      loop.pushFinger(SDL_FINGERDOWN, 3, loop.placeOf("backIcon"));
      loop.pushFinger(SDL_FINGERUP, 3, loop.placeOf("backIcon"));
    }));
  }
  steps.push_back(loop.onScene(sceneName::mainMenu, [] {}));
  loop.run(steps);
}

}  // namespace
}  // namespace quorvane
