/*
 * Builds the panel once, as a single group that slides up and down, with both plots on the same
 * axes and one of them visible at a time. Run and baseline data are kept here, while each plot
 * does its own scaling and drawing. New data goes first to `rescale` and then to the drawing,
 * since a changed scale makes the drawn baseline out of date. The baseline has to arrive before
 * any run, because every rescale reads it.
 */
#include "view/graph_manager.h"

#include <algorithm>

#include "common/palette.h"
#include "sim/number_text.h"
#include "view/events.h"
#include "view/timing.h"

namespace quorvane {
namespace {

constexpr Color panelColor{255, 255, 141};
constexpr double outlineWidth = 0.005;
constexpr double inactiveTabAlpha = 0.6;

/// In the order of `PlotKey`.
constexpr std::array<PlotGroup::Options, 2> plots = {{
    {VariableKey::population, "Population", {2, 136, 209}},
    {VariableKey::resourceCapacity, "Tree Capacity", palette::treeLossRed},
}};

Size tabSize(const ScaleManager& scale) {
  return {scale.wa(0.3), scale.wa(0.09)};
}

}  // namespace

GraphManager::GraphManager(const Context& context)
    : context_(context),
      boundaryHeight_(context.scale.wa(0.4)),
      graphGroup_(context.engine.stage.add()) {
  const ScaleManager& scale = context.scale;
  const double top = scale.h() - boundaryHeight_;
  graphGroup_.swallowInput();
  // Tabs go in before the panel so that it covers their lower ends. A tab's centre is 0.2 of its
  // height above the panel's edge, which leaves 0.7 of it in view; the text is moved up by 0.15 to
  // the middle of that part.
  for (std::size_t i = 0; i < plots.size(); ++i) addTab(PlotKey(i), plots[i].yAxisLabel);

  graphGroup_
      .add<Rectangle>(Point{scale.w(0.5), top + boundaryHeight_ / 2},
                      Size{scale.w(), boundaryHeight_}, panelColor)
      .setStroke(black, scale.w(outlineWidth));
  const Size strip = {tabSize(scale).width - scale.w(outlineWidth), 0.15 * tabSize(scale).height};
  joiningStrip_ = &graphGroup_.add<Rectangle>(Point{0, top}, strip, panelColor);

  const Box axes = Box::between({scale.w(0.04), top + scale.w(0.04)},
                                {scale.w(0.96), scale.h() - scale.w(0.05)});
  addAxes(axes);
  for (std::size_t i = 0; i < plots.size(); ++i) {
    plotGroups_[i] = &graphGroup_.add<PlotGroup>(context, plots[i], axes);
  }

  setBaselineVisible(context.appData.firstSimDone);
  // Needs the tabs, the strip and both plots, so it comes after them.
  showThisPlot(PlotKey::populationPlotGroup);
  // The panel is built in its raised place. It stays invisible through this first slide down,
  // whose end makes it visible again, off the screen.
  toggleVisibility(false);
  hide();
}

void GraphManager::addTab(PlotKey key, const char* text) {
  const ScaleManager& scale = context_.scale;
  const Size size = tabSize(scale);
  const auto index = static_cast<std::size_t>(key);
  Group& tab = *(tabs_[index] = &graphGroup_.add());
  tab.setPosition({scale.w(0.5) + (static_cast<double>(index) - 0.5) * size.width,
                   scale.h() - boundaryHeight_ - 0.2 * size.height});
  tab.add<Rectangle>(Point{}, size, panelColor, scale.wa(0.02))
      .setStroke(black, scale.w(outlineWidth));
  tab.add<Text>(text, Point{0, -0.15 * size.height}, TextStyle{Font::roboto, scale.wa(0.035)});
  tab.onTap([this, key](const TapEvent&) {
    showThisPlot(key);
    return true;
  });
}

void GraphManager::addAxes(const Box& axes) {
  const ScaleManager& scale = context_.scale;
  const Point origin = {axes.left, axes.bottom()};
  const auto addLine = [this](std::vector<Point> points, double opacity, double width) {
    graphGroup_.add<Line>(std::move(points), black.faded(opacity), context_.scale.wa(width));
  };
  addLine({{axes.left, axes.top}, origin, {axes.right(), origin.y}}, 0.4, 0.005);
  constexpr int divisions = 10;
  // Eleven lines each way, since ten divisions have a line at both ends.
  for (int i = 0; i <= divisions; ++i) {
    const double x = axes.left + axes.width * i / divisions;
    const double y = axes.top + axes.height * i / divisions;
    addLine({{x, axes.top}, {x, origin.y}}, 0.1, 0.003);
    addLine({{origin.x, y}, {axes.right(), y}}, 0.1, 0.003);
  }

  const auto addLabel = [&](const std::string& text, double x) -> Text& {
    return graphGroup_.add<Text>(text, Point{x, origin.y + scale.w(0.02)}, axisLabelStyle(scale));
  };
  addLabel("Years", scale.w(0.5));
  addLabel(numberText(publishedTimeline(context_.engine.scenes).runTime), axes.right());
  addLabel("(0,0)", origin.x).setFontSize(scale.wa(0.02));
}

void GraphManager::show() {
  upOrRising_ = true;
  graphGroup_.toFront();
  const auto arrive = [this, hidesBefore = hideCount_] {
    // A hide that came during the rise has raised the count: begun at 1 and hidden once, the rise
    // ends at 2 and is not announced.
    if (hideCount_ != hidesBefore) return;
    graphShown_ = true;
    if (inStory) context_.engine.events.send(GraphEvent{});
  };
  context_.engine.transitions.to(
      graphGroup_, {.time = graphSlideTime, .y = 0, .easing = Easing::inOut, .onComplete = arrive});
}

void GraphManager::hide() {
  upOrRising_ = false;
  graphShown_ = false;
  ++hideCount_;
  context_.engine.transitions.to(graphGroup_, {.time = graphSlideTime,
                                               .y = 1.5 * boundaryHeight_,
                                               .easing = Easing::inOut,
                                               .onComplete = [this] { toggleVisibility(true); }});
}

void GraphManager::showThisPlot(PlotKey key) {
  for (std::size_t i = 0; i < plots.size(); ++i) {
    const bool active = PlotKey(i) == key;
    plotGroups_[i]->setVisible(active);
    tabs_[i]->setAlpha(active ? 1 : inactiveTabAlpha);
    if (active) joiningStrip_->setX(tabs_[i]->x());
  }
}

// Relies on one plot being visible at all times, which `showThisPlot` ensures from the constructor
// on; with none, the search would have no result to dereference.
const PlotGroup& GraphManager::shownPlot() const {
  return **std::find_if(plotGroups_.begin(), plotGroups_.end(),
                        [](const PlotGroup* plot) { return plot->isVisible(); });
}

void GraphManager::takeBaselineData(RunData baseline) {
  baselineData_ = std::move(baseline);
  // With no run yet the pointer is null, and the axes fit the baseline alone. Drawing is left to
  // `drawBaselinePlot`.
  rescale(runData_.get());
}

void GraphManager::takeRunData(RunData run) {
  runData_ = std::move(run);
  runPlotted_ = true;
  rescale(runData_.get());
  drawBaselinePlot();
}

bool GraphManager::rescale(const RunTable* run) {
  bool changed = false;
  // `|=` calls every plot even after one has changed, where `||` would stop at the first.
  for (PlotGroup* plot : plotGroups_) changed |= plot->rescale(*baselineData_, run);
  return changed;
}

void GraphManager::drawBaselinePlot() {
  for (PlotGroup* plot : plotGroups_) plot->drawBaseline(*baselineData_);
}

void GraphManager::setBaselineVisible(bool visible) {
  baselineVisible_ = visible;
  for (PlotGroup* plot : plotGroups_) plot->setBaselineVisible(visible);
}

void GraphManager::colorBaselinePlot() {
  for (PlotGroup* plot : plotGroups_) plot->setBaselineColored(true);
}

void GraphManager::resetBaselinePlotColor() {
  for (PlotGroup* plot : plotGroups_) plot->setBaselineColored(false);
}

// Needs a run from `takeRunData`, as the dot is looked up in the kept data.
void GraphManager::drawRunPlotAtTime(const std::string& timeText) {
  for (PlotGroup* plot : plotGroups_) plot->addRunDot(*runData_, timeText);
}

void GraphManager::removeRunPlot() {
  runPlotted_ = false;
  for (PlotGroup* plot : plotGroups_) plot->removeRunPlot();
  // Unless the scale changed, the baseline stays as it is, in the colours that a page gave it.
  if (rescale(nullptr)) drawBaselinePlot();
}

void GraphManager::showRecalledRun(const RunTable& run, double step) {
  runPlotted_ = false;  // Its dots take the place of the played run's.
  rescale(&run);
  drawBaselinePlot();
  for (PlotGroup* plot : plotGroups_) {
    // Set on the plots directly, so that `baselineVisible_` still holds the earlier choice for
    // `forgetRecalledRun` to restore.
    plot->setBaselineVisible(true);
    plot->drawRun(run, step);
  }
}

void GraphManager::forgetRecalledRun() {
  // `runPlotted_` is true here only if a new run has arrived since the recall; otherwise the axes
  // go back to the baseline alone.
  rescale(runPlotted_ ? runData_.get() : nullptr);
  drawBaselinePlot();
  setBaselineVisible(baselineVisible_);
}

}  // namespace quorvane
