// An upright list of rows in a clipped box. It scrolls by drag, with momentum, and by mouse wheel.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/group.h"
#include "engine/transitions.h"

namespace quorvane {

class ScrollList final : public Group {
 public:
  enum class Scrolling { locked, stopsAtEnds, bounces };

  struct Options {
    Box box;
    Scrolling scrolling = Scrolling::stopsAtEnds;
    std::vector<double> rowHeights;
    /// Draws a row into a group whose origin is the row's top left corner.
    std::function<void(Group& row, std::size_t index, Size size)> onRowRender;
  };

  ScrollList(Group& parent, Transitions& transitions, Options options);

  /// Draws every row afresh, and keeps the scroll position.
  void reloadData();
  void scrollToTop();

 private:
  struct Drag {
    int touchId;
    /// The rows' y less the finger's.
    double grip;
    double lastY;
    double lastTime;
    /// In content units a millisecond.
    double speed = 0;
  };

  bool handleTouch(const TouchEvent& event);
  void follow(const TouchEvent& event);
  void coast(double speed);
  void stop();
  double withinEnds(double y) const;
  double overshoot(double distance) const;

  Transitions& transitions_;
  Options options_;
  Group* rows_;
  std::optional<Drag> drag_;
  Transitions::Id motion_{};
};

}  // namespace quorvane
