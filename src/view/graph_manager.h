// The graph panel along the bottom of the screen: population and tree capacity over time, one at a
// time under two tabs, the current run against the baseline.
#pragma once

#include <array>

#include "view/plot_group.h"

namespace quorvane {

enum class PlotKey { populationPlotGroup, resourceCapacityPlotGroup };

class GraphManager {
 public:
  explicit GraphManager(const Context& context);

  /// Slides the panel up in front of everything, without changing its visibility.
  void show();
  /// Slides the panel down, and makes it visible once it is off the screen.
  void hide();
  void toggleVisibility(bool visible) { graphGroup_.setVisible(visible); }

  /// From the end of a slide up until a hide begins.
  bool graphShown() const { return graphShown_; }
  bool isUpOrRising() const { return upOrRising_; }
  double boundaryHeight() const { return boundaryHeight_; }

  void showThisPlot(PlotKey key);
  /// The plot of the chosen tab, whether or not the panel is up.
  const PlotGroup& shownPlot() const;

  void takeBaselineData(RunData baseline);
  void drawBaselinePlot();
  void showBaseline() { setBaselineVisible(true); }
  void hideBaseline() { setBaselineVisible(false); }
  /// Gives the baseline the run's colours, until it is reset or redrawn.
  void colorBaselinePlot();
  void resetBaselinePlotColor();

  /// Also redraws the baseline, since the scales may have changed.
  void takeRunData(RunData run);
  void drawRunPlotAtTime(const std::string& timeText);
  /// Fits the axes to the baseline alone.
  void removeRunPlot();

  /// Draws a run that is not being played: all of it at once, a dot every `step` years, with the
  /// baseline and on scales of their own.
  void showRecalledRun(const RunTable& run, double step);
  /// Back to the scales and the baseline as they would be had no run been recalled.
  void forgetRecalledRun();

  bool inStory = false;

 private:
  void addTab(PlotKey key, const char* text);
  void addAxes(const Box& axes);
  /// Says whether an axis changed.
  bool rescale(const RunTable* run);
  void setBaselineVisible(bool visible);

  const Context& context_;
  double boundaryHeight_;
  Group& graphGroup_;
  std::array<Group*, 2> tabs_{};
  std::array<PlotGroup*, 2> plotGroups_{};
  /// Covers the panel's outline under the active tab, so that the two read as one piece.
  Rectangle* joiningStrip_;
  RunData baselineData_;
  RunData runData_;
  /// The kept run is on the plots, or about to be: from its arrival until a reset or a recalled run
  /// takes its dots away.
  bool runPlotted_ = false;
  bool baselineVisible_ = false;
  bool graphShown_ = false;
  bool upOrRising_ = false;
  /// A rise only counts when it ends if no hide has come since it began.
  int hideCount_ = 0;
};

}  // namespace quorvane
