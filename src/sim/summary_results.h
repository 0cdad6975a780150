// Says what happened to the population in a run: where it started, how high it rose and when, and
// how it fared afterwards.
#pragma once

#include <string>
#include <string_view>

#include "sim/run_table.h"

namespace quorvane {

enum class Behaviour {
  /// Rose, then fell fast.
  collapse,
  /// Rose, then fell slowly.
  decline,
  /// Rose, and stayed up.
  stable,
  constant,
  declineFromStart,
  /// Peaked too late to tell.
  unkown,
};

struct CurrentSummary {
  double currentPopulationInitValue = 0;
  std::string currentPeakPopulationValue;
  double currentPeakPopulationTime = 0;
  Behaviour currentBehaviour = Behaviour::unkown;
};

struct BaselineSummary {
  double baselinePopulationInitValue = 0;
  std::string baselinePeakPopulationValue;
  double baselinePeakPopulationTime = 0;
};

/// A head count for a sentence: "0.5", "11,897", "1.23 M".
std::string summaryNumberText(double value);

class SummaryResults {
 public:
  SummaryResults(const RunTable& baselineData, Timeline timeline);

  /// Summarises the run just computed.
  void takeRunData(const RunData& runData);

  const CurrentSummary& getCurrentSummary() const { return current_; }
  const BaselineSummary& getBaselineSummary() const { return baseline_; }

 private:
  CurrentSummary findCurrentSummary(const RunTable& runData) const;
  BaselineSummary findBaselineSummary(const RunTable& baselineData) const;

  Timeline timeline_;
  BaselineSummary baseline_;
  CurrentSummary current_;
};

}  // namespace quorvane
