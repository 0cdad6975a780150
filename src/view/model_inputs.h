// The six inputs of the model that the user can change: what the sliders now say, and the defaults.
#pragma once

#include "common/sprites.h"
#include "sim/run_module.h"
#include "view/events.h"

namespace quorvane {

struct SliderRow {
  const char* name;
  VariableKey variableKey;
  double sliderMin;
  double sliderMax;
  const char* unitName;
  Sprite icon;
  double iconScale;
};

inline constexpr SliderRow sliderRows[] = {
    {"Population", VariableKey::population, 0, 5000, "People", sprite::stickppl, 0.7},
    {"Resource Capacity", VariableKey::resourceCapacity, 0, 200000, "Trees/year",
     sprite::resourceCapacity, 0.7},
    {"Demand Per Person", VariableKey::resourceConsumptionPerCapita, 0, 20, "Trees/Person/year",
     sprite::resourcePerPerson, 0.6},
    {"Fractional Degradation Rate", VariableKey::fractionalDegradationRate, 0, 20, "%/year",
     sprite::fractionalDegradationRate, 0.6},
    {"Fractional Birth Rate", VariableKey::fractionalBirthRate, 0, 0.05, "1/year",
     sprite::fractionalBirth, 0.6},
    {"Fractional Death Rate", VariableKey::fractionalDeathRate, 0, 0.05, "1/year",
     sprite::fractionalDeath, 0.6},
};

class ModelInputs {
 public:
  ModelInputs(ModelClass& model, RunModule& runModule) : model_(model), runModule_(runModule) {}

  /// Reads the current values from the model, which must be in its reset state. The first reading
  /// also gives the defaults.
  void capture();

  /// Hands the current values to the model, for its next run.
  void apply();

  void set(VariableKey key, double value) { current_.at(key) = value; }
  void restoreDefaults() { current_ = defaults_; }

  const SliderValues& current() const { return current_; }
  const SliderValues& defaults() const { return defaults_; }

 private:
  ModelClass& model_;
  RunModule& runModule_;
  SliderValues current_;
  SliderValues defaults_;
};

}  // namespace quorvane
