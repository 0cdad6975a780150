// Lets the user zoom and pan the model picture: by pinch and drag with fingers, and by double click
// and drag with a mouse.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "common/context.h"
#include "view/on_tap_manager.h"

namespace quorvane {

class ZoomModule {
 public:
  /// Offsets of the thing from where it stands.
  struct Interval {
    double least;
    double most;
  };

  ZoomModule(const Context& context, OnTapManager& onTapManager)
      : context_(context), onTapManager_(onTapManager) {}

  /// The node that receives the touches.
  void setZoomSensor(Node& sensor);

  /// The node that is moved, and the parts of it of which a pan always leaves one in view. Where
  /// it now stands becomes the reference. `updateAlpha` is called now and after every change of
  /// its scale.
  void setZoomThing(Node& thing, std::vector<const Node*> landmarks,
                    std::function<void()> updateAlpha);
  void setContentDimensions(Size content) { content_ = content; }

  /// The reference is where the thing rests, and its scale is the smallest zoom.
  void setReferenceValues(double y, double scale);

  /// Whether the sensor's touches and taps do anything.
  void toggleSensor(bool on);

  /// The thing is on a move of the app's own for `time`, as it is while the graph panel rises or
  /// falls. Till then the fingers are followed but move nothing, so that the move is neither
  /// stopped nor thrown off, and ends where it was sent.
  void leaveMoveAlone(double time);

  /// Zooms in, further in, and home again: one step for each double click. The first two bring what
  /// was clicked to the centre of the screen, or, beside the picture, the nearest of its landmarks,
  /// and each lowers the information panel. The steps are not held by the pan's limits. A step is
  /// the user's own move, which a drag stops where it stands.
  void handleDoubleTapEvent(const TapEvent& tap);

 private:
  void handleZoomEvent(const TouchEvent& event);
  void handleTapEvent(const TapEvent& tap);
  /// The point itself where something of the thing shows there, else the nearest point of a
  /// landmark. Those too small to show at the present scale count too, since each shows at the
  /// scales of the steps.
  Point nearestOfThePicture(Point point) const;
  void pan(Point step);
  enum class Axis { x, y };
  Interval inViewAlong(Axis axis, double shiftX) const;
  void zoom(double ratio, Point about);
  Point centroid() const;
  double distanceSum() const;

  const Context& context_;
  OnTapManager& onTapManager_;
  Node* theThing_ = nullptr;
  std::vector<const Node*> landmarks_;
  std::function<void()> updateAlpha_;
  Size content_;
  Point refPosition_;
  double refZoomValue_ = 1;
  bool sensorOn_ = false;
  /// When the app's own move of the thing ends.
  double appMoveEnd_ = 0;
  /// The fingers on the sensor, by touch id.
  std::map<int, Point> touches_;
};

}  // namespace quorvane
