// Population Planning?: births matched to deaths, and what that costs.
#include "story/chapters.h"

namespace quorvane {
namespace {

using namespace steps;

/// Thinks the run over, with the graph panel down and the picture at rest.
Page lessonPage(Page page) {
  // Placed ahead of the page's own steps, so a lesson that wants something more can still add it
  // afterwards. Scene10 depends on this: scene8, just before it, raises the panel in its will, and
  // scene10 lists no step of its own to lower it.
  page.will = Steps{hideGraph(), graphHidden()} + page.will;
  // Defaults go first and the page's own did follows. For scene12 the list becomes showDefaults()
  // then showEverything(); for scene10, which gives no did, it is showDefaults() alone.
  page.did = Steps{showDefaults()} + page.did;
  // This has to stay last, since the page is moved from here and later edits to its lists would be
  // lost.
  return graphPage(std::move(page));
}

}  // namespace

// clang-format off
Chapter chapter5() {
  // A whole set of values rather than a single pair, because scene5's targets and scene8's changes
  // both take it as it is. The rate is a fraction per year and matches the mortality rate: 2000
  // people have 2000 x 0.01 = 20 births and 20 deaths a year, so the line in scene8 stays flat.
  // Any other value would tilt the curve and break that page's text. The wrong-answer texts quote
  // 0.01 as well.
  const SliderValues fewerBirths = {{VariableKey::fractionalBirthRate, 0.01}};

  // The lesson texts rest on figures from the earlier chapters. At 10 trees each, 2000 people use
  // 20,000 of 100,000 trees, the fifth mentioned in scene11, and the limit of 10,000 in scene12b
  // is 100,000 / 10. The 50,000 in scene11 refers to chapter 4's runs with demand at 2. Scene5
  // resets the sliders before asking, so that settings from earlier pages do not count as a second
  // change.
  return {.titleWill = clearForTitle(), .pages = {
      modelPage({
          .name = "scene1",
          .texts = {{"What about growth itself? Many countries try to steer it. This is called "
                     "population planning.", 0.4, 0.7}},
          .did = {resetFocus(), showEverything()}}),
      modelPage({
          .name = "scene2",
          .texts = {{"Some have set strict limits of one or two children a family...", 0.2, 0.7},
                    {"...while others nudge parents with rewards and penalties.", 0.8, 0.7}},
          .did = {resetFocus(300)}}),
      modelPage({
          .name = "scene3",
          .texts = {{"Harsh or gentle, they all aim at the same spot: the birth rate.", 0.3, 0.7}},
          .did = {focusOn(ElementKey::birthRate, 1.2)}}),
      modelPage({
          .name = "scene3b",
          .texts = {{"Changing it is hard. Knowing whether we should is harder.", 0.25, 0.75},
                    {"Who decides whether you may have a child? Freedom, ethics, morals and faith "
                     "are all at stake, and deserve real answers.", 0.75, 0.75}},
          .did = {focusOn(ElementKey::birthRate, 1.2)}}),
      modelPage({
          .name = "scene4",
          .texts = {{"Let's set those questions aside, just for a moment...", 0.22, 0.7},
                    {"...and try out a policy where it hurts nobody: on our fractional birth rate.",
                     0.8, 0.7}},
          .did = {focusFitted(ElementKey::fractionalBirthRate, 5)}}),

      questionPage({
          .name = "scene5",
          .kind = SliderQuestion{
              .targets = fewerBirths,
              .valueWrong = {"scene6ValueWrong",
                  {{"Fractional Birth Rate isn't at 0.01 yet. Have another go.", 0.2, 0.7},
                   {"Open the sliders, scroll down, and drag Fractional Birth Rate until it shows "
                    "0.01.", 0.75, 0.7}}},
              .otherWrong = {"scene6OtherWrong",
                  {{"That slider is right, but another one has moved too.", 0.2, 0.7},
                   {"Open the sliders and press RESET. Then scroll down and set Fractional Birth "
                    "Rate to 0.01.", 0.75, 0.7}}},
              .retryDid = {resetFocus(700)}},
          .texts = {{"Open the sliders, scroll down to Fractional Birth Rate, and set it to 0.01 a "
                     "year.", 0.25, 0.7},
                    {"That makes it just equal to the fractional mortality rate.", 0.75, 0.7}},
          .will = {forceReset()}}),
      experimentPage({
          .name = "scene7",
          .texts = {{"Press play!", 0.3}},
          .did = {resetFocus2(500)}}),
      graphPage({
          .name = "scene8",
          .texts = {{"A flat line, and no collapse! Lives still begin and end, but each birth "
                     "matches a death. This is dynamic equilibrium.", 0.35, 0.7}},
          .run = PageRun{.changes = fewerBirths},
          .will = {toggleGraphVisibility(true), showGraph(), resetFocus2(300)}}),
      lessonPage({
          .name = "scene10",
          .texts = {{"There's a catch, though. Planning can hold a population far smaller than it "
                     "needs to be.", 0.45, 0.7}}}),
      lessonPage({
          .name = "scene11",
          .texts = {{"Our efficient islands peaked at more than 50,000 people.", 0.25, 0.8},
                    {"This one never gets past 2000, and uses only a fifth of its trees. That's a "
                     "poor bargain.", 0.7, 0.8}}}),
      lessonPage({
          .name = "scene11b",
          .texts = {{"I'd rather the island held as many people as it can support for ever.",
                     0.45, 0.7}}}),
      lessonPage({
          .name = "scene12",
          .texts = {{"So, to avoid stopping growth too soon...", 0.25, 0.7},
                    {"...births must come into balance just as the population reaches the most "
                     "that the island can sustain.", 0.65, 0.7}},
          .did = {showEverything()}}),
      lessonPage({
          .name = "scene12b",
          .texts = {{"Here, that is 10,000 people. But real islands don't come with a label. The "
                     "limit is very hard to know, and just as hard to stop at.", 0.45, 0.7}},
          .did = {showEverything()}}),
      lessonPage({
          .name = "scene12c",
          .texts = {{"Get both right, though, and planning can prevent a collapse.", 0.25, 0.75},
                    {"Better yet, team it up with inventions that use less and damage less...",
                     0.7, 0.75}},
          .did = {showEverything()}}),
      lessonPage({
          .name = "scene13",
          .texts = {{"...so that technology buys time, and room for many more people...",
                     0.25, 0.77},
                    {"...while planning keeps them back from the edge.", 0.75, 0.77}},
          .did = {showEverything()}}),
  }};
}
// clang-format on

}  // namespace quorvane
