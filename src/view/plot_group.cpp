/*
 * Draws one variable over time as dots, with a group for the baseline and another for the run.
 * `rescale()` decides which value the top of the y axis stands for, and each dot is placed by that
 * value at the moment it is drawn. When the axis changes, curves that are already there have to be
 * drawn again to match it.
 */
#include "view/plot_group.h"

#include <utility>

#include "sim/number_text.h"
#include "view/timing.h"
#include "view/value_texts.h"

namespace quorvane {
namespace {

constexpr Color colorBaseline = black.faded(0.2);
/// The top of the y axis stands for this many times the largest value.
constexpr double headroom = 1.2;

// Widens the step and keeps the run time, so the table is sampled more sparsely over the same
// span.
Timeline everyNthStep(Timeline timeline, int n) {
  return {timeline.timeStep * n, timeline.runTime};
}

}  // namespace

TextStyle axisLabelStyle(const ScaleManager& scale) {
  return {Font::roboto, scale.wa(0.03), black.faded(0.4)};
}

PlotGroup::PlotGroup(Group& parent, const Context& context, const Options& options, const Box& axes)
    : Group(parent),
      context_(context),
      options_(options),
      axes_(axes.size()),
      timeline_(publishedTimeline(context.engine.scenes)),
      yMaxLabel_(add<Text>("", Point{context.scale.w(-0.02), -axes.height - context.scale.w(0.02)},
                           axisLabelStyle(context.scale))),
      baselinePlot_(add()),
      runPlot_(add()) {
  // The origin is the lower left corner of the axes and y grows downwards, so whatever stands
  // above the x axis has a negative y.
  setPosition({axes.left, axes.bottom()});
  yMaxLabel_.setAnchor({0, 0.5});
  add<Text>(options.yAxisLabel, Point{context.scale.w(-0.025), -axes.height / 2},
            axisLabelStyle(context.scale))
      .setRotation(-90);
}

bool PlotGroup::rescale(const RunTable& baseline, const RunTable* run) {
  double largest = 0;
  for (const RunTable* table : {&baseline, run}) {
    if (!table) continue;
    for (const auto& sample : table->series(toText(options_.varKey), everyNthStep(timeline_, 2))) {
      largest = std::max(largest, sample.value);
    }
  }
  // A largest value of 50 puts 60 at the top. `exchange` returns the old maximum for the
  // comparison below.
  const double before = std::exchange(maxValue_, headroom * largest);
  yMaxLabel_.setText(axisNumberText(maxValue_));
  return maxValue_ != before;
}

void PlotGroup::drawBaseline(const RunTable& baseline) {
  // Half as dense as the dots of a run, which tells the two apart where they coincide.
  const double step = (context_.isChromeBuild ? 8 : 4) * timeline_.timeStep;
  drawCurve(baselinePlot_, baseline, step, colorBaseline);
}

void PlotGroup::setBaselineColored(bool colored) {
  for (const auto& dot : baselinePlot_.children()) {
    // The cast holds because only `addDot()` fills this group, and it adds nothing but circles.
    static_cast<Circle&>(*dot).setFill(colored ? options_.color : colorBaseline);
  }
}

void PlotGroup::drawRun(const RunTable& run, double step) {
  drawCurve(runPlot_, run, step, options_.color);
}

void PlotGroup::addRunDot(const RunTable& run, const std::string& timeText) {
  // The text is both the key into the table and, read as a number, the dot's time. A time without
  // a value adds no dot.
  if (const auto value = run.value(timeText, toText(options_.varKey))) {
    addDot(runPlot_, {readNumber(timeText).value(), *value}, options_.color);
  }
}

void PlotGroup::drawCurve(Group& dots, const RunTable& table, double step, Color color) const {
  // Clearing first makes a second call replace the curve instead of doubling it.
  dots.removeChildren();
  for (const auto& sample : table.series(toText(options_.varKey), {step, timeline_.runTime})) {
    addDot(dots, sample, color);
  }
}

void PlotGroup::addDot(Group& dots, RunTable::Sample sample, Color color) const {
  // Time 50 of 200 lies at a quarter of the width, and a value of 30 under a maximum of 60 at half
  // the height.
  const Point place = {sample.time / timeline_.runTime * axes_.width,
                       -sample.value / maxValue_ * axes_.height};
  dots.add<Circle>(place, context_.scale.wa(0.004), color);
}

}  // namespace quorvane
