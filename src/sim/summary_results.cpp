/*
 * Reduces a run to a few figures and a verdict on its population. followPopulation walks the
 * series once and keeps the start, the peak and the trough after it; classify judges that course,
 * and the two find functions round it for display. The baseline is worked out once, in the
 * constructor, while each takeRunData replaces the current summary.
 */
#include "sim/summary_results.h"

#include "sim/number_text.h"
#include "sim/pop_dyn.h"

namespace quorvane {
namespace {

/// A fall is a collapse if, at its mean pace, it would take this share of the peak in this span.
constexpr double collapseThreshold = 0.95;
constexpr double referenceSpan = 250;
/// Falls smaller than this share of the peak do not move the trough.
constexpr double toleranceFraction = 0.001;
constexpr double latePeakYear = 450;

struct Course {
  double init = 0;
  RunTable::Sample peak{};
  RunTable::Sample trough{};
};

Course followPopulation(const RunTable& table, Timeline timeline) {
  const auto samples = table.series(toText(VariableKey::population), timeline);
  if (samples.empty()) return {};

  Course course{samples.front().value, samples.front(), samples.front()};
  for (const RunTable::Sample& sample : samples) {
    if (sample.value > course.peak.value) {
      course.peak = sample;
      // Only the value follows the peak upwards; the trough's time is set when a fall moves it.
      // classify therefore rules out a drop of 0 before it divides by the time between the two.
      course.trough.value = sample.value;
    }
    // Measured from the trough and not from the previous sample, so slow falls add up: after a
    // peak of 10000, losses of 4 a step move the trough at the third step, when the gap is 12.
    if (course.trough.value - sample.value > toleranceFraction * course.peak.value) {
      course.trough = sample;
    }
  }
  return course;
}

Behaviour classify(const Course& course) {
  const double drop = course.peak.value - course.trough.value;
  if (roundTo(course.peak.time, 0) >= latePeakYear) return Behaviour::unkown;
  if (course.peak.time == 0) {
    return roundTo(drop, 0) == 0 ? Behaviour::constant : Behaviour::declineFromStart;
  }
  if (drop == 0) return Behaviour::stable;
  // A fall from 10000 to 1000 within 100 years gives 0.9 / 100 * 250 = 2.25, a collapse. Spread
  // over 250 years it gives 0.9, a decline.
  const double fallIndex =
      drop / course.peak.value / (course.trough.time - course.peak.time) * referenceSpan;
  return fallIndex > collapseThreshold ? Behaviour::collapse : Behaviour::decline;
}

}  // namespace

std::string summaryNumberText(double value) {
  // The sign comes off first, since any negative number would pass the test for less than 1 and
  // lose its grouping.
  if (value < 0) return '-' + summaryNumberText(-value);
  if (value < 1) return roundedText(value, 2);
  if (value < 1e6) return groupedText(value);
  if (value < 1e9) return roundedText(value / 1e6, 2) + " M";
  return roundedText(value / 1e9, 2) + " B";
}

// timeline_ is declared before baseline_ and so is initialised first, which findBaselineSummary
// relies on.
SummaryResults::SummaryResults(const RunTable& baselineData, Timeline timeline)
    : timeline_(timeline), baseline_(findBaselineSummary(baselineData)) {}

void SummaryResults::takeRunData(const RunData& runData) {
  current_ = findCurrentSummary(*runData);
}

CurrentSummary SummaryResults::findCurrentSummary(const RunTable& runData) const {
  const Course course = followPopulation(runData, timeline_);
  return {roundTo(course.init, 0), summaryNumberText(course.peak.value),
          roundTo(course.peak.time, 0), classify(course)};
}

BaselineSummary SummaryResults::findBaselineSummary(const RunTable& baselineData) const {
  const Course course = followPopulation(baselineData, timeline_);
  return {roundTo(course.init, 0), summaryNumberText(course.peak.value),
          roundTo(course.peak.time, 0)};
}

}  // namespace quorvane
