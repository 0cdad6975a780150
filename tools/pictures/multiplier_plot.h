// The chart of a multiplier against stress that the information panel shows.
#pragma once

#include <string_view>

#include "engine/canvas.h"
#include "sim/variable_class.h"

namespace quorvane {

/// In pixels of the reference class.
inline constexpr Size plotSize{900, 620};

struct PlotStyle {
  std::string_view title;
  Color color;
  /// Between two ticks of the multiplier's axis.
  double tickStep = 1;
};

/// Fills a canvas that is `scale` times `plotSize`.
void drawMultiplierPlot(Canvas& canvas, double scale, const TableFnClass& table,
                        const PlotStyle& style);

}  // namespace quorvane
