// Uses an engine as a person would, on a virtual clock: touches it, lets time pass, and looks at
// what is on the screen. Fonts and pictures are the real ones.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"
#include "hosts/cairo/cairo_canvas.h"

namespace quorvane {

/// Whether the node is the group or lies in it.
inline bool isWithin(const Node* node, const Node* group) {
  while (node && node != group) node = node->parent();
  return node != nullptr;
}

/// Asking for something that is not on the screen throws std::runtime_error.
class StageDriver {
 public:
  static constexpr double frameTime = 1000.0 / 60;

  explicit StageDriver(Size size) : canvas_(QUORVANE_RESOURCE_DIR, size) {}
  virtual ~StageDriver() = default;

  virtual Engine& engine() = 0;

  Size size() const { return canvas_.size(); }
  /// The scene in front, and the overlay over it if there is one, as a failure names them.
  std::string screen();
  Point at(double xFraction, double yFraction) const;

  /// Frame by frame, in milliseconds.
  void wait(double time);
  /// Throws if the condition does not come true within `limit`, naming the screen and `what` the
  /// condition waits for.
  void waitUntil(const std::function<bool()>& condition, std::string_view what,
                 double limit = 20000);

  // These take no time.
  void press(Point point, int finger = 0) { engine().touch(TouchPhase::began, finger, point); }
  void move(Point point, int finger = 0) { engine().touch(TouchPhase::moved, finger, point); }
  void release(Point point, int finger = 0) { engine().touch(TouchPhase::ended, finger, point); }
  void cancel(int finger = 0) { engine().touch(TouchPhase::cancelled, finger, {}); }
  void tap(Point point, int finger = 0);
  /// Taps the frontmost text or picture of that name.
  void tap(std::string_view name, int finger = 0) { tap(placeOf(name), finger); }
  /// Says whether the app used the key.
  bool pressKey(Key key);

  /// Rests before lifting, unless `fling` is set.
  void drag(Point from, Point to, bool fling = false);
  /// Two fingers, side by side about `center`, go from one distance apart to another.
  void pinch(Point center, double from, double to);

  /// Takes each node with the opacity that its groups leave it.
  using ShownVisitor = std::function<void(Node&, double alpha)>;
  /// Visits the nodes that are shown and at least partly on the screen, back to front.
  void visitShown(const ShownVisitor& visit);

  /// The nodes of a type that are shown and at least partly on the screen, back to front.
  template <class T>
  std::vector<T*> shown() {
    std::vector<T*> found;
    visitShown([&found](Node& node, double) {
      if (auto* typed = dynamic_cast<T*>(&node)) found.push_back(typed);
    });
    return found;
  }

  /// The frontmost shown text that reads `name`, or picture whose frame has that name; else null.
  /// A name that ends in "*" matches every text that starts with the rest.
  Shape* find(std::string_view name);
  bool sees(std::string_view name) { return find(name) != nullptr; }
  Shape& get(std::string_view name);
  Point placeOf(std::string_view name) { return get(name).boundsOnScreen().center(); }

  /// Draws a frame.
  CairoCanvas& render();
  Color colorAt(Point point);
  void savePng(const std::filesystem::path& file);

 protected:
  CairoCanvas& canvas() { return canvas_; }

 private:
  CairoCanvas canvas_;
};

/// A driver for an engine with nothing on its stage.
class EngineDriver final : public StageDriver {
 public:
  explicit EngineDriver(Size size = {400, 400}) : StageDriver(size), engine_(canvas(), size) {}

  Engine& engine() override { return engine_; }

 private:
  Engine engine_;
};

}  // namespace quorvane
