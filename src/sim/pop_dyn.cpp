/*
 * Sets up the stock-and-flow model as data: the variables, the links between stocks and flows, and
 * the equation texts and eleven-point tables that RunModule evaluates. toText turns a VariableKey
 * into the variable's name in the model, and setInput uses it to change one variable of a finished
 * model. Two stocks close the loops: population drives demand, demand over resourceCapacity gives
 * stress, and stress acts through three tables on births, deaths and the loss of capacity.
 */
#include "sim/pop_dyn.h"

#include "sim/number_text.h"

namespace quorvane {

std::string toText(VariableKey key) {
  // Indexed by the enumerator's position, so the list must keep the order of VariableKey; a name
  // inserted in only one of the two shifts all later ones. A value past the end makes at throw
  // std::out_of_range.
  constexpr std::array names = {"population",
                                "birthRate",
                                "deathRate",
                                "fractionalBirthRate",
                                "fractionalDeathRate",
                                "birthMultiplier",
                                "deathMultiplier",
                                "resourceConsumption",
                                "resourceConsumptionPerCapita",
                                "resourceStressRatio",
                                "resourceCapacity",
                                "resourceDegradationRate",
                                "fractionalDegradationRate",
                                "degradationMultiplier"};
  return names.at(static_cast<std::size_t>(key));
}

ModelClass popDyn(AlertHandler alert) {
  ModelClass model({}, std::move(alert));
  model.setRunTime(500);
  model.setTimeStep(1);

  model.newStock({"population"});
  model.newFlow({"birthRate"});
  model.newFlow({"deathRate"});
  model.newAux({"fractionalBirthRate"});
  model.newAux({"fractionalDeathRate"});
  model.newTableFn({"birthMultiplier"});
  model.newTableFn({"deathMultiplier"});
  model.newAux({"resourceConsumption"});
  model.newAux({"resourceConsumptionPerCapita"});
  model.newAux({"resourceStressRatio"});
  model.newStock({"resourceCapacity"});
  model.newFlow({"resourceDegradationRate"});
  model.newAux({"fractionalDegradationRate"});
  model.newTableFn({"degradationMultiplier"});

  model.setInitValue("population", 2000);
  model.setInitValue("resourceCapacity", 100000);
  model.addInflow("population", "birthRate");
  model.addOutflow("population", "deathRate");
  model.addOutflow("resourceCapacity", "resourceDegradationRate");

  // The eleven outputs cover a stress of 1 to 2 in steps of 0.1, so 1.3 reads the fourth, which is
  // 0.45 for births. Below 1 the first output holds, above 2 the last.
  const auto respondToStress = [&model](const std::string& key,
                                        const TableFnClass::OutputArray& outputs) {
    model.setTableFnInputs(key, "resourceStressRatio", 1, 2);
    model.setTableFnOutputs(key, outputs);
  };

  model.setEquation("birthRate", "population*fractionalBirthRate*birthMultiplier");
  model.setEquation("deathRate", "population*fractionalDeathRate*deathMultiplier");
  model.setEquation("fractionalBirthRate", "0.02");
  model.setEquation("fractionalDeathRate", "0.01");
  respondToStress("birthMultiplier", {1, 0.9, 0.65, 0.45, 0.35, 0.25, 0.15, 0.1, 0.05, 0.01, 0});
  respondToStress("deathMultiplier", {1, 1, 1, 1.05, 1.1, 1.3, 1.6, 2.1, 2.7, 3.9, 5});

  model.setEquation("resourceConsumption", "population*resourceConsumptionPerCapita");
  model.setEquation("resourceConsumptionPerCapita", "10");
  model.setEquation("resourceStressRatio", "resourceConsumption/resourceCapacity");

  respondToStress("degradationMultiplier",
                  {0, 0.01, 0.03, 0.07, 0.1, 0.15, 0.21, 0.36, 0.55, 0.85, 1});
  // fractionalDegradationRate is a percentage, hence the division by 100: a capacity of 100000 at
  // a multiplier of 1 loses 100000 * 10 * 1 / 100 = 10000 per unit of time.
  model.setEquation("resourceDegradationRate",
                    "resourceCapacity*fractionalDegradationRate*degradationMultiplier/100");
  model.setEquation("fractionalDegradationRate", "10");
  return model;
}

void setInput(ModelClass& model, VariableKey key, double value) {
  const std::string name = toText(key);
  if (model.getVarsTable().at(name)->getType() == VariableType::stock) {
    model.setInitValue(name, value);
  } else {
    // An equation that reads as a plain number makes a flow or aux a constant, which RunModule
    // then no longer evaluates as a formula.
    model.setEquation(name, numberText(value));
  }
}

}  // namespace quorvane
