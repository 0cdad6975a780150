// In Tech We Trust!: two kinds of technology, tried alone and then together.
#include "story/chapters.h"

namespace quorvane {

// clang-format off
Chapter chapter4() {
  using namespace steps;
  // Kept as a single key and value, so that the same constant can be listed in a question's
  // targets and in a run's changes; the answer asked for and the run shown afterwards then agree.
  // The default is 10 trees each, from chapter 3's 20,000 trees for 2000 people, so 2 is the 80%
  // cut that scene10 mentions. The texts spell out the 2 themselves, in the question and in its
  // wrong-answer pages, and must be edited along with this value.
  const SliderValues::value_type lessDemand = {VariableKey::resourceConsumptionPerCapita, 2};
  // The 2 here means 2% a year, as scene19 words it, so it must not be written as 0.02. Chapter 5
  // sets its birth rate as a plain fraction, 0.01, so the two sliders do not share a scale. That
  // it equals the 2 in lessDemand is a coincidence of units: one counts trees per person, the
  // other percent per year. Changing one does not call for changing the other, though the 80%
  // quoted in scene19 depends on this one.
  const SliderValues::value_type lessDegradation = {VariableKey::fractionalDegradationRate, 2};
  // Attached to scene13 through scene16, which discuss the first experiment. The texts there
  // follow from the value: at 2 trees each, 100,000 trees support 50,000 people before stress
  // passes 1, against 10,000 at 10 trees each, hence a peak five times as high. Growing five times
  // larger takes log2(5), about 2.3 doublings of 70 years, or some 160 years, which is the delay
  // that scene13 quotes. Scene17 and scene18 carry no run, because by then the sliders have been
  // put back.
  const PageRun efficiency = {.changes = {lessDemand}};
  // Attached to scene22 through scene26. Demand is deliberately absent from the changes, since
  // scene9 promises to alter one thing at a time. With demand still at 10 trees each, the
  // population meets its limit at 100,000 / 10 = 10,000 people just as in the baseline, which is
  // why scene24 can say that the peak has nearly the same height and time. Adding lessDemand here
  // would make that page, and the contrast drawn in scene25, untrue.
  const PageRun protection = {.changes = {lessDegradation}};
  // Attached to scene30 through scene32. It holds the same two settings as the targets in scene27,
  // listed there in the other order, so a third setting added to one must be added to the other
  // too. The peak of over 61,000 in scene30 is measured against chapter 3's baseline of nearly
  // 12,000, and 61,000 / 12,000 is about five.
  const PageRun both = {.changes = {lessDemand, lessDegradation}};

  // Three rounds share one shape: a question asks for slider settings, an experiment page has the
  // reader press play, and graph pages then discuss the result, each carrying the run it talks
  // about. forceReset() stands in the will of every question, so that a round starts from the
  // defaults. Without it, demand set to 2 in the first round could still be there in scene19,
  // whose targets name degradation alone. Scene17 resets as well, because scene18 tells the reader
  // that the sliders are back. The numbers 11, 20 and 28 appear in the names of wrong-answer
  // pages, not in the main sequence.
  return {.titleWill = clearForTitle(), .pages = {
      narrationPage({
          .name = "scene1",
          .texts = {{"Ask around, and you'll often hear the same answer: don't worry, somebody "
                     "will invent something.", 0.3, 0.7},
                    {"I admit it. I hope so too.", 0.75, 0.7}},
          .will = {hideGraph()}}),
      narrationPage({
          .name = "scene2",
          .texts = {{"Technology is the bridge between people and their resources.", 0.18, 0.8},
                    {"Whether it's a rocket or a plough, a gadget or just a better method...",
                     0.85, 0.8}},
          .pictures = {{sprite::rocket, 0.5, 0.35, 2.2, -45},
                       {sprite::techBulb, 0.75, 0.58, 1.8, 20},
                       {sprite::plough, 0.52, 0.67, 1.2, 10},
                       {sprite::solarPanel, 0.35, 0.5, 1.2}},
          .will = {hideGraph()}}),
      narrationPage({
          .name = "scene3",
          .texts = {{"...it's thrilling to think that it could make tomorrow better than today.",
                     0.25, 0.65},
                    {.words = "?", .y = 0.5, .width = 0.65, .size = 0.3, .color = white},
                    {"But what kind of technology could save our islanders? And how, exactly?",
                     0.75, 0.65}},
          .will = {hideEverything()}}),
      modelPage({
          .name = "scene4",
          .texts = {{"As far as our model can tell, there are really only two kinds.", 0.45, 0.7}},
          .will = {showDefaults()},
          .did = {resetFocus(), showEverything()}}),
      modelPage({
          .name = "scene5",
          .texts = {{"The first kind lets each person live just as well on less.", 0.25, 0.7},
                    {"Think of low-flow showers, or LED bulbs.", 0.75, 0.7}},
          .did = {resetFocus(500)}}),
      modelPage({
          .name = "scene6",
          .texts = {{"On the island, that kind of efficiency lowers the demand per person.",
                     0.2, 0.8}},
          .did = {focusOn(ElementKey::consumptionPerCapita, 4)}}),
      modelPage({
          .name = "scene7",
          .texts = {{"The second kind lets us take what we need with less damage.", 0.2, 0.8},
                    {"Think of crop rotation, recycling, or cutting pollution.", 0.85, 0.8}},
          .did = {resetFocus(500)}}),
      modelPage({
          .name = "scene8",
          .texts = {{"On the island, that lowers the fractional degradation rate.", 0.2, 0.8}},
          .did = {focusOn(ElementKey::fractionalDegradationRate, 4)}}),
      modelPage({
          .name = "scene9",
          .texts = {{"Like good scientists, we'll change one thing at a time, and see what each "
                     "does to the population.", 0.35, 0.7}},
          .will = {hideUI(), offerOnly({})},
          .did = {resetFocus(500)},
          .onNext = {stopTransitions()}}),

      questionPage({
          .name = "scene10",
          .kind = SliderQuestion{
              .targets = {lessDemand},
              .valueWrong = {"scene11ValueWrong",
                  {{"Not quite: demand per person isn't at 2. Have another go.", 0.2, 0.7},
                   {"Open the sliders and drag Demand Per Person until it shows 2.", 0.65, 0.7}}},
              .otherWrong = {"scene11OtherWrong",
                  {{"Demand per person is right, but another slider has moved too.", 0.2, 0.7},
                   {"Open the sliders, press RESET, then set Demand Per Person to 2.",
                    0.65, 0.7}}},
              .retryDid = {resetFocus(700)}},
          .texts = {{"Your turn! Open the sliders, at the top right. Set Demand Per Person to 2 "
                     "trees a year, then press the tick.", 0.35, 0.7},
                    {"That's an invention that cuts everyone's needs by 80%.", 0.75, 0.7}},
          .will = {resetFocus(300), forceReset()}}),
      experimentPage({
          .name = "scene12",
          .texts = {{"Well done! Now press play, and see what using 80% less can do.", 0.3, 0.7}},
          .did = {graphShown()}}),
      graphPage({
          .name = "scene13",
          .texts = {{"The population peaks five times as high as the grey baseline, and about 160 "
                     "years later.", 0.25, 0.7},
                    {"Now that's progress!", 0.5}},
          .run = efficiency}),
      graphPage({
          .name = "scene14",
          .texts = {{"Except that it still collapses.\n:(", 0.35, 0.7}},
          .run = efficiency}),
      graphPage({
          .name = "scene15",
          .texts = {{"The curve is bigger, but it's the same shape. Using less has left every loop "
                     "just as it was...", 0.3, 0.75}},
          .run = efficiency}),
      graphPage({
          .name = "scene16",
          .texts = {{"...though it does buy time, and lets the same trees support far more people.",
                     0.35, 0.7}},
          .run = efficiency,
          .will = {resetFocus2(500), toggleGraphVisibility(true), showGraph()}}),
      graphPage({
          .name = "scene17",
          .texts = {{"So efficiency is worth all the effort we can give it...", 0.3, 0.8},
                    {"...but on its own, it is unlikely to stop a collapse.", 0.75, 0.8}},
          .will = {forceReset(), hideGraph(), resetFocus(300)}}),
      graphPage({
          .name = "scene18",
          .texts = {{"I've put the sliders back. Let's try the other kind of technology, the kind "
                     "that protects the land.", 0.3, 0.8}}}),

      questionPage({
          .name = "scene19",
          .kind = SliderQuestion{
              .targets = {lessDegradation},
              .valueWrong = {"scene20ValueWrong",
                  {{"Fractional Degradation Rate isn't at 2 yet. Have another go.", 0.25, 0.7},
                   {"Open the sliders, scroll down, and drag Fractional Degradation Rate until it "
                    "shows 2.", 0.65, 0.7}}},
              .otherWrong = {"scene20OtherWrong",
                  {{"That slider is right, but another one has moved too.", 0.25, 0.7},
                   {"Open the sliders and press RESET. Then scroll down and set Fractional "
                    "Degradation Rate to 2.", 0.65, 0.7}}},
              .retryDid = {resetFocus(700)}},
          .texts = {{"Open the sliders, scroll down to Fractional Degradation Rate, and set it to "
                     "2% a year.", 0.35, 0.7},
                    {"This invention cuts the damage by 80%.", 0.75, 0.7}},
          .will = {forceReset()},
          .did = {resetFocus(300)}}),
      experimentPage({
          .name = "scene21",
          .texts = {{"Got it. Press play, and see how the islanders fare this time.", 0.3, 0.8}},
          .did = {graphShown()}}),
      graphPage({
          .name = "scene22",
          .texts = {{"No crash! The population still falls, but gently: about 8500 people remain "
                     "in year 500.", 0.45, 0.7}},
          .run = protection}),
      graphPage({
          .name = "scene23",
          .texts = {{"A slow decline gives them generations to find a lasting answer.", 0.25, 0.75},
                    {"So technology that protects the land is well worth having, too.",
                     0.55, 0.75}},
          .run = protection}),
      graphPage({
          .name = "scene24",
          .texts = {{"Look at the peak, though. The fall is softer, but it starts at nearly the "
                     "same height and time as the baseline's.", 0.4, 0.7}},
          .run = protection}),
      graphPage({
          .name = "scene25",
          .texts = {{"Efficiency did just the opposite. It made room for many more people and put "
                     "off the fall, but didn't soften it.", 0.4, 0.7}},
          .run = protection}),
      graphPage({
          .name = "scene26",
          .texts = {{"One delays the fall. The other cushions it. So why not use both?", 0.35, 0.7},
                    {"Let's try it...", 0.55}},
          .run = protection}),

      questionPage({
          .name = "scene27",
          .kind = SliderQuestion{
              .targets = {lessDegradation, lessDemand},
              .valueWrong = {"scene28ValueWrong",
                  {{"Not quite: at least one of the two isn't at 2. Have another go.", 0.25, 0.85},
                   {"Open the sliders. Demand Per Person and, further down, Fractional Degradation "
                    "Rate must both show 2.", 0.5, 0.85}}},
              .otherWrong = {"scene28OtherWrong",
                  {{"Both are right, but another slider has moved too.", 0.25, 0.85},
                   {"Open the sliders and press RESET. Set Demand Per Person to 2, then scroll "
                    "down and set Fractional Degradation Rate to 2.", 0.5, 0.85}}}},
          .texts = {{"Set Demand Per Person to 2 trees a year. Then scroll down, and set "
                     "Fractional Degradation Rate to 2% a year as well.", 0.35, 0.7}},
          .will = {forceReset()}}),
      experimentPage({
          .name = "scene29",
          .texts = {{"Perfect. Now press play!", 0.4}},
          .did = {graphShown()}}),
      graphPage({
          .name = "scene30",
          .texts = {{"Over 61,000 people, five times the baseline's peak! And no crash: just a slow "
                     "decline, from year 375.", 0.45, 0.7}},
          .run = both}),
      graphPage({
          .name = "scene31",
          .texts = {{"It's our best run yet. We have bought the islanders centuries...",
                     0.25, 0.75},
                    {"...and still, at the end, the curve is heading down.", 0.55, 0.75}},
          .run = both}),
      graphPage({
          .name = "scene32",
          .texts = {{"Technology has helped enormously, but the problem isn't solved.", 0.35, 0.75},
                    {"What else could we change?", 0.55, 0.6}},
          .run = both,
          .will = {toggleGraphVisibility(true), showGraph(), resetFocus2(300), showEverything()},
          .onNext = {graphOff(), resetFocus()}}),
  }};
}
// clang-format on

}  // namespace quorvane
