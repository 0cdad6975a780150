/*
 * Builds the model's table of variables and wires them to each other by key. Creation goes through
 * `add`, which settles name and key; the wiring methods go through `variable`, which finds the
 * entry and checks its kind. Setting an equation also derives the factors from it, so the
 * variables it names have to be in the table by then.
 */
#include "sim/model_class.h"

#include <stdexcept>

namespace quorvane {

// Named variables count as well: an unnamed stock created after a named one gets the number 2. The
// key is taken from the name before the description is moved away. Assigning to a taken key
// destroys the variable that was there, so references to it must not be kept.
template <class Kind>
void ModelClass::add(VariableType type, VariableDescription description) {
  const int number = ++counts_.at(static_cast<std::size_t>(type));
  if (description.name.empty()) {
    description.name = std::string(toText(type)) + ' ' + std::to_string(number);
  }
  const std::string key = evalModule::withoutWhiteSpace(description.name);
  vars_[key] = std::make_unique<Kind>(std::move(description));
}

// A missing key and a variable of another kind end in the same exception. `Kind` may also be a
// base class, as in `addFactor`, and then accepts whatever derives from it.
template <class Kind>
Kind& ModelClass::variable(const std::string& key) {
  const auto found = vars_.find(key);
  auto* kind = found == vars_.end() ? nullptr : dynamic_cast<Kind*>(found->second.get());
  if (!kind) throw std::invalid_argument("the model has no such variable of that kind: " + key);
  return *kind;
}

void ModelClass::newStock(VariableDescription description) {
  add<StockClass>(VariableType::stock, std::move(description));
}

void ModelClass::newFlow(VariableDescription description) {
  add<FlowClass>(VariableType::flow, std::move(description));
}

void ModelClass::newAux(VariableDescription description) {
  add<AuxClass>(VariableType::aux, std::move(description));
}

void ModelClass::newTableFn(VariableDescription description) {
  add<TableFnClass>(VariableType::tableFn, std::move(description));
}

void ModelClass::addInflow(const std::string& stockKey, const std::string& flowKey) {
  variable<StockClass>(stockKey).addInflow(flowKey);
}

void ModelClass::addOutflow(const std::string& stockKey, const std::string& flowKey) {
  variable<StockClass>(stockKey).addOutflow(flowKey);
}

void ModelClass::setInitValue(const std::string& stockKey, double init) {
  variable<StockClass>(stockKey).setInitValue(init);
}

void ModelClass::addFactor(const std::string& varKey, const std::string& factorKey) {
  // The two kinds are reached through different classes, so the type has to be known before the
  // cast.
  if (variable<VariableClass>(varKey).getType() == VariableType::tableFn) {
    variable<TableFnClass>(varKey).addFactor(factorKey);
  } else {
    variable<FlowOrAuxClass>(varKey).addFactor(factorKey);
  }
}

void ModelClass::addFactorTable(const std::string& varKey, const KeyList& factorKeys) {
  for (const std::string& factorKey : factorKeys) addFactor(varKey, factorKey);
}

void ModelClass::setEquation(const std::string& varKey, const std::string& equation) {
  // Looked up first, so a wrong key throws before anything has changed.
  auto& owner = variable<FlowOrAuxClass>(varKey);
  owner.setEquation(equation);
  // A constant is not searched for names: the "1e" of "1e-3" would pass for an unknown word.
  if (!owner.isConstant()) {
    // For "a*a+2", with `a` in the table, the list holds `a` twice and leaves out the 2.
    addFactorTable(varKey, evalModule::Factors(equation, vars_, varKey, alert_));
  }
}

void ModelClass::setTableFnInputs(const std::string& varKey, const std::string& inputKey,
                                  double min, double max) {
  variable<TableFnClass>(varKey).setInputVariable(inputKey, min, max);
  // No equation is read here that would name the input, so it is recorded as a factor explicitly.
  addFactor(varKey, inputKey);
}

void ModelClass::setTableFnOutputs(const std::string& varKey,
                                   const TableFnClass::OutputArray& outputs) {
  variable<TableFnClass>(varKey).setOutputArray(outputs);
}

}  // namespace quorvane
