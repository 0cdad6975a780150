// A fixture that starts on the model screen, and can tell what the control bar and the graph show.
#pragma once

#include <gmock/gmock.h>

#include "support/driver.h"

namespace quorvane {

/// The icons on the screen, as in "back play sliders showGraph".
inline std::string iconsShown(Driver& driver) {
  std::string names;
  for (const std::string name :
       {"back", "play", "pause", "reset", "sliders", "showGraph", "showHide", "camera"}) {
    if (driver.sees(name + "Icon")) names += (names.empty() ? "" : " ") + name;
  }
  return names;
}

/// The dots on the graph: grey ones for the baseline, and coloured ones for the run.
struct Dots {
  int baseline = 0;
  int run = 0;
};

inline Dots dotsShown(Driver& driver) {
  Dots dots;
  for (const Circle* circle : driver.shown<Circle>()) {
    if (circle->width() > 0.01 * driver.size().width) continue;
    ++(circle->fill().alpha < 1 ? dots.baseline : dots.run);
  }
  return dots;
}

class ModelScreenTest : public testing::Test {
 protected:
  explicit ModelScreenTest(const Driver::Options& options = {}) : driver(options) {
    driver.openModel();
  }

  std::string icons() { return iconsShown(driver); }
  void playUntil(const char* time) {
    driver.tap("playIcon");
    driver.waitUntil([&] { return driver.sees(time); }, time);
  }

  Driver driver;
};

}  // namespace quorvane
