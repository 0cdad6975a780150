// How the model view writes numbers. Each place has its own room and needs its own precision.
#pragma once

#include <string>

namespace quorvane {

/// Under an element of the picture: "0.13", "11,897", "2.5 M", "∞".
std::string valueLabelText(double value);

/// At the top of a graph's axis: "14 k", "0.12 M".
std::string axisNumberText(double value);

struct SliderReading {
  std::string text;
  /// Exactly what the text says, so that a slider which shows its default is at its default.
  double value;
};

/// On the slider panel: "0.015", "2,000", "100 k".
SliderReading sliderReading(double value);

}  // namespace quorvane
