// How the app sizes itself to the screen. Everything is laid out in fractions of the content width
// and height, which are fixed at start-up.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace quorvane {

class ScaleManager {
 public:
  explicit ScaleManager(Size content);

  /// The screen-size class, 800, 1600 or 3200: the width for which the pictures in use were drawn.
  static int sizeClassFor(double contentWidth);

  /// The class as it stands in the names of picture files.
  std::string suffix() const { return std::to_string(sizeClassFor(content_.width)); }

  /// The scale of the model picture's images.
  double scaleFactor() const { return content_.width / sizeClassFor(content_.width); }

  /// 1 on a screen at least 1.6 times as high as wide; less, down to 0.5, on a squatter one.
  double ARCorrection() const { return arCorrection_; }

  /// The scale of every other image.
  double ARScaleFactor() const { return arCorrection_ * scaleFactor(); }

  /// A fraction of the width.
  double w(double fraction = 1) const { return fraction * content_.width; }
  /// A fraction of the height.
  double h(double fraction = 1) const { return fraction * content_.height; }
  /// A fraction of the width times `ARCorrection`: the measure of fonts, margins and panels.
  double wa(double fraction) const { return w(fraction) * arCorrection_; }

  Point at(double xFraction, double yFraction) const { return {w(xFraction), h(yFraction)}; }
  Point center() const { return at(0.5, 0.5); }
  Size screen() const { return content_; }

  /// The heights at which icons stand along the top and bottom edges.
  double topRow() const { return wa(0.08); }
  double bottomRow() const { return h() - topRow(); }
  /// How much of the height each of those rows takes, with the icons' hit areas.
  double iconRowHeight() const { return wa(0.23); }

 private:
  Size content_;
  double arCorrection_;
};

}  // namespace quorvane
