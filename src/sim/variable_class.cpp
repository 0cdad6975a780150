/*
 * Records the wiring and start values from which RunModule orders and computes the variables.
 */
#include "sim/variable_class.h"

#include "sim/number_text.h"

namespace quorvane {

std::string_view toText(VariableType type) {
  constexpr std::array texts = {"stock", "flow", "aux", "tableFn"};
  return texts.at(static_cast<std::size_t>(type));
}

void StockClass::addInflow(const std::string& flowKey) {
  inflows_.push_back(flowKey);
  // Being a factor puts a flow that has a formula ahead of this stock in the evaluation order.
  addFactor(flowKey);
}

void StockClass::addOutflow(const std::string& flowKey) {
  outflows_.push_back(flowKey);
  addFactor(flowKey);
}

void StockClass::initialize() {
  setValue(init_);
  // Otherwise the first step of a new run would average in the last net inflow of the run before.
  netPrevInflow_.reset();
}

void FlowOrAuxClass::setEquation(std::string eqnStmt) {
  eqnStmt_ = std::move(eqnStmt);
  constant_ = readNumber(eqnStmt_);
}

void TableFnClass::setInputVariable(std::string key, double min, double max) {
  inputVarKey_ = std::move(key);
  minInputValue_ = min;
  maxInputValue_ = max;
}

}  // namespace quorvane
