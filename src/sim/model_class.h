// A stock-and-flow model: its variables, their wiring, its time step and the length of its runs.
// Create every variable before wiring any, since an equation only recognises existing keys.
#pragma once

#include <array>
#include <string>

#include "sim/eval_module.h"
#include "sim/variable_class.h"

namespace quorvane {

/// The years that a run covers.
struct Timeline {
  double timeStep = 0.25;
  double runTime = 50;
};

/// An operation given a key that names no variable of the right kind throws std::invalid_argument.
class ModelClass {
 public:
  /// `alert` is told of every word in an equation that names no variable.
  explicit ModelClass(Timeline timeline = {}, AlertHandler alert = {})
      : timeline_(timeline), alert_(std::move(alert)) {}

  // A variable's key is its name without white space. A taken key gets the new variable.
  void newStock(VariableDescription description = {});
  void newFlow(VariableDescription description = {});
  void newAux(VariableDescription description = {});
  void newTableFn(VariableDescription description = {});

  void addInflow(const std::string& stockKey, const std::string& flowKey);
  void addOutflow(const std::string& stockKey, const std::string& flowKey);
  void setInitValue(const std::string& stockKey, double init);

  void addFactor(const std::string& varKey, const std::string& factorKey);
  void addFactorTable(const std::string& varKey, const KeyList& factorKeys);

  /// Also records the variables that the equation names as its factors.
  void setEquation(const std::string& varKey, const std::string& equation);

  void setTableFnInputs(const std::string& varKey, const std::string& inputKey, double min,
                        double max);
  void setTableFnOutputs(const std::string& varKey, const TableFnClass::OutputArray& outputs);

  const VarsTable& getVarsTable() const { return vars_; }

  /// How many variables of the kind were ever added.
  int count(VariableType type) const { return counts_.at(static_cast<std::size_t>(type)); }

  Timeline timeline() const { return timeline_; }
  double getTimeStep() const { return timeline_.timeStep; }
  void setTimeStep(double years) { timeline_.timeStep = years; }
  double getRunTime() const { return timeline_.runTime; }
  void setRunTime(double years) { timeline_.runTime = years; }

 private:
  template <class Kind>
  void add(VariableType type, VariableDescription description);
  template <class Kind>
  Kind& variable(const std::string& key);

  Timeline timeline_;
  AlertHandler alert_;
  VarsTable vars_;
  std::array<int, 4> counts_{};
};

}  // namespace quorvane
