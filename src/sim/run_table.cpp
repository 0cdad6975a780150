/*
 * Keeps all rows end to end in one vector and finds a cell from the start of its row plus the
 * position of its column. Rows are keyed by rounded time text, so a summed time such as
 * 0.30000000000000004 still finds the row "0.3".
 */
#include "sim/run_table.h"

#include <algorithm>
#include <cassert>

#include "sim/number_text.h"

namespace quorvane {

std::string timeKey(double time) {
  return roundedText(time, 2);
}

void RunTable::addRow(std::string key, std::span<const double> values) {
  assert(values.size() == names_.size());
  // Read before the values are appended, so it is the index where this row begins: with three
  // columns, the third row starts at 6. If a key is repeated, lookups lead to the later row.
  rowStarts_[key] = values_.size();
  timeKeys_.push_back(std::move(key));
  values_.insert(values_.end(), values.begin(), values.end());
}

std::optional<double> RunTable::value(const std::string& key, std::string_view name) const {
  const auto row = rowStarts_.find(key);
  const auto column = std::find(names_.begin(), names_.end(), name);
  if (row == rowStarts_.end() || column == names_.end()) return std::nullopt;
  return values_[row->second + (column - names_.begin())];
}

std::vector<RunTable::Sample> RunTable::series(std::string_view name, Timeline timeline) const {
  std::vector<Sample> samples;
  for (double time = 0; time <= timeline.runTime; time += timeline.timeStep) {
    if (const auto found = value(timeKey(time), name)) samples.push_back({time, *found});
  }
  return samples;
}

}  // namespace quorvane
