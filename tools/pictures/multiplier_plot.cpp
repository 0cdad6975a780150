/*
 * Draws one table as a labelled graph: axes and grid, then the curve over them, then the titles.
 * Positions are in pixels of the reference class, and the canvas's transform scales them to the
 * density. Stress and multiplier values pass through at(), which places them in the field.
 */
#include "multiplier_plot.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace quorvane {
namespace {

constexpr Color ink{38, 50, 56};
constexpr Color gridColor{221, 229, 233};
constexpr Font font = Font::robotoCondensed;

// A phone shows the plot at under a third of these sizes.
constexpr double titleSize = 54;
constexpr double tickSize = 48;
constexpr double tickLength = 14;

constexpr Box field{.left = 190, .top = 40, .width = 670, .height = 420};
/// Past both ends of the tables, to show that a multiplier stays level outside them.
constexpr double maxStress = 2.25;
// A half is exact in binary, so adding it up in drawAxes() gathers no error.
constexpr double stressStep = 0.5;

// The stream's default six significant digits hide rounding: 3 * 0.2 is slightly more than 0.6 but
// prints as "0.6", and 1.0 prints as "1".
std::string tickText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Keeps references to the canvas, table and style, which must outlive it. The axis ends on the
// first whole tick at or above the largest output: 1.3 with a step of 0.5 gives 3 ticks and a top
// of 1.5. That output must be above zero, since at() divides by the top.
class Plot {
 public:
  Plot(Canvas& canvas, const TableFnClass& table, const PlotStyle& style)
      : canvas_(canvas),
        table_(table),
        style_(style),
        ticks_(static_cast<int>(
            std::ceil(std::ranges::max(table.getOutputArray()) / style.tickStep))) {}

  void drawAxes() {
    // The tint comes first so that the grid and the curve lie over it. It runs from the table's
    // first input to the right edge.
    const Box overshoot = Box::between(at(table_.getTableMinInput(), top()), at(maxStress, 0));
    canvas_.drawRectangle(overshoot, 0, {.fill = style_.color.faded(0.08)});

    for (int tick = 0; tick <= ticks_; ++tick) {
      const double value = tick * style_.tickStep;
      const Point foot = at(0, value);
      line(foot, at(maxStress, value), gridColor, 3);
      line(foot, foot - Point{tickLength, 0}, ink, 5);
      text(tickText(value), tickSize, foot + Point{-2 * tickLength, tickSize * 0.35}, 1);
    }
    // Labels 0, 0.5, 1, 1.5 and 2; the next, 2.5, lies past the edge.
    for (double stress = 0; stress <= maxStress; stress += stressStep) {
      const Point foot = at(stress, 0);
      line(foot, at(stress, top()), gridColor, 3);
      line(foot, foot + Point{0, tickLength}, ink, 5);
      text(tickText(stress), tickSize, foot + Point{0, tickLength + tickSize}, 0.5);
    }
    const Point axes[] = {at(0, top()), at(0, 0), at(maxStress, 0)};
    canvas_.drawLine(axes, ink, 5);
  }

  /// Straight from slot to slot, as a run reads the table.
  void drawCurve() {
    // The extra points at stress 0 and `maxStress` repeat the first and last outputs, which draws
    // the level ends. The table's inputs must lie between those two, or the line would double
    // back.
    const auto& outputs = table_.getOutputArray();
    std::vector<Point> points{at(0, outputs.front())};
    for (int slot = 0; slot <= TableFnClass::lastSlot; ++slot) {
      const double stress = std::lerp(table_.getTableMinInput(), table_.getTableMaxInput(),
                                      static_cast<double>(slot) / TableFnClass::lastSlot);
      points.push_back(at(stress, outputs[slot]));
    }
    points.push_back(at(maxStress, outputs.back()));
    canvas_.drawLine(points, style_.color, 13);
  }

  void drawTitles(const Matrix& upright) {
    text("Stress", titleSize, {field.center().x, plotSize.height - 28}, 0.5);

    constexpr Matrix quarterTurnLeft{.a = 0, .b = -1, .c = 1, .d = 0};
    // The turn sends (x, y) to (y, -x), so the baseline point (-270, 68) lands at (68, 270) and
    // the title reads upwards. The upright transform is put back afterwards.
    canvas_.setTransform(upright * quarterTurnLeft);
    text(style_.title, titleSize, {-field.center().y - 20, 68}, 0.5);
    canvas_.setTransform(upright);
  }

 private:
  double top() const { return ticks_ * style_.tickStep; }

  // Stress 0 falls at x = 190 and 2.25 at 860. Canvas y grows downwards, so value 0 is at 460 and
  // the top at 40.
  Point at(double stress, double value) const {
    return {field.left + field.width * stress / maxStress,
            field.bottom() - field.height * value / top()};
  }

  void line(Point from, Point to, Color color, double width) {
    const Point ends[] = {from, to};
    canvas_.drawLine(ends, color, width);
  }

  /// `anchor` is the fraction of the text's width that lies before `baseline`.
  void text(std::string_view words, double size, Point baseline, double anchor) {
    // The canvas gives the width for size 1. With an anchor of 0.5, words 200 wide at x = 525
    // start at 425.
    const double width = canvas_.textWidth(words, font) * size;
    canvas_.drawText(words, font, size, baseline - Point{anchor * width, 0}, ink);
  }

  Canvas& canvas_;
  const TableFnClass& table_;
  const PlotStyle& style_;
  int ticks_;
};

}  // namespace

void drawMultiplierPlot(Canvas& canvas, double scale, const TableFnClass& table,
                        const PlotStyle& style) {
  const Matrix upright{.a = scale, .d = scale};
  canvas.clear(white);
  canvas.setTransform(upright);

  Plot plot(canvas, table, style);
  plot.drawAxes();
  plot.drawCurve();
  plot.drawTitles(upright);
}

}  // namespace quorvane
