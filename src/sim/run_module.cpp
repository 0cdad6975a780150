/*
 * Orders a model's variables by what they read, then evaluates them in that order at each time
 * step and writes one table row per step. setLiveModel binds the model and has to come before run,
 * because the other methods work through model_. prepare resets the variables and, until an order
 * exists, lets visit build runArray_; run then walks that array with calculateVar and publishes
 * the finished table. The variables themselves carry the state from step to step, so a run both
 * starts and ends with a reset.
 */
#include "sim/run_module.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "sim/eval_module.h"
#include "sim/number_text.h"

namespace quorvane {
namespace {

constexpr int valueDecimals = 3;

/// Moves the stock by the mean of this step's and the previous step's net inflow.
void integrate(StockClass& stock, double net, double dt) {
  // The first step has no previous inflow and uses its own: a stock of 2000 with a net of 20 and a
  // step of 1 becomes 2020. After a previous net of 10, the same step would add 15.
  const double previous = stock.getNetPrevInflow().value_or(net);
  stock.setNetPrevInflow(net);
  const double moved = stock.getValue().value_or(0) + (net + previous) * 0.5 * dt;
  stock.setValue(std::max(0.0, roundTo(moved, valueDecimals)));
}

double lookUp(const TableFnClass& table, double input) {
  const auto& outputs = table.getOutputArray();
  // Maps the input range onto 0 to 10. With a range of 1 to 2, an input of 1.25 gives 2.5, halfway
  // between the third and fourth outputs.
  const double position = roundTo((input - table.getTableMinInput()) * TableFnClass::lastSlot /
                                      (table.getTableMaxInput() - table.getTableMinInput()),
                                  valueDecimals);
  if (position >= TableFnClass::lastSlot) return outputs.back();
  // Written as a negation so that NaN also ends here and never reaches the cast to an index. The
  // check above keeps slot + 1 within the array.
  if (!(position > 0)) return outputs.front();
  const auto slot = static_cast<std::size_t>(position);
  const double rest = position - std::trunc(position);
  return outputs[slot] * (1 - rest) + outputs[slot + 1] * rest;
}

}  // namespace

void RunModule::setLiveModel(ModelClass& model, bool live) {
  model_ = &model;
  if (live) {
    prepare();
  } else {
    run();
    if (receivers_.calibrateVisuals) receivers_.calibrateVisuals();
  }
  if (!std::exchange(notFirstSetLiveModel_, true) && receivers_.showDefaults) {
    receivers_.showDefaults();
  }
}

void RunModule::run() {
  prepare();
  std::vector<std::string> names;
  for (const VariableClass* variable : runArray_) names.push_back(variable->name());
  auto table = std::make_shared<RunTable>(std::move(names));

  std::vector<double> row;
  // Time is summed step by step, just as RunTable::series does it, so both arrive at the same row
  // keys.
  for (double time = 0; time <= model_->getRunTime(); time += model_->getTimeStep()) {
    row.clear();
    for (VariableClass* variable : runArray_) {
      // A row holds a stock as the step found it, and everything else as the step computed it.
      const auto before = variable->getValue();
      calculateVar(*variable);
      const bool isStock = variable->getType() == VariableType::stock;
      row.push_back((isStock ? before : variable->getValue()).value_or(0));
    }
    table->addRow(timeKey(time), row);
  }

  runData_ = std::move(table);
  // The receiver is called before the reset, while the variables still hold the results of the
  // last step.
  if (receivers_.takeRunData) receivers_.takeRunData(runData_);
  reset();
}

void RunModule::calculateVar(VariableClass& variable) const {
  switch (variable.getType()) {
    case VariableType::stock: {
      auto& stock = static_cast<StockClass&>(variable);
      integrate(stock, sumOf(stock.getInflows()) - sumOf(stock.getOutflows()),
                model_->getTimeStep());
      break;
    }
    case VariableType::tableFn: {
      auto& table = static_cast<TableFnClass&>(variable);
      table.setValue(lookUp(table, valueOf(table.getTableInputKey())));
      break;
    }
    case VariableType::flow:
    case VariableType::aux: {
      auto& formula = static_cast<FlowOrAuxClass&>(variable);
      // A constant keeps the value that initialize gave it, unrounded, so a rate of 0.0125 is not
      // cut to three decimals.
      if (formula.isConstant()) break;
      const std::string result = evalModule::String(formula.getEquation(), model_->getVarsTable());
      formula.setValue(roundTo(evalModule::resultValue(result), valueDecimals));
      break;
    }
  }
}

/// Leaves the variables reset, having ordered them if that is still to do.
void RunModule::prepare() {
  reset();
  if (runArraySetupDone_) return;

  runArray_.clear();
  for (const auto& [key, variable] : model_->getVarsTable()) {
    variable->setRunArrayCheckedStatus(false);
  }
  std::vector<const VariableClass*> waiting;
  for (const auto& [key, variable] : model_->getVarsTable()) visit(*variable, waiting);
  // Ordering computes values and moves stocks as it goes, so the variables must be reset once
  // more. If visit throws, the flag below stays false and the next call builds the order afresh.
  reset();
  runArraySetupDone_ = true;
}

void RunModule::reset() const {
  for (const auto& [key, variable] : model_->getVarsTable()) variable->initialize();
}

/// Places the variable after those of its factors that have no value yet. Stocks and constants
/// have one from the reset on, which is what breaks the model's feedback loops.
void RunModule::visit(VariableClass& variable, std::vector<const VariableClass*>& waiting) {
  if (variable.getRunArrayCheckedStatus()) return;
  // waiting is the chain of variables whose factors are still being placed. Meeting one of them
  // again means that it needs its own result, so no order exists.
  if (std::find(waiting.begin(), waiting.end(), &variable) != waiting.end()) {
    throw std::runtime_error(variable.name() + " depends on itself with no stock in between");
  }
  waiting.push_back(&variable);
  for (const std::string& key : variable.getFactorList()) {
    VariableClass& factor = *model_->getVarsTable().at(key);
    if (!factor.getValue()) visit(factor, waiting);
  }
  waiting.pop_back();

  runArray_.push_back(&variable);
  // Computing the variable now gives it a value, and that is how variables visited later see that
  // this factor needs no visit.
  calculateVar(variable);
  variable.setRunArrayCheckedStatus(true);
}

double RunModule::valueOf(const std::string& key) const {
  return model_->getVarsTable().at(key)->getValue().value_or(0);
}

double RunModule::sumOf(const KeyList& keys) const {
  double sum = 0;
  for (const std::string& key : keys) sum += valueOf(key);
  return sum;
}

// The module points at the parameter, which lives until the return. The table handed back holds
// copies of names and values, so it outlasts both.
RunData runOnce(ModelClass model) {
  RunModule runModule;
  runModule.setLiveModel(model);
  return runModule.runData();
}

}  // namespace quorvane
