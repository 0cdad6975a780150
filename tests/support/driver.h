// The real app on a headless host, and the things that a user does with it, all by touch.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/app.h"
#include "common/scene_names.h"
#include "support/stage_driver.h"
#include "support/test_host.h"

namespace quorvane {

inline constexpr Size phone{540, 960};
inline constexpr Size tallPhone{360, 800};
inline constexpr Size tablet{768, 1024};
inline constexpr Size laptop{1366, 768};
inline constexpr Size wideMonitor{1920, 1080};

/// A build on a screen of its usual shape: a phone's, zoomed by pinching, and a Chromebook's wide
/// window, zoomed by double clicks.
struct Build {
  const char* name;
  Size size;
  DeviceInfo device;
};

inline void PrintTo(const Build& build, std::ostream* out) {
  *out << build.name;
}

inline constexpr Build bothBuilds[] = {{"phone", tallPhone, androidDevice},
                                       {"chromebook", laptop, chromebookDevice}};

/// Saved records.
inline constexpr const char* newUser = "";
inline constexpr const char* returningUser =
    R"({"quoteShown": true, "termsAgreed": true, "helpShown": true})";

class Driver final : public StageDriver {
 public:
  struct Options {
    Size size = phone;
    DeviceInfo device = androidDevice;
    const char* record = returningUser;
    /// The host of another copy of the app, whose documents this one is to use.
    const TestHost* sharing = nullptr;
  };

  explicit Driver(const Options& options);
  Driver() : Driver(Options{}) {}

  /// Closes the app and starts it again on the same documents.
  void restart();

  Engine& engine() override { return app_->engine(); }
  const App& app() const { return *app_; }
  TestHost& host() { return host_; }

  std::string scene() { return engine().scenes.currentName(); }
  std::string overlay() { return engine().scenes.overlayName(); }
  /// The record as a next start would read it.
  AppData savedRecord() { return AppData(data_); }

  /// Long enough for any fade, slide or camera move to end, but not for a title card to move on.
  void settle() { wait(800); }
  /// Taps, and lets things settle.
  void choose(std::string_view name);
  void waitForScene(const std::string& name);

  /// From the splash, or from any screen that back icons lead out of.
  void goToMainMenu();
  void openModel();
  /// Ends on the chapter's first page.
  void openChapter(int number);
  void openPuzzle(int number);

  /// The chevron of a story or help page; null if there is none.
  Shape* chevron(Direction direction);
  /// Taps it, and lets no time pass. Throws unless another page is then on the screen.
  void turnPage(Direction direction = Direction::next);
  /// Turns pages that way for as long as there is a chevron, calling `each` on every page that it
  /// turns to, and gives how many it turned. Throws past more pages than any run of them has.
  int pageThrough(Direction direction, const std::function<void()>& each = {});

  /// On the open slider panel: scrolls to the row, and drags its handle to the value.
  void setSlider(VariableKey key, double value);
  /// Opens the panel, sets the sliders and confirms.
  void answer(const SliderValues& values);

  /// Presses play on the model screen, and waits for the summary.
  void playToSummary();

  /// The screen point of an element of the picture.
  Point placeOf(ElementKey key) const;
  using StageDriver::placeOf;
  double pictureScale() const { return app_->modelView().visualManager.visualsGroup().xScale(); }

  /// The screen or overlay in front, which lies in the same child of the stage as all scenes do.
  const Node* frontScreen();

 private:
  TestHost host_;
  Data data_{host_};
  std::unique_ptr<App> app_;
};

}  // namespace quorvane
