/*
 * Holds the whole diagram in two constant tables, one of elements and one of arrows, and hands
 * them out as read-only spans. Nothing is computed here: a reader of the tables takes place, size,
 * zoom limits and explanation from each row. The order of the rows matters, since it decides what
 * covers what. An arrow row does not name the two elements it joins in any field but its key, and
 * its place is set by hand, so whoever moves an element must also move the arrows that touch it.
 */
#include "view/diagram.h"

#include "common/palette.h"

namespace quorvane {
namespace {

using enum ElementKey;
using enum ArrowOptions::Flip;

/// The four constants are small, and only appear as the user zooms in.
constexpr ZoomThresholds closeUp = {1.5, 3.5, 3.5};

// An explanation has room for five lines of about 55 letters, and one for the units.
constexpr ElementOptions elements[] = {
    // clang-format off
    {.visualKey = birthRate, .title = "Birth Rate", .variableKey = VariableKey::birthRate,
     .image = sprite::flowArrow2, .xF = -0.25, .yF = -0.55, .fontScale = 0.6, .distFactor = 0.8,
     .thresholds = {0, 1.5, 2}, .color = {0, 176, 255},
     .onTapInfo = {
         .titleText = "Birth Rate",
         .eqnText = "= Population x Fractional Birth Rate x Birth Multiplier",
         .infoText = "The number of babies born each year. It is a share of the population, so "
                     "more people have more babies. When stress climbs past 1, the birth "
                     "multiplier cuts that number down.\nUnits: People/year"}},

    {.visualKey = deathRate, .title = "Mortality Rate", .variableKey = VariableKey::deathRate,
     .image = sprite::flowArrow1, .xF = 0.25, .yF = -0.55, .fontScale = 0.6, .distFactor = 0.8,
     .thresholds = {0, 1.5, 2}, .color = {1, 87, 155},
     .onTapInfo = {
         .titleText = "Mortality Rate",
         .eqnText = "= Population x Fractional Mortality Rate x Mortality Multiplier",
         .infoText = "The number of people who die each year. Like births, it is a share of the "
                     "population. When stress is high and trees are scarce, the mortality "
                     "multiplier makes that share bigger.\nUnits: People/year"}},

    {.visualKey = degradationRate, .title = "Degradation Rate",
     .variableKey = VariableKey::resourceDegradationRate,
     .image = sprite::flowArrow3, .xF = 0.2, .yF = 0.65, .fontScale = 0.6, .distFactor = 0.8,
     .thresholds = {0, 1.5, 5}, .color = palette::treeLossRed,
     .onTapInfo = {
         .titleText = "Degradation Rate",
         .eqnText = "= Tree Capacity x Fractional Degradation x Degradation Multiplier",
         .infoText = "How much tree capacity an overworked island loses each year. The fractional "
                     "degradation rate sets the worst case, and the multiplier says how close to "
                     "it the stress has pushed us.\nUnits: (Trees/year)/year"}},

    {.visualKey = population, .title = "Population", .variableKey = VariableKey::population,
     .image = sprite::stickppl, .xF = 0, .yF = -0.6, .refScale = 0.9, .fontScale = 0.8,
     .distFactor = 1, .thresholds = {0, 1.5, 1},
     .onTapInfo = {
         .titleText = "Population",
         .eqnText = "= Population + (Birth Rate - Mortality Rate) x ∆T",
         .infoText = "Everyone alive on the island: 2000 people at the start, unless you change "
                     "it. Think of a bathtub. In each step of time, ∆T, births pour in and deaths "
                     "drain out, and the level moves by the difference.\nUnits: People"}},

    {.visualKey = resourceCapacity, .title = "Tree Capacity",
     .variableKey = VariableKey::resourceCapacity,
     .image = sprite::resourceCapacity, .xF = 0, .yF = 0.6, .fontScale = 0.8, .distFactor = 1,
     .thresholds = {0, 1.5, 1},
     .onTapInfo = {
         .titleText = "Tree Capacity",
         .eqnText = " = Tree Capacity  - (Degradation Rate x ∆T)",
         .infoText = "The most trees the island can grow in a year: 100,000 at the start, unless "
                     "you change it. Ask for more than that and the land wears out. What is lost "
                     "this way never comes back.\nUnits: Trees/year"}},

    {.visualKey = resourceConsumption, .title = "Demand",
     .variableKey = VariableKey::resourceConsumption,
     .image = sprite::resourceConsumption, .xF = 0, .yF = -0.18, .refScale = 0.8, .fontScale = 0.8,
     .distFactor = 0.7, .thresholds = {0, 1.5, 1.5},
     .onTapInfo = {
         .titleText = "Demand for Trees",
         .eqnText = "= Population x Demand per Person",
         .infoText = "All the trees the islanders want in a year: what one person needs, times "
                     "the number of people. It feeds straight into stress. Double the demand and "
                     "the stress doubles too.\nUnits: Trees/year"}},

    {.visualKey = consumptionPerCapita, .title = "Demand per Person",
     .variableKey = VariableKey::resourceConsumptionPerCapita,
     .image = sprite::resourcePerPerson, .xF = -0.18, .yF = -0.3, .refScale = 0.3,
     .fontScale = 0.5, .distFactor = 0.8, .thresholds = closeUp, .isConstant = true,
     .onTapInfo = {
         .titleText = "Demand per Person",
         .eqnText = "= 10 trees per person per year (default value)",
         .infoText = "The trees one islander needs in a year for food, fuel and shelter. It is 10 "
                     "unless you change it, and it stays the same all through a run, however "
                     "scarce trees become.\nUnits: Trees/person/year"}},

    {.visualKey = consumptionByCapacity, .title = "Stress",
     .variableKey = VariableKey::resourceStressRatio,
     .image = sprite::consumptionByCapacity, .xF = 0, .yF = 0.12, .refScale = 0.7,
     .fontScale = 0.7, .distFactor = 0.8, .thresholds = {0, 1.5, 2}, .maxCalibrationValue = 5,
     .onTapInfo = {
         .titleText = "Stress",
         .eqnText = "= Demand for Trees/Tree Capacity",
         .infoText = "What people want, divided by what the island can give. Up to 1 there is "
                     "enough for all. Beyond 1 the shortage bites three ways: the birth rate "
                     "falls, degradation sets in, and soon the mortality rate rises.\n"
                     "Units: Unitless"}},

    {.visualKey = birthMultiplier, .title = "Birth Multiplier",
     .variableKey = VariableKey::birthMultiplier,
     .image = sprite::birthMultiplier, .xF = -0.35, .yF = -0.15, .refScale = 0.7, .fontScale = 0.5,
     .distFactor = 0.8, .thresholds = {0, 1.5, 2},
     .onTapInfo = {
         .titleText = "Birth Multiplier",
         .infoText = "A dimmer switch for births, running from 1 down to 0. While stress is low "
                     "it stays at 1 and changes nothing. Once stress passes 1 it falls, and at a "
                     "stress of 2 no babies are born at all.\nUnits: Unitless",
         .plotImageKey = birthMultiplierPlot}},

    {.visualKey = deathMultiplier, .title = "Mortality Multiplier",
     .variableKey = VariableKey::deathMultiplier,
     .image = sprite::deathMultiplier, .xF = 0.35, .yF = -0.15, .refScale = 0.7, .fontScale = 0.5,
     .distFactor = 0.8, .thresholds = {0, 1.5, 2},
     .onTapInfo = {
         .titleText = "Mortality Multiplier",
         .infoText = "How much deadlier a shortage makes life, from 1 to 5. At low stress it is "
                     "1. A little past a stress of 1 it starts to climb, gently and then steeply. "
                     "People die five times as fast once stress reaches 2.\nUnits: Unitless",
         .plotImageKey = mortalityMultiplierPlot}},

    {.visualKey = degradationMultiplier, .title = "Degradation Multiplier",
     .variableKey = VariableKey::degradationMultiplier,
     .image = sprite::degradationMultiplier, .xF = 0.38, .yF = 0.28, .refScale = 0.6,
     .fontScale = 0.5, .distFactor = 1, .thresholds = {0, 1.5, 2},
     .onTapInfo = {
         .titleText = "Degradation Multiplier",
         .infoText = "How hard the land is being worn down. Up to a stress of 1 it is 0 and the "
                     "island takes no harm. Beyond that it rises, slowly at first, to its maximum "
                     "of 1 at a stress of 2.\nUnits: Unitless",
         .plotImageKey = degradationMultiplierPlot}},

    {.visualKey = fractionalDegradationRate, .title = "Fractional Degradation",
     .variableKey = VariableKey::fractionalDegradationRate,
     .image = sprite::fractionalDegradationRate, .xF = 0.22, .yF = 0.4, .refScale = 0.3,
     .fontScale = 0.6, .distFactor = 1, .thresholds = closeUp, .isConstant = true,
     .onTapInfo = {
         .titleText = "Fractional Degradation Rate",
         .eqnText = "= 10% per year (default value)",
         .infoText = "How fragile the island is: the share of its remaining tree capacity that it "
                     "loses in a year when the degradation multiplier is at its maximum of 1.\n"
                     "Units: %/year"}},

    {.visualKey = fractionalDeathRate, .title = "Fractional Mortality Rate",
     .variableKey = VariableKey::fractionalDeathRate,
     .image = sprite::fractionalDeath, .xF = 0.3, .yF = -0.8, .refScale = 0.3, .fontScale = 0.6,
     .distFactor = 0.8, .thresholds = closeUp, .isConstant = true, .readsAsSlider = true,
     .onTapInfo = {
         .titleText = "Fractional Mortality Rate",
         .eqnText = "= 10 people per 1000 per year (default value) ",
         .infoText = "The share of the people who die in a year when times are good. The default, "
                     "0.01, is close to the world's today, which is about 8 deaths for every 1000 "
                     "people.\nUnits: 1/year"}},

    {.visualKey = fractionalBirthRate, .title = "Fractional Birth Rate",
     .variableKey = VariableKey::fractionalBirthRate,
     .image = sprite::fractionalBirth, .xF = -0.3, .yF = -0.8, .refScale = 0.3, .fontScale = 0.6,
     .distFactor = 0.8, .thresholds = closeUp, .isConstant = true, .readsAsSlider = true,
     .onTapInfo = {
         .titleText = "Fractional Birth Rate",
         .eqnText = "= 20 people per 1000 per year (default Value)",
         .infoText = "The babies born in a good year, as a share of the population. The default, "
                     "0.02, is close to the world's today, which is about 17 births for every "
                     "1000 people.\nUnits: 1/year"}},
    // clang-format on
};

// Four drawings, turned and mirrored, make all the arrows.
constexpr Sprite sweep = sprite::stressToBirthMultiplier;
// Used by four arrows, those that lead from the constants: the two fractional rates of birth and
// mortality, fractional degradation, and demand per person. Their zoom threshold of 1.5 equals the
// image threshold in `closeUp`, so that an arrow and the constant it starts from reach full
// opacity together. If one of the two numbers changes, the other has to follow, or an arrow would
// point out of an empty place.
constexpr Sprite hook = sprite::fractBirthToBirth;
// Used by the three arrows from a stock to its own rate. The births arrow is the deaths arrow
// mirrored in x, at -0.15 instead of 0.15 and at the same height, while the one from tree capacity
// is flipped in y to bend round the bottom of the diagram. They also wait for a zoom of 1.5, which
// leaves the opening picture with the nine arrows whose threshold is 0.
constexpr Sprite arch = sprite::populationToBirths;
// Used by the two arrows of the middle column, which runs from population through demand to
// stress. Each lies between the images it joins: demand is at -0.18 and stress at 0.12, and the
// arrow from one to the other is at -0.03, halfway. Both stand at 0.01 rather than 0, and are
// turned by -5. Moving demand therefore means placing both of them again, as well as the arrow
// that comes in from demand per person.
constexpr Sprite drop = sprite::populationToConsumption;

// Heads and signs are placed to stay clear of the labels that appear when the user zooms in.
constexpr ArrowOptions arrows[] = {
    // clang-format off
    //                                          place       turn scale flip sign, place and scale  zoom
    {birthMultiplierToBirthRate,         sweep, -0.3,  -0.35,  70, 0.8, none, "+", -0.02, -0.12, 1,   0},
    {deathMultiplierToDeathRate,         sweep,  0.3,  -0.35, -80, 0.8, x,    "+",  0.02, -0.12, 1,   0},
    {fractBirthToBirthRate,              hook,  -0.28, -0.7,   20, 0.7, none, "+",  0.05,  0.02, 1,   1.5},
    {fractDeathToDeathRate,              hook,   0.28, -0.7,   50, 0.7, none, "+",  0.04,  0.02, 1,   1.5},
    {stressToBirthMultiplier,            sweep, -0.22,  0,      0, 0.8, none, "—", -0.15, -0.05, 1,   0},
    {stressToDeathMultiplier,            sweep,  0.22,  0,      0, 0.8, x,    "+",  0.15, -0.05, 1,   0},
    {stressToDegradationMultiplier,      sweep,  0.23,  0.17, 160, 0.8, none, "+",  0.08,  0.04, 1,   0},
    {degradationMultiplierToDegradation, sweep,  0.32, 0.455, -95, 0.8, none, "+", -0.05,  0.07, 0.7, 0},
    {capacityToStress,                   sweep, -0.1,   0.35,  50, 1,   none, "—",  0.03, -0.1,  0.7, 0},
    {fractionalDegradationToDegradation, hook,   0.2,   0.5,   60, 0.8, none, "+",  0.02,  0.04, 0.7, 1.5},
    {populationToBirth,                  arch,  -0.15, -0.68,   0, 0.9, x,    "+", -0.02,  0.04, 0.7, 1.5},
    {populationToDeath,                  arch,   0.15, -0.68,   0, 0.9, none, "+",  0.02,  0.02, 0.7, 1.5},
    {capacityToDegradation,              arch,   0.12, 0.785,   0, 0.9, y,    "+",  0.06,  0,    0.7, 1.5},
    {populationToConsumption,            drop,   0.01, -0.35,  -5, 1,   none, "+",  0.03,  0.01, 0.7, 0},
    {consumptionToStress,                drop,   0.01, -0.03,  -5, 1,   none, "+",  0.03,  0.01, 0.7, 0},
    {consumptionPerCapitaToConsumption,  hook,  -0.11, -0.22,  -5, 0.6, none, "+", -0.02,  0.04, 1,   1.5},
    // clang-format on
};

}  // namespace

std::span<const ElementOptions> diagramElements() {
  // Fields that a row leaves out take the defaults in `ElementOptions`: tree capacity, for
  // instance, gets a `refScale` of 1 and white. The named fields must keep the order of their
  // declaration, or the table does not compile. The three multipliers give a `plotImageKey` and no
  // equation, which is what makes `isTableFn` true for them. Stress alone sets
  // `maxCalibrationValue`, so its largest size belongs to a value of 5, whatever peak a run
  // reaches. With a content width of 400, the birth rate's -0.25 and -0.55 put it 100 left of the
  // centre and 220 above it.
  return elements;
}

// Two of the signs are "—". Stress is demand divided by capacity, so it moves against capacity:
// 2000 people who want 10 trees each ask for 20,000, which is a stress of 0.2 at a capacity of
// 100,000 and 0.4 at 50,000. The birth multiplier moves against stress, from 1 at low stress to 0
// at a stress of 2. No arrow starts at a rate; the step from a rate to its stock is left to the
// rates' own flow images.
std::span<const ArrowOptions> diagramArrows() {
  // Unlike the elements, these rows give their values by position, all twelve of them. A field
  // inserted into `ArrowOptions` anywhere but at the end would shift the values after it, and
  // neighbouring numbers could change meaning without an error. The drawing order is also the
  // reverse of the elements': a row added at the end lies behind the other arrows.
  return arrows;
}

}  // namespace quorvane
