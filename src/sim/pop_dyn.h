// The island: people who live off its trees, and the stress that their demand puts on it.
// docs/model.md explains the science.
#pragma once

#include <string>

#include "sim/model_class.h"

namespace quorvane {

/// The island model's variables.
enum class VariableKey {
  population,
  birthRate,
  deathRate,
  fractionalBirthRate,
  fractionalDeathRate,
  birthMultiplier,
  deathMultiplier,
  resourceConsumption,
  resourceConsumptionPerCapita,
  resourceStressRatio,
  resourceCapacity,
  resourceDegradationRate,
  fractionalDegradationRate,
  degradationMultiplier,
};

/// The variable's name, which is also its key in the model and its column in a run table.
std::string toText(VariableKey key);

/// Builds the island model at its defaults.
ModelClass popDyn(AlertHandler alert = {});

/// Sets a stock's initial value, or makes any other variable a constant.
void setInput(ModelClass& model, VariableKey key, double value);

}  // namespace quorvane
