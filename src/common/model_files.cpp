/*
 * Turns the model and its runs into JSON and reads the baseline run back. Saving builds a complete
 * JSON value first and then hands it to `Data`, whose answer is dropped, so a failed write goes
 * unnoticed by the caller. Loading is strict instead: the baseline must be there, and each row
 * must have every name of the row at time 0.
 */
#include "common/model_files.h"

#include <nlohmann/json.hpp>

namespace quorvane {
namespace {

using nlohmann::json;

json variableToJson(const VariableClass& variable) {
  json fields = {{"name", variable.name()}, {"type", toText(variable.getType())}};
  // An empty list is left out, so a reader of the dump must take a missing field for an empty
  // list.
  const auto addList = [&fields](const char* name, const KeyList& keys) {
    if (!keys.empty()) fields[name] = keys;
  };
  addList("factors", variable.getFactorList());

  if (const auto* stock = dynamic_cast<const StockClass*>(&variable)) {
    fields["init"] = stock->getInitValue();
    addList("inflows", stock->getInflows());
    addList("outflows", stock->getOutflows());
  } else if (const auto* table = dynamic_cast<const TableFnClass*>(&variable)) {
    fields["inputVarKey"] = table->getTableInputKey();
    fields["minInputValue"] = table->getTableMinInput();
    fields["maxInputValue"] = table->getTableMaxInput();
    fields["outputArray"] = table->getOutputArray();
  } else {
    // Whatever is neither a stock nor a table must be a `FlowOrAuxClass`; the cast to a reference
    // throws std::bad_cast for any further kind.
    fields["eqnStmt"] = dynamic_cast<const FlowOrAuxClass&>(variable).getEquation();
  }
  return fields;
}

}  // namespace

json runToJson(const RunTable& table) {
  json rows = json::object();
  for (const std::string& key : table.timeKeys()) {
    // The new row starts as null and becomes an object with its first value.
    json& row = rows[key];
    for (const std::string& name : table.names()) row[name] = *table.value(key, name);
  }
  return rows;
}

void saveRun(const Data& data, const RunTable& table) {
  data.saveJSONData(runToJson(table), runFileName);
}

void saveModelDump(const Data& data, const ModelClass& model) {
  json dump = {{"timeStep", model.getTimeStep()},
               {"runTime", model.getRunTime()},
               {"stockCount", model.count(VariableType::stock)},
               {"flowCount", model.count(VariableType::flow)},
               {"auxCount", model.count(VariableType::aux)},
               {"tableFnCount", model.count(VariableType::tableFn)}};
  // `vars` comes into being with the first variable.
  for (const auto& [key, variable] : model.getVarsTable()) {
    dump["vars"][key] = variableToJson(*variable);
  }
  data.saveJSONData(dump, modelDumpFileName);
}

RunData loadBaselineRun(const Data& data) {
  const json rows = data.requireResource(runFileName);
  std::vector<std::string> names;
  // The row at time 0 settles the columns and their order for the whole table; `at` throws if
  // there is no such row.
  for (const auto& cell : rows.at(timeKey(0)).items()) names.push_back(cell.key());

  auto table = std::make_shared<RunTable>(names);
  std::vector<double> values;
  // A `json` object is walked in the text order of its keys, not in the order of the file.
  for (const auto& row : rows.items()) {
    values.clear();
    // A missing name throws, and so does a `null`, which is how `runToJson` writes infinity. Names
    // that only a later row has are ignored.
    for (const std::string& name : names) values.push_back(row.value().at(name));
    table->addRow(row.key(), values);
  }
  return table;
}

}  // namespace quorvane
