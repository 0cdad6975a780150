/*
 * Runs the island model, and a few tiny models built on the spot, and compares the recorded rows
 * with known figures. Most tests set some inputs, run the model once to its end and look up values
 * by year and variable name. The summary tests feed such runs to SummaryResults and check the
 * behaviour, peak and wording it derives from them.
 */
#include "sim/run_module.h"

#include <gmock/gmock.h>

#include <cmath>

#include "sim/pop_dyn.h"
#include "sim/summary_results.h"

namespace quorvane {
namespace {

using enum VariableKey;
using Inputs = std::vector<std::pair<VariableKey, double>>;

// Builds a new model on each call and moves it into the run, so no inputs or values carry over
// from one run to the next. Without inputs it gives the default run.
RunData runIsland(const Inputs& inputs = {}) {
  ModelClass model = popDyn();
  for (const auto& [key, value] : inputs) setInput(model, key, value);
  return runOnce(std::move(model));
}

TEST(Model, NamesUnnamedVariablesByTheirKindsCount) {
  ModelClass model;
  model.newAux({"birth rate"});
  // The number in a made-up name counts the variables of the same kind, named ones included: this
  // is the second aux, hence "aux 2", while the flow starts again at 1. The key is the name
  // without its spaces.
  model.newAux();
  model.newFlow();
  EXPECT_EQ(model.getVarsTable().at("birthrate")->name(), "birth rate");
  EXPECT_EQ(model.getVarsTable().at("aux2")->name(), "aux 2");
  EXPECT_EQ(model.getVarsTable().at("flow1")->getType(), VariableType::flow);
  EXPECT_THROW(model.setInitValue("flow1", 1), std::invalid_argument);
}

TEST(Run, DefaultIslandOvershootsAndCollapses) {
  const RunData run = runIsland();
  // The comparison is exact, so a change in the way steps are summed shows up here. The population
  // gains 20.1 in the second year, the mean of the net flows of years 0 and 1 (20 and 20.2), where
  // a plain Euler step would add 20.2.
  const std::tuple<const char*, VariableKey, double> figures[] = {
      {"0", population, 2000},
      {"0", birthRate, 40},
      {"0", resourceStressRatio, 0.2},
      {"1", population, 2020},
      {"1", deathRate, 20.2},
      {"2", population, 2040.1},
      {"2", birthRate, 40.802},
      {"2", resourceConsumption, 20401},
      {"162", population, 9946.805},
      {"162", resourceStressRatio, 0.995},
      {"163", population, 10045.783},
      {"163", degradationMultiplier, 0.0005},
      {"163", resourceDegradationRate, 5},
      {"164", resourceCapacity, 99997.5},
      {"194", population, 11897.283},
      {"194", resourceCapacity, 93452.317},
      {"194", resourceStressRatio, 1.273},
      {"250", population, 4947.08},
      {"250", resourceCapacity, 14542.422},
      {"500", population, 0.008},
      {"500", resourceCapacity, 0.004},
  };
  for (const auto& [year, key, value] : figures) {
    EXPECT_EQ(run->value(year, toText(key)), value) << toText(key) << " in year " << year;
  }
}

TEST(Run, EveryCornerOfTheSlidersFillsEveryRow) {
  const Inputs maxima = {{population, 5000},
                         {resourceCapacity, 200000},
                         {resourceConsumptionPerCapita, 20},
                         {fractionalDegradationRate, 20},
                         {fractionalBirthRate, 0.05},
                         {fractionalDeathRate, 0.05}};
  // Bit i of the corner chooses between zero and the maximum for input i. Corner 5, binary 101,
  // keeps the population and the consumption per head at their maxima and sets the other four to
  // 0. The 64 corners cover the six inputs, so another input needs twice as many.
  for (unsigned corner = 0; corner < 64; ++corner) {
    Inputs inputs = maxima;
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i].second *= (corner >> i) & 1;
    const RunData run = runIsland(inputs);
    ASSERT_EQ(run->timeKeys().size(), 501U);
    for (const std::string& name : run->names()) {
      for (const auto& sample : run->series(name, {1, 500})) {
        ASSERT_GE(sample.value, 0) << name << " at corner " << corner;  // NaN fails too.
      }
    }
  }
}

TEST(Run, AnIslandWithoutTreesIsInfinitelyStressedUnlessNobodyNeedsAny) {
  // With no trees, a positive consumption divided by 0 gives infinity, and the run has to carry on
  // from there with a finite multiplier. When nobody consumes anything the ratio is 0/0, which
  // counts as 0, meaning no stress at all.
  const RunData bare = runIsland({{resourceCapacity, 0}});
  EXPECT_EQ(bare->value("0", "resourceStressRatio"), INFINITY);
  EXPECT_EQ(bare->value("0", "deathMultiplier"), 5);
  EXPECT_EQ(bare->value("1", "population"), 1900);
  EXPECT_EQ(runIsland({{resourceCapacity, 0}, {resourceConsumptionPerCapita, 0}})
                ->value("0", "resourceStressRatio"),
            0);
}

TEST(Run, RepeatsExactlyAndALiveBindingComputesNothing) {
  std::vector<RunData> runs;
  ModelClass model = popDyn();
  // The callback writes to runs, which is therefore declared before the module. Binding the live
  // model sets the stocks to their initial values, but birthRate stays without a value and no run
  // is handed over until run is called. The second run has to start afresh to equal the first, row
  // by row.
  RunModule runModule({.takeRunData = [&](const RunData& run) { runs.push_back(run); }});

  runModule.setLiveModel(model, true);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(model.getVarsTable().at("population")->getValue(), 2000);
  EXPECT_FALSE(model.getVarsTable().at("birthRate")->getValue());

  runModule.run();
  runModule.run();
  EXPECT_TRUE(*runs.at(0) == *runs.at(1));
}

TEST(Run, StepsByFractionsOfAYearAndNeverDrainsAStockBelowZero) {
  ModelClass model({.runTime = 1});
  model.newStock({"tank"});
  model.newFlow({"leak"});
  model.setInitValue("tank", 3);
  model.addOutflow("tank", "leak");
  // A quarter of a year drains 8 * 0.25 = 2, which takes the tank from 3 to 1. The next step would
  // leave -1, and the stock stops at 0 instead.
  model.setEquation("leak", "8");

  const RunData run = runOnce(std::move(model));
  EXPECT_THAT(run->timeKeys(), testing::ElementsAre("0", "0.25", "0.5", "0.75", "1"));
  EXPECT_EQ(run->value("0.25", "tank"), 1);
  EXPECT_EQ(run->value("0.5", "tank"), 0);
}

TEST(Run, ALoopOfFormulasIsAnErrorThatNamesAVariableOnIt) {
  ModelClass model;
  for (const char* name : {"bystander", "chicken", "egg"}) model.newAux({name});
  // The bystander depends on the loop without being on it, so the error must not name it, although
  // it was added first and leads into the loop.
  model.setEquation("bystander", "egg");
  model.setEquation("chicken", "egg+1");
  model.setEquation("egg", "chicken*2");
  EXPECT_THAT([&] { runOnce(std::move(model)); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("egg ")));
}

// The story and the puzzles quote these runs.
TEST(Summary, TellsPeakAndBehaviour) {
  const std::tuple<Inputs, Behaviour, const char*, double> cases[] = {
      {{}, Behaviour::collapse, "11,897", 194},
      {{{fractionalBirthRate, 0.01}}, Behaviour::constant, "2,000", 0},
      {{{population, 0}}, Behaviour::constant, "0", 0},
      {{{resourceCapacity, 10000}}, Behaviour::declineFromStart, "2,000", 0},
      {{{resourceCapacity, 150000}}, Behaviour::collapse, "17,848", 235},
      {{{fractionalDegradationRate, 0}}, Behaviour::stable, "12,665", 283},
      {{{fractionalDegradationRate, 1}}, Behaviour::decline, "12,433", 222},
      {{{fractionalDegradationRate, 2}}, Behaviour::decline, "12,315", 213},
      {{{resourceConsumptionPerCapita, 2}}, Behaviour::collapse, "59,484", 357},
      {{{resourceConsumptionPerCapita, 2}, {fractionalDegradationRate, 2}},
       Behaviour::decline,
       "61,573",
       375},
      {{{fractionalBirthRate, 0.015}, {fractionalDeathRate, 0.005}},
       Behaviour::decline,
       "12,238",
       200},
      {{{resourceConsumptionPerCapita, 0}}, Behaviour::unkown, "282,585", 500},
  };
  // One object takes all the runs in turn, so the checks after the loop also show that later runs
  // leave the baseline, given here once, as it was.
  SummaryResults summaryResults(*runIsland(), popDyn().timeline());
  for (const auto& [inputs, behaviour, peak, year] : cases) {
    summaryResults.takeRunData(runIsland(inputs));
    const CurrentSummary& summary = summaryResults.getCurrentSummary();
    EXPECT_EQ(summary.currentBehaviour, behaviour) << peak;
    EXPECT_EQ(summary.currentPeakPopulationValue, peak);
    EXPECT_EQ(summary.currentPeakPopulationTime, year);
  }
  EXPECT_EQ(summaryResults.getBaselineSummary().baselinePopulationInitValue, 2000);
  EXPECT_EQ(summaryResults.getBaselineSummary().baselinePeakPopulationValue, "11,897");
}

TEST(Summary, WritesHeadCountsForASentence) {
  // The unit is chosen before rounding: 999999.6 is still below a million and becomes 1,000,000,
  // not 1 M. Below a million, larger values lose their decimals while 0.008 keeps two.
  const std::pair<double, const char*> cases[] = {{0.008, "0.01"},     {12.6, "13"},
                                                  {999, "999"},        {999999.6, "1,000,000"},
                                                  {1234567, "1.23 M"}, {-2.5e9, "-2.5 B"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(summaryNumberText(value), text);
}

}  // namespace
}  // namespace quorvane
