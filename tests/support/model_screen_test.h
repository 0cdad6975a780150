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

/// A point of the element's picture that no control covers, nearest its middle; none where the
/// controls cover it all. An element too small to show at home is clicked where it stands.
inline std::optional<Point> clickablePointOf(Driver& driver, ElementKey key) {
  const Node& image =
      dynamic_cast<const PictureElement&>(driver.app().modelView().visualManager.part(key)).image();
  const Node* zoomSensor = driver.engine().stage.children().front().get();
  const Box box = image.boundsOnScreen();
  std::optional<Point> nearest;
  for (double x = 0.1; x < 1; x += 0.2) {
    for (double y = 0.1; y < 1; y += 0.2) {
      const Point point = {box.left + x * box.width, box.top + y * box.height};
      const std::vector<Node*> hits = driver.engine().stage.hitsAt(point);
      if (hits.empty() || (hits.front() != &image && hits.front() != zoomSensor)) continue;
      if (!nearest || distance(point, box.center()) < distance(*nearest, box.center())) {
        nearest = point;
      }
    }
  }
  return nearest;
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
