// The four kinds of variable in a stock-and-flow model. They hold values and wiring and compute
// nothing; variables name one another by key, never by reference.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class VariableType { stock, flow, aux, tableFn };

std::string_view toText(VariableType type);

using KeyList = std::vector<std::string>;

struct VariableDescription {
  /// Empty for the default name.
  std::string name;
};

class VariableClass {
 public:
  virtual ~VariableClass() = default;

  const std::string& name() const { return name_; }
  VariableType getType() const { return type_; }

  /// Absent until computed since the last reset.
  std::optional<double> getValue() const { return value_; }
  void setValue(std::optional<double> value) { value_ = value; }

  /// The keys of the variables that this one reads, in the order added.
  const KeyList& getFactorList() const { return factors_; }

  /// Marks the variable as having its place in the evaluation order.
  void setRunArrayCheckedStatus(bool checked) { runArrayChecked_ = checked; }
  bool getRunArrayCheckedStatus() const { return runArrayChecked_; }

  /// Puts the variable into the state in which a run starts.
  virtual void initialize() = 0;

 protected:
  VariableClass(VariableDescription description, VariableType type)
      : name_(std::move(description.name)), type_(type) {}

  void addFactor(std::string key) { factors_.push_back(std::move(key)); }

 private:
  std::string name_;
  VariableType type_;
  std::optional<double> value_;
  KeyList factors_;
  bool runArrayChecked_ = false;
};

using VarsTable = std::map<std::string, std::unique_ptr<VariableClass>, std::less<>>;

/// A level that flows fill and drain.
class StockClass final : public VariableClass {
 public:
  explicit StockClass(VariableDescription description)
      : VariableClass(std::move(description), VariableType::stock) {}

  void addInflow(const std::string& flowKey);
  void addOutflow(const std::string& flowKey);
  const KeyList& getInflows() const { return inflows_; }
  const KeyList& getOutflows() const { return outflows_; }

  void setInitValue(double init) { init_ = init; }
  double getInitValue() const { return init_; }

  /// The net inflow of the run's previous step; absent before its first.
  void setNetPrevInflow(double net) { netPrevInflow_ = net; }
  std::optional<double> getNetPrevInflow() const { return netPrevInflow_; }

  void initialize() override;

 private:
  double init_ = 0;
  KeyList inflows_;
  KeyList outflows_;
  std::optional<double> netPrevInflow_;
};

/// A variable given by an equation text: a constant when the text reads as a number, else a
/// formula.
class FlowOrAuxClass : public VariableClass {
 public:
  using VariableClass::addFactor;

  void setEquation(std::string eqnStmt);
  const std::string& getEquation() const { return eqnStmt_; }
  bool isConstant() const { return constant_.has_value(); }

  void initialize() override { setValue(constant_); }

 protected:
  using VariableClass::VariableClass;

 private:
  std::string eqnStmt_;
  std::optional<double> constant_;
};

class FlowClass final : public FlowOrAuxClass {
 public:
  explicit FlowClass(VariableDescription description)
      : FlowOrAuxClass(std::move(description), VariableType::flow) {}
};

class AuxClass final : public FlowOrAuxClass {
 public:
  explicit AuxClass(VariableDescription description)
      : FlowOrAuxClass(std::move(description), VariableType::aux) {}
};

/// An output read from eleven values, evenly spaced over the range of an input variable.
class TableFnClass final : public VariableClass {
 public:
  static constexpr int lastSlot = 10;
  using OutputArray = std::array<double, lastSlot + 1>;

  explicit TableFnClass(VariableDescription description)
      : VariableClass(std::move(description), VariableType::tableFn) {}

  using VariableClass::addFactor;

  void setInputVariable(std::string key, double min, double max);
  const std::string& getTableInputKey() const { return inputVarKey_; }
  double getTableMinInput() const { return minInputValue_; }
  double getTableMaxInput() const { return maxInputValue_; }

  void setOutputArray(const OutputArray& outputs) { outputArray_ = outputs; }
  const OutputArray& getOutputArray() const { return outputArray_; }

  void initialize() override { setValue(std::nullopt); }

 private:
  std::string inputVarKey_;
  double minInputValue_ = 0;
  double maxInputValue_ = 1;
  OutputArray outputArray_{};
};

}  // namespace quorvane
