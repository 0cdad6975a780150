// Plates behind texts and rules under them. Each goes into the text's group, just beneath the text.
#pragma once

#include "common/scale_manager.h"
#include "engine/text.h"

namespace quorvane::textModule {

/// A white rounded plate a little larger than the text's box.
Rectangle& addBkg(const ScaleManager& scale, Text& text);

/// The distance factors say how far below the text's middle a rule lies, in heights of the text.
inline constexpr double usualDistFactor = 0.7;

/// A rule as wide as the text's box.
Rectangle& underline(Text& text, Color color, double thickness,
                     double distFactor = usualDistFactor);

struct TwoTone {
  /// The share of the width that has the left colour.
  double split;
  Color left;
  Color right;
};

/// The rule under a menu entry.
void addCoolUnderline(Text& text, const TwoTone& tones, double thickness,
                      double distFactor = usualDistFactor);

}  // namespace quorvane::textModule
