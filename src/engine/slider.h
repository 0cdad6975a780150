// A horizontal slider with whole positions from 0, at the left end of its bar, to 100.
#pragma once

#include <functional>
#include <optional>

#include "engine/group.h"
#include "engine/shapes.h"

namespace quorvane {

/// A touch that turns out to be an upright drag is left to the groups above, such as a list, and
/// the slider goes back to where it stood.
class Slider final : public Group {
 public:
  static constexpr double lastPosition = 100;

  struct Options {
    Point center;
    Size bar;
    double handleSize = 0;
    double position = 0;
    /// Called when the user has moved the slider.
    std::function<void(double position)> onChange;
  };

  Slider(Group& parent, Options options);

  double handlePosition() const { return options_.position; }

  /// The screen point of a position on the bar.
  Point pointAt(double position) const;

 private:
  struct Drag {
    int touchId;
    double startPosition;
    /// From the handle's middle to the finger, so that grabbing the handle does not move it.
    double grip;
    bool sideways = false;
  };

  bool handleTouch(const TouchEvent& event);
  double xAt(double position) const;
  void moveTo(double position);
  void placeHandle();

  Options options_;
  Rectangle* filled_;
  Group* handle_;
  std::optional<Drag> drag_;
};

}  // namespace quorvane
