// Holds what the screen shows against runs that the test computes for itself.
#pragma once

#include <gtest/gtest.h>

#include "support/driver.h"
#include "view/value_texts.h"

namespace quorvane {

/// A run that the app has had no hand in.
inline RunData runWith(const SliderValues& changes) {
  ModelClass model = popDyn();
  for (const auto& [key, value] : changes) setInput(model, key, value);
  return runOnce(std::move(model));
}

inline double valueAt(const RunTable& run, double year, VariableKey key) {
  return run.value(timeKey(year), toText(key)).value();
}

/// The least and the greatest value.
inline std::pair<double, double> rangeOf(const RunTable& run, VariableKey key) {
  const auto [least, greatest] =
      std::ranges::minmax(run.series(toText(key), {1, 500}), {}, &RunTable::Sample::value);
  return {least.value, greatest.value};
}

/// What is written within a group, back to front, also where the zoom has faded it out.
inline std::vector<std::string> textsIn(const Group& group) {
  std::vector<std::string> texts;
  for (const auto& child : group.children()) {
    if (!child->isVisible()) continue;
    if (const auto* text = dynamic_cast<const Text*>(child.get())) texts.push_back(text->text());
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      std::ranges::copy(textsIn(*inner), std::back_inserter(texts));
    }
  }
  return texts;
}

/// The graph's dots in the order of drawing, curve by curve, as shares of the two axes.
inline std::vector<std::vector<Point>> curvesShown(Driver& driver) {
  Box axes;
  for (const Line* line : driver.shown<Line>()) {
    if (line->width() * line->height() > axes.width * axes.height) axes = line->boundsOnScreen();
  }
  std::vector<std::vector<Point>> curves;
  const Group* curve = nullptr;
  for (const Circle* dot : driver.shown<Circle>()) {
    if (dot->width() > 0.01 * driver.size().width) continue;
    if (std::exchange(curve, dot->parent()) != dot->parent()) curves.emplace_back();
    const Point place = dot->boundsOnScreen().center();
    curves.back().push_back(
        {(place.x - axes.left) / axes.width, (axes.bottom() - place.y) / axes.height});
  }
  return curves;
}

/// The graph shows this variable, of the whole baseline and of the whole run if there is one, and
/// fits just those.
inline void expectGraph(Driver& driver, VariableKey key, const RunTable* run) {
  static const RunData baseline = runWith({});
  const double largest =
      std::max(rangeOf(*baseline, key).second, run ? rangeOf(*run, key).second : 0);
  const double top = 1.2 * largest;
  EXPECT_TRUE(driver.sees(axisNumberText(top))) << "no axis up to " << top;

  const auto curves = curvesShown(driver);
  ASSERT_EQ(curves.size(), run ? 2U : 1U);
  const double step = driver.app().context().isChromeBuild ? 4 : 2;
  std::vector<std::tuple<const std::vector<Point>*, const RunTable*, double>> cases = {
      {&curves[0], baseline.get(), 2 * step}};
  if (run) cases.emplace_back(&curves[1], run, step);
  for (const auto& [dots, table, years] : cases) {
    ASSERT_EQ(dots->size(), static_cast<std::size_t>(500 / years) + 1);
    double year = 0;
    for (const Point dot : *dots) {
      ASSERT_LT(distance(dot, {year / 500, valueAt(*table, year, key) / top}), 0.002)
          << (table == run ? "the run" : "the baseline") << " in year " << year;
      year += years;
    }
  }
}

inline void expectGraph(Driver& driver, VariableKey key, const RunTable& run) {
  expectGraph(driver, key, &run);
}

}  // namespace quorvane
