// One plot of the graph panel: a variable over time, dot by dot, for the baseline and for the run.
#pragma once

#include "common/context.h"
#include "engine/text.h"
#include "sim/pop_dyn.h"
#include "sim/run_table.h"

namespace quorvane {

/// The group's origin is that of the axes.
class PlotGroup final : public Group {
 public:
  struct Options {
    VariableKey varKey;
    const char* yAxisLabel;
    Color color;
  };

  /// `axes` is the box that the two axes span.
  PlotGroup(Group& parent, const Context& context, const Options& options, const Box& axes);

  /// Fits the y axis to both tables, of which the run may be missing. Dots already drawn stay put.
  /// Says whether the axis changed.
  bool rescale(const RunTable& baseline, const RunTable* run);

  void drawBaseline(const RunTable& baseline);
  void setBaselineVisible(bool visible) { baselinePlot_.setVisible(visible); }
  void setBaselineColored(bool colored);

  void drawRun(const RunTable& run, double step);
  void addRunDot(const RunTable& run, const std::string& timeText);
  void removeRunPlot() { runPlot_.removeChildren(); }
  const char* yAxisLabel() const { return options_.yAxisLabel; }
  /// The number at the top of the y axis.
  const std::string& yMaxText() const { return yMaxLabel_.text(); }

 private:
  void drawCurve(Group& dots, const RunTable& table, double step, Color color) const;
  void addDot(Group& dots, RunTable::Sample sample, Color color) const;

  const Context& context_;
  Options options_;
  Size axes_;
  Timeline timeline_;
  double maxValue_ = 1;
  Text& yMaxLabel_;
  Group& baselinePlot_;
  Group& runPlot_;
};

/// The style of the labels along both axes.
TextStyle axisLabelStyle(const ScaleManager& scale);

}  // namespace quorvane
