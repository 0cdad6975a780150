// Simulating Collapse: the baseline run, and a walk round the loops that explain it.
#include "story/chapters.h"

namespace quorvane {
namespace {

using namespace steps;
using enum ElementKey;

/// Reads the curves on the raised graph panel.
Page curvePage(Page page) {
  // The graph steps come first in the list, ahead of what modelLeave() supplies, because a curve
  // page is read with the panel up and leaving it has to deal with the panel as well as the model.
  // Labels are left as the page set them, which is why scene4 and scene26 switch them off
  // themselves. The page is taken by value and moved on, so nothing may read it after this call.
  return leaving(Steps{graphOff()} + modelLeave(), std::move(page));
}

/// On the walk round the loops, which now and then raises the graph panel. The labels would sit
/// behind the words at close range.
Page panelPage(Page page) {
  // This overwrites whatever the page asked for, so giving .labels = true to a panelPage() or
  // walkPage() entry has no effect. A page that needs its labels has to use another builder.
  page.labels = false;
  // Adding hideGraph() here covers pages that raise the panel themselves, such as scene25, without
  // each one having to repeat it. It does not touch onNext or onPrevious. Those belong to the page
  // or to walkPage(), so a page built directly with panelPage() must state its own steps for them.
  return leaving(modelLeave() + hideGraph(), std::move(page));
}

/// The same, lowering the panel whichever way it is turned.
Page walkPage(Page page) {
  // The hide step goes in front, and any steps the page brought are kept after it. Scene15 shows
  // why it is needed: its will raises the panel, while scene16 lists nothing but a focus step, so
  // the panel has to come down on the way out. Scene14 and scene25 use panelPage() directly and
  // skip this, because the page after each of them raises the panel again in its will.
  page.onNext = Steps{hideGraph()} + page.onNext;
  // Turning back needs the same care. Scene10 raises the panel in its did, and the lists scene9
  // gives contain no step to lower it, so without this line nothing written on either page would
  // take the panel down between them.
  page.onPrevious = Steps{hideGraph()} + page.onPrevious;
  // Both lists must be extended before this point, since the page is moved from here. Going
  // through panelPage() rather than leaving() also turns the labels off, so the two kinds of walk
  // page cannot drift apart on that.
  return panelPage(std::move(page));
}

}  // namespace

// clang-format off
Chapter chapter3() {
  // The hit-area factor of the back icon on the later pages.
  constexpr double wide = 2;
  // Most pages read the baseline on its population curve; the last two sum up the whole run.
  const PageRun baseline = {.plot = PlotKey::populationPlotGroup};

  // The figures in the texts are plain literals and depend on each other, so a change to the
  // model's starting values means rewriting them by hand. 2000 people using 20,000 trees a year is
  // 10 trees each; 20,000 / 100,000 gives the stress of 0.2. Stress reaches 1 at 100,000 / 10 =
  // 10,000 people. Doubling every 70 years, 2000 grows by 2^(163/70), about 5 times, and so
  // arrives there in year 163, as scene13 says. Fields in each entry must follow the order in
  // which Page declares them, as designated initializers require.
  return {.titleWill = clearForTitle(), .pages = {
      {.name = "scene1",
       .kind = Run{},
       .texts = {{"Press play, and watch 500 years go by.", 0.2, 0.9}},
       .will = {hideBaseline()},
       .did = {showEverything(), toggleGraphVisibility(true), raiseGraphIfDown(), showUI(),
               offerOnly({ControlBar::Control::play})},
       .onPrevious = {graphOff(), stopTransitions()},
       .onBack = runLeave()},
      curvePage({
          .name = "scene2",
          .texts = {{"Oh dear. The population climbs for 194 years, to nearly 12,000. Then it "
                     "plunges, until nobody is left.", 0.4, 0.75}},
          .run = baseline,
          .did = {showEverything()}}),
      curvePage({
          .name = "scene3",
          .texts = {{"And the trees? Their capacity holds steady for over 160 years. A century "
                     "later, it is almost gone.", 0.4, 0.75}},
          .run = PageRun{.plot = PlotKey::resourceCapacityPlotGroup},
          .did = {showEverything()}}),
      curvePage({
          .name = "scene4",
          .texts = {{"We'll call this the baseline run: growth, then collapse.", 0.18, 0.7},
                    {"But why? There was no storm, no war, no plague. What went wrong?",
                     0.55, 0.7}},
          // The picture keeps the year that it comes with: the end of the run, or the rewind of the
          // next page.
          .run = PageRun{.plot = PlotKey::populationPlotGroup, .onPicture = false},
          .labels = false,
          .did = {showEverything()}}),
      modelPage({
          .name = "scene5",
          .texts = {{"Let's rewind to year 0, when there were just 2000 people.", 0.18, 0.85}},
          .labels = false,
          .will = {hideUI(), showDefaults(), hideGraph(), graphHidden()},
          .did = {focusOn(populationToConsumption, 1)},
          .onPrevious = {toggleGraphVisibility(true), showGraph(), resetFocus2(500)}}),
      modelPage({
          .name = "scene6",
          .texts = {{"They need 20,000 trees a year, and the island can give 100,000.", 0.18, 0.85},
                    {"So stress is only 0.2.", 0.8}},
          .labels = false,
          .did = {focusOn(consumptionToStress, 1.4)}}),
      modelPage({
          .name = "scene7",
          .texts = {{"The birth and mortality multipliers rest at 1. Life goes on as normal.",
                     0.2, 0.85}},
          .labels = false,
          .did = {focusOn(populationToConsumption, 1.2)}}),
      modelPage({
          .name = "scene8",
          .texts = {{"Normal is two births for every death, so the population grows.", 0.58, 0.7}},
          .labels = false,
          .did = {focusOn(populationToConsumption, 1.2)}}),
      modelPage({
          .name = "scene9",
          .texts = {{"More people have more babies, who make more people, who have more babies...",
                     0.18, 0.85}},
          .labels = false,
          .did = {focusOn(populationToBirth, 2)}}),
      walkPage({
          .name = "scene10",
          .texts = {{"A circle that feeds itself is a reinforcing loop. Here, the population "
                     "doubles every 70 years. See the curve bend upwards?", 0.45, 0.75}},
          .run = baseline,
          .will = {showDefaults()},
          .did = {resetFocus2(500), showGraph()}}),
      walkPage({
          .name = "scene11",
          .texts = {{"But every person needs trees, so demand doubles too.", 0.2, 0.75}},
          .will = {hideGraph(), graphHidden()},
          .did = {focusOn(resourceConsumption, 2)}}),
      walkPage({
          .name = "scene12",
          .texts = {{"And as demand rises, so does stress.", 0.8}},
          .will = {hideGraph(), graphHidden()},
          .did = {focusOn(consumptionByCapacity, 2.5)}}),
      walkPage({
          .name = "scene13",
          .texts = {{"In year 163, stress passes 1. The multipliers begin to stir.", 0.5, 0.65}},
          .did = {focusOn(consumptionByCapacity, 1)}}),
      panelPage({
          .name = "scene14",
          .texts = {{"First, fewer babies are born.", 0.18, 0.5},
                    {"Then more people start to die.", 0.85, 0.5}},
          .did = {focusOn(populationToConsumption, 1)},
          .onPrevious = {hideGraph()}}),
      walkPage({
          .name = "scene15",
          .texts = {{"Growth makes stress, and stress slows growth. That is a balancing loop. It "
                     "is why the curve flattens at the top.", 0.3, 0.75}},
          .run = baseline,
          .will = {showDefaults(), showGraph(), resetFocus2(500)}}),
      walkPage({
          .name = "scene16",
          .texts = {{"If only that were all.", 0.18},
                    {"But stress also eats away at the tree capacity itself.", 0.88, 0.85}},
          .did = {focusOn(fractionalDegradationRate, 1)}}),
      walkPage({
          .name = "scene17",
          .texts = {{"Once stress is past 1, the degradation multiplier lifts off zero.",
                     0.8, 0.75}},
          .did = {focusOn(degradationMultiplier, 1.5)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene18",
          .texts = {{"The soil thins. Each year the island can grow a little less.", 0.85, 0.75}},
          .did = {focusOn(degradationRate, 1.5)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene19",
          .texts = {{"Just as many people, but fewer trees to share. Stress goes up.", 0.75, 0.75}},
          .did = {focusOn(consumptionByCapacity, 1.5)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene20",
          .texts = {{"Higher stress pushes the multiplier higher still...", 0.75, 0.75}},
          .did = {focusOn(degradationMultiplier, 1.5)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene21",
          .texts = {{"...so the land wears out even faster than before.", 0.75, 0.75}},
          .did = {focusOn(degradationRate, 1.5)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene22",
          .texts = {{"Another reinforcing loop! With every lap, stress climbs higher.", 0.88, 0.7}},
          .did = {focusOn(fractionalDegradationRate, 1)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene23",
          .texts = {{"Births dwindle to nothing.", 0.17},
                    {"People die at up to five times the usual rate.", 0.85, 0.7}},
          .did = {focusOn(populationToConsumption, 1)},
          .backHitFactor = wide}),
      walkPage({
          .name = "scene24",
          .texts = {{"Along the way comes a year when, for the first time, more people die than "
                     "are born.", 0.5, 0.7}},
          .did = {resetFocus(500)},
          .backHitFactor = wide}),
      panelPage({
          .name = "scene25",
          .texts = {{"That is the peak. From then on the population falls, but the trees go "
                     "faster, and stress never lets up.", 0.3, 0.75}},
          .run = PageRun{},
          .will = {showDefaults(), showGraph(), resetFocus2(500)},
          .onPrevious = {hideGraph()},
          .backHitFactor = wide}),
      curvePage({
          .name = "scene26",
          .texts = {{"Nothing struck from outside. Growth itself brought on the collapse.",
                     0.2, 0.7},
                    {"Could the islanders have done anything about it?", 0.55, 0.7}},
          .run = PageRun{},
          .labels = false,
          .will = {showDefaults(), showGraph(), resetFocus2(500)},
          .did = {showEverything(), toggleGraphVisibility(true)},
          .onNext = {toggleGraphVisibility(false), hideGraph()},
          .backHitFactor = wide}),
  }};
}
// clang-format on

}  // namespace quorvane
