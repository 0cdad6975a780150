// Computes whole runs of a model: orders its variables once, then steps them through time into a
// run table.
#pragma once

#include <functional>
#include <vector>

#include "sim/model_class.h"
#include "sim/run_table.h"

namespace quorvane {

class RunModule {
 public:
  /// Who wants to hear of runs. Any of these may be empty.
  struct Receivers {
    /// After every run.
    std::function<void(const RunData&)> takeRunData;
    /// After the run that binding a model computes.
    std::function<void()> calibrateVisuals;
    /// At the end of the very first binding.
    std::function<void()> showDefaults;
  };

  RunModule() = default;
  explicit RunModule(Receivers receivers) : receivers_(std::move(receivers)) {}

  /// Binds the model, which must outlive the module, and computes a run; a live binding only resets
  /// the variables. The order is built once, so later only initial values and constants may change.
  /// Throws std::runtime_error if formulas form a loop that passes through no stock.
  void setLiveModel(ModelClass& model, bool live = false);

  /// Computes a run of the bound model, hands it on and leaves the variables reset.
  void run();

  /// Computes one variable for the current time step.
  void calculateVar(VariableClass& variable) const;

  /// The evaluation order. Between runs only stocks and constants hold values.
  const std::vector<VariableClass*>& runArray() const { return runArray_; }

  /// The latest run.
  const RunData& runData() const { return runData_; }

 private:
  void prepare();
  void reset() const;
  void visit(VariableClass& variable, std::vector<const VariableClass*>& waiting);
  double valueOf(const std::string& key) const;
  double sumOf(const KeyList& keys) const;

  Receivers receivers_;
  ModelClass* model_ = nullptr;
  std::vector<VariableClass*> runArray_;
  RunData runData_;
  bool runArraySetupDone_ = false;
  bool notFirstSetLiveModel_ = false;
};

/// One run of a model that nothing else uses.
RunData runOnce(ModelClass model);

}  // namespace quorvane
