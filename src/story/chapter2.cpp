// Building the Model: the diagram, one idea at a time.
#include "story/chapters.h"

namespace quorvane {
namespace {

using namespace steps;
using enum ElementKey;

/// Starts from an empty picture, so that what it shows does not depend on where the reader came
/// from.
Page buildPage(Page page) {
  // The hiding step has to come before the page's own steps; placed after them, it would wipe out
  // whatever they had shown.
  page.will = Steps{hideEverything()} + page.will;
  // The same clean start for the other list. Only scene1 brings onPrevious steps of its own, so
  // for the other pages this list holds just hideEverything at this point.
  page.onPrevious = Steps{hideEverything()} + page.onPrevious;
  // Both lists must be complete before this line, because the page is moved into the call.
  return leaving(homeExit(), std::move(page));
}

// Unlike buildPage, this puts no hideEverything in front of page.will, so a page that needs an
// empty picture there has to ask for it. The two pages that use it want the whole diagram instead:
// scene27 calls showEverything in will, scene28 in did.
Page finishedPage(Page page) {
  page.onPrevious = Steps{hideEverything()} + page.onPrevious;
  return leaving(homeExit(), std::move(page));
}

}  // namespace

// clang-format off
Chapter chapter2() {
  // The diagram as far as it has been built.
  const Steps stocks = {reveal({resourceCapacity, population})};
  // Each list from here on contains the whole of the one before, because buildPage starts every
  // page from nothing and the page must bring back all that was built earlier. A reveal moved to a
  // later list would vanish from the pages in between. Scene2 shows birthRate and deathRate with a
  // reveal of its own on top of stocks, so deathRate is absent from scenes 3 and 4, which use this
  // list, and returns with the next one.
  const Steps upToBirths = stocks +
      reveal({birthRate, fractionalBirthRate, populationToBirth, fractBirthToBirthRate});
  // Serves scenes 5 to 9. The last three of these add nothing to the diagram and differ only in
  // their focus and texts, so a change here shows on all five pages.
  const Steps upToDeaths = upToBirths +
      reveal({deathRate, fractionalDeathRate, populationToDeath, fractDeathToDeathRate});
  // Only scene10 uses this list directly. It shows demand linked to population alone, before the
  // next list adds the need per person as the second factor.
  const Steps upToDemand = upToDeaths + reveal({resourceConsumption, populationToConsumption});
  // Serves scenes 11 and 12. Together with the link from population, these elements complete the
  // two inputs of the equation population*resourceConsumptionPerCapita.
  const Steps upToDemandPerPerson = upToDemand +
      reveal({consumptionPerCapitaToConsumption, consumptionPerCapita});
  // Serves scenes 13 to 18, the longest stretch on one list. Scenes 13 to 16 also share the same
  // focus, so from one to the next only the text changes; scenes 17 and 18 reset the focus before
  // the multipliers come in.
  const Steps upToStress = upToDemandPerPerson +
      reveal({consumptionByCapacity, capacityToStress, consumptionToStress});
  // Serves scenes 19 to 21. Scene19 already shows the multiplier but focuses on
  // consumptionPerCapita, and scene20 then turns to the multiplier itself. Scene21 adds the curve,
  // and its text describes the birth table in popDyn: 1 up to a stress of 1, and 0 at a stress of
  // 2.
  const Steps upToBirthMultiplier = upToStress +
      reveal({birthMultiplier, birthMultiplierToBirthRate, stressToBirthMultiplier});
  // Serves scenes 22 and 23. The text of scene23 follows the death table in popDyn, which ends at
  // 5 for a stress of 2. Its first three outputs are 1, so the climb begins only after a stress of
  // 1.2.
  const Steps upToDeathMultiplier = upToBirthMultiplier +
      reveal({deathMultiplier, deathMultiplierToDeathRate, stressToDeathMultiplier});
  // Serves scenes 24 to 26. It leaves out fractionalDegradationRate and its link, which scene26
  // reveals itself; no later list needs them, since scenes 27 and 28 call showEverything. An
  // element added to the diagram needs a place in one of these lists, or it first appears in
  // scene27.
  const Steps upToDegradation = upToDeathMultiplier +
      reveal({degradationRate, degradationMultiplier, degradationMultiplierToDegradation,
              stressToDegradationMultiplier});

  // The texts repeat the defaults of popDyn as fixed words, so a change there needs one here too:
  // 2000 people in scene1, 20 births and 10 deaths per 1000 in scenes 4 and 6 (0.02 and 0.01),
  // 100,000 trees in scene9, 10 trees each in scene12 and 10% in scene26. Scene16 works its
  // example with the same capacity: 200,000 / 100,000 = 2, the top of the table range. In did, the
  // focus step follows the reveals; scene1 has none there and resets the focus in will and
  // onPrevious.
  return {.titleWill = {hideUI(), hideEverything()}, .pages = {
      buildPage({
          .name = "scene1",
          .texts = {{"Here is our island, and here are its people. There are 2000 of them as our "
                     "story begins.", 0.5, 0.75}},
          .will = {resetFocus(500)},
          .did = stocks,
          .onPrevious = {resetFocus()}}),
      buildPage({
          .name = "scene2",
          .texts = {{"Nobody sails here, and nobody leaves. Births flow in on the left, and deaths "
                     "flow out on the right.", 0.7, 0.75}},
          .did = stocks + reveal({birthRate, deathRate}) + focusOn(population, 1)}),
      buildPage({
          .name = "scene3",
          .texts = {{"How many babies a year? That birth rate depends on how many people there are, "
                     "and what fraction of them give birth.", 0.2, 0.8}},
          .did = upToBirths + focusOn(populationToBirth, 1.5)}),
      buildPage({
          .name = "scene4",
          .texts = {{"On our island, every 1000 people have 20 babies a year.", 0.18, 0.8},
                    {"That's not far from the real world, where it is about 17.", 0.75, 0.8}},
          .did = upToBirths + focusOn(fractionalBirthRate, 5)}),
      buildPage({
          .name = "scene5",
          .texts = {{"Deaths work the same way. The mortality rate is the population times the "
                     "fraction who die each year.", 0.2, 0.8}},
          .did = upToDeaths + focusOn(populationToDeath, 1.5)}),
      buildPage({
          .name = "scene6",
          .texts = {{"Here, 10 in every 1000 people die each year. Around the world today, it is "
                     "about 8.", 0.2, 0.8}},
          .did = upToDeaths + focusOn(fractionalDeathRate, 5)}),
      buildPage({
          .name = "scene7",
          .texts = {{"Food, firewood, roofs and boats: it all comes from the island's trees.",
                     0.65, 0.75}},
          .did = upToDeaths + resetFocus(500)}),
      buildPage({
          .name = "scene8",
          .texts = {{"Let's be generous, and make these trees perfectly renewable.", 0.18, 0.75},
                    {"Cut down 100 today, and 100 new ones stand there tomorrow.", 0.8, 0.75}},
          .textDelay = 500,
          .did = upToDeaths + focusOn(resourceCapacity, 1.2)}),
      buildPage({
          .name = "scene9",
          .texts = {{"Even so, one small island can only grow so many.", 0.18, 0.75},
                    {"We'll call that limit the tree capacity. It starts at 100,000 trees a year.",
                     0.8, 0.75}},
          .did = upToDeaths + focusOn(resourceCapacity, 1.5)}),
      buildPage({
          .name = "scene10",
          .texts = {{"That is what the island can give. What the people want from it each year is "
                     "their demand.", 0.7, 0.75}},
          .did = upToDemand + focusOn(resourceConsumption, 1)}),
      buildPage({
          .name = "scene11",
          .texts = {{"Demand is the number of people, times the trees that each one needs.",
                     0.83, 0.85}},
          .did = upToDemandPerPerson + focusOn(populationToConsumption, 1.7)}),
      buildPage({
          .name = "scene12",
          .texts = {{"Each islander gets through 10 trees a year.", 0.25, 0.85}},
          .did = upToDemandPerPerson + focusOn(consumptionPerCapita, 5)}),
      buildPage({
          .name = "scene13",
          .texts = {{"All that chopping puts a strain on the island. Let's call it stress.",
                     0.15, 0.85}},
          .did = upToStress + focusOn(consumptionByCapacity, 3)}),
      buildPage({
          .name = "scene14",
          .texts = {{"To measure it, divide the year's demand by the tree capacity.", 0.8, 0.85}},
          .did = upToStress + focusOn(consumptionByCapacity, 3)}),
      buildPage({
          .name = "scene15",
          .texts = {{"Well below 1 is low stress: trees to spare.", 0.2, 0.85}},
          .did = upToStress + focusOn(consumptionByCapacity, 3)}),
      buildPage({
          .name = "scene16",
          .texts = {{"Above 1 is high stress: too few to go round.", 0.2, 0.85},
                    {"Ask for 200,000 trees when the island can give 100,000, and stress is 2.",
                     0.8, 0.85}},
          .did = upToStress + focusOn(consumptionByCapacity, 3)}),
      buildPage({
          .name = "scene17",
          .texts = {{"Past 1, then, somebody has to go without.", 0.2, 0.8},
                    {"Cold and hunger change how many are born, and how many die.", 0.8, 0.8}},
          .did = upToStress + resetFocus(500)}),
      buildPage({
          .name = "scene18",
          .texts = {{"Take births first. While stress is low, families grow as usual.", 0.2, 0.85},
                    {"Once it passes 1, times are hard, and fewer children are born.", 0.8, 0.85}},
          .did = upToStress + resetFocus(500)}),
      buildPage({
          .name = "scene19",
          .texts = {{"So I'll give births a dimmer switch: a multiplier between 0 and 1.",
                     0.17, 0.85}},
          .did = upToBirthMultiplier + focusOn(consumptionPerCapita, 1.2)}),
      buildPage({
          .name = "scene20",
          .texts = {{"Stress works the switch. High stress turns this birth multiplier down.",
                     0.17, 0.85}},
          .did = upToBirthMultiplier + focusOn(birthMultiplier, 3)}),
      buildPage({
          .name = "scene21",
          .texts = {{"Up to a stress of 1, it stays at 1. Then it slides all the way down to 0.",
                     0.2, 0.85}},
          .curve = birthMultiplierPlot,
          .did = upToBirthMultiplier + focusFitted(birthMultiplier, 3)}),
      buildPage({
          .name = "scene22",
          .texts = {{"Shortage shortens lives, too. So deaths get a multiplier of their own.",
                     0.85, 0.8}},
          .did = upToDeathMultiplier + focusOn(deathMultiplier, 1)}),
      buildPage({
          .name = "scene23",
          .texts = {{"It is also 1 while stress is below 1. But this one climbs, as high as 5.",
                     0.2, 0.85}},
          .curve = mortalityMultiplierPlot,
          .did = upToDeathMultiplier + focusFitted(deathMultiplier, 3)}),
      buildPage({
          .name = "scene24",
          .texts = {{"One last link, from stress to degradation: overworked land loses tree "
                     "capacity. That is the red flow at the bottom.", 0.35, 0.85}},
          .did = upToDegradation + resetFocus(500)}),
      buildPage({
          .name = "scene25",
          .texts = {{"This multiplier scales the degradation rate. It is 0 until stress reaches 1, "
                     "then climbs to 1.", 0.18, 0.85}},
          .curve = degradationMultiplierPlot,
          .did = upToDegradation + focusFitted(degradationMultiplier, 3)}),
      buildPage({
          .name = "scene26",
          .texts = {{"With the multiplier at 1, the island loses 10% of its capacity a year. That "
                     "is the fractional degradation rate.", 0.3, 0.6, 0.35}},
          .did = upToDegradation +
                 reveal({fractionalDegradationRate, fractionalDegradationToDegradation}) +
                 focusOn(fractionalDegradationRate, 2.5)}),
      finishedPage({
          .name = "scene27",
          .texts = {{"And that's our whole model!", 0.18, 0.8}},
          .will = {showEverything()},
          .did = {resetFocus(500)}}),
      finishedPage({
          .name = "scene28",
          .texts = {{"People demand trees, and demand makes stress. Too much stress means fewer "
                     "births, more deaths, and an island that wears away.", 0.4, 0.75},
                    {"Let's bring it to life.", 0.75}},
          .did = {showEverything(), resetFocus(500)}}),
  }};
}
// clang-format on

}  // namespace quorvane
