// The result of one run: every variable's value at every time step.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/model_class.h"

namespace quorvane {

/// The key of a time's row: the time rounded to two decimals, as text.
std::string timeKey(double time);

class RunTable {
 public:
  struct Sample {
    double time;
    double value;
  };

  explicit RunTable(std::vector<std::string> names) : names_(std::move(names)) {}

  /// `values` stand in the order of `names()`.
  void addRow(std::string key, std::span<const double> values);

  const std::vector<std::string>& names() const { return names_; }
  const std::vector<std::string>& timeKeys() const { return timeKeys_; }

  /// Nothing if the table lacks that time or that variable.
  std::optional<double> value(const std::string& key, std::string_view name) const;

  /// One variable at the times 0, timeStep, ... runTime, leaving out those that the table lacks.
  std::vector<Sample> series(std::string_view name, Timeline timeline) const;

  bool operator==(const RunTable&) const = default;

 private:
  std::vector<std::string> names_;
  std::vector<std::string> timeKeys_;
  std::unordered_map<std::string, std::size_t> rowStarts_;
  std::vector<double> values_;
};

/// A finished run, as everyone who shows it holds it.
using RunData = std::shared_ptr<const RunTable>;

}  // namespace quorvane
