// The model and its runs as JSON files. The app writes its copies for the curious and never reads
// them; the only run that it reads is the baseline among its resources.
#pragma once

#include <string>

#include "common/data.h"
#include "sim/model_class.h"
#include "sim/run_table.h"

namespace quorvane {

inline constexpr const char* runFileName = "baselineRunPopulationDynamics.json";
inline constexpr const char* modelDumpFileName = "popDyn.json";

/// An object of rows by time key, each an object of values by name. Infinity is written `null`.
nlohmann::json runToJson(const RunTable& table);

void saveRun(const Data& data, const RunTable& table);
void saveModelDump(const Data& data, const ModelClass& model);

/// Throws if the resource is missing or damaged.
RunData loadBaselineRun(const Data& data);

}  // namespace quorvane
