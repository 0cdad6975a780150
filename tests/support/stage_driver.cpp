/*
 * Turns gestures and waits into touches and clock steps on the engine, and reads the stage back as
 * nodes, names or pixels. The clock moves here only in wait(), which drags, pinches and
 * waitUntil() call between their steps; a bare tap takes no time. Lookups by name rest on one walk
 * of the stage that drops what is hidden or off the screen.
 */
#include "support/stage_driver.h"

#include <fstream>
#include <stdexcept>

namespace quorvane {
namespace {

constexpr int gestureSteps = 8;

void visitWithin(const Group& group, Box area, double groupAlpha,
                 const StageDriver::ShownVisitor& visit) {
  // A clipping group's bounds replace the area for everything in it; the parameter is a copy, so
  // the group's siblings keep theirs.
  if (group.clip()) area = group.boundsOnScreen();
  for (const auto& child : group.children()) {
    // A hidden child takes its whole subtree with it.
    if (!child->isVisible() || child->alpha() <= 0) continue;
    const double alpha = groupAlpha * child->alpha();
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      // An empty group is visited wherever it lies, and a group that misses the area is still
      // searched for children.
      if (inner->children().empty() || inner->boundsOnScreen().overlaps(area)) {
        visit(*child, alpha);
      }
      visitWithin(*inner, area, alpha, visit);
    } else if (child->boundsOnScreen().overlaps(area)) {
      visit(*child, alpha);
    }
  }
}

bool goesBy(const Shape& shape, std::string_view name) {
  if (const auto* image = dynamic_cast<const Image*>(&shape)) return image->frame().name == name;
  const auto* text = dynamic_cast<const Text*>(&shape);
  if (!text) return false;
  return name.ends_with('*') ? text->text().starts_with(name.substr(0, name.size() - 1))
                             : text->text() == name;
}

}  // namespace

Point StageDriver::at(double xFraction, double yFraction) const {
  return {xFraction * size().width, yFraction * size().height};
}

void StageDriver::wait(double time) {
  const Clock& clock = engine().clock;
  const double end = clock.now() + time;
  while (clock.now() < end) {
    // Like a real host, it sleeps through the frames in which nothing is due.
    const double due = engine().nextDue().value_or(end);
    // Moves on by a frame at least, but not past the end: with something due at every moment,
    // wait(40) steps to about 16.7, 33.3 and 40 ms.
    engine().advanceTo(std::min(end, std::max(due, clock.now() + frameTime)));
  }
}

std::string StageDriver::screen() {
  const SceneManager& scenes = engine().scenes;
  const std::string overlay = scenes.overlayName();
  return overlay.empty() ? scenes.currentName() : overlay + " over " + scenes.currentName();
}

void StageDriver::waitUntil(const std::function<bool()>& condition, std::string_view what,
                            double limit) {
  for (double waited = 0; !condition(); waited += frameTime) {
    if (waited > limit) {
      throw std::runtime_error("waited " + std::to_string(static_cast<int>(limit)) + " ms on " +
                               screen() + " for " + std::string(what));
    }
    wait(frameTime);
  }
}

void StageDriver::tap(Point point, int finger) {
  press(point, finger);
  release(point, finger);
}

bool StageDriver::pressKey(Key key) {
  const bool usedDown = engine().key(key, KeyPhase::down);
  // The up phase is sent first, so && cannot skip it when the down phase went unused.
  return engine().key(key, KeyPhase::up) && usedDown;
}

void StageDriver::drag(Point from, Point to, bool fling) {
  press(from);
  for (int step = 1; step <= gestureSteps; ++step) {
    wait(frameTime);
    // Eight steps of a frame each take about 133 ms; 1.0 keeps the division from being cut to a
    // whole number.
    move(from + (to - from) * (1.0 * step / gestureSteps));
  }
  if (!fling) wait(100);
  release(to);
}

void StageDriver::pinch(Point center, double from, double to) {
  const auto finger = [center](int id, double apart) {
    // Finger 0 lies half the distance to the left and finger 1 half to the right: 100 apart gives
    // -50 and +50.
    return center + Point{(id - 0.5) * apart, 0};
  };
  for (const int id : {0, 1}) press(finger(id, from), id);
  for (int step = 1; step <= gestureSteps; ++step) {
    wait(frameTime);
    for (const int id : {0, 1})
      move(finger(id, std::lerp(from, to, 1.0 * step / gestureSteps)), id);
  }
  for (const int id : {0, 1}) release(finger(id, to), id);
}

void StageDriver::visitShown(const ShownVisitor& visit) {
  // A panel that rests just off the screen touches its edge.
  visitWithin(engine().stage, Box{0, 0, size().width, size().height}.grown(-0.5), 1, visit);
}

Shape* StageDriver::find(std::string_view name) {
  Shape* frontmost = nullptr;
  for (Shape* shape : shown<Shape>()) {
    // Later shapes lie in front, so the last match wins.
    if (goesBy(*shape, name)) frontmost = shape;
  }
  return frontmost;
}

Shape& StageDriver::get(std::string_view name) {
  if (Shape* shape = find(name)) return *shape;
  throw std::runtime_error("no '" + std::string(name) + "' on " + screen());
}

CairoCanvas& StageDriver::render() {
  engine().drawFrame(canvas_);
  return canvas_;
}

Color StageDriver::colorAt(Point point) {
  if (engine().needsFrame()) render();
  cairo_surface_t* surface = canvas_.surface();
  const auto* row = reinterpret_cast<const std::uint32_t*>(
      cairo_image_surface_get_data(surface) +
      static_cast<std::ptrdiff_t>(point.y) * cairo_image_surface_get_stride(surface));
  const std::uint32_t pixel = row[static_cast<int>(point.x)];
  // Red, green and blue sit below the top byte: 0xFF336699 gives 0x33, 0x66 and 0x99.
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

void StageDriver::savePng(const std::filesystem::path& file) {
  std::ofstream stream(file, std::ios::binary);
  stream << render().toPng() << std::flush;
  // The flush above brings a late write error out before this test.
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quorvane
