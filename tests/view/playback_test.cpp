/*
 * Drives the model screen through a simulated device and checks what a run leaves in the icon row,
 * the time label, the summary, the graph and the saved record. Tests act by icon name or by point,
 * let time pass, then compare what is shown with numbers written here or with a run computed
 * afresh by `runWith`. Order matters throughout: the sliders can be opened only while no run is
 * under way, so loops close the summary and reset before the next round. Several tests put two
 * actions very close together, or act just before year 500, to catch effects that land on the
 * wrong screen.
 */
#include <nlohmann/json.hpp>

#include "common/model_files.h"
#include "engine/slider.h"
#include "support/model_readings.h"
#include "support/model_screen_test.h"

namespace quorvane {
namespace {

using enum VariableKey;
using Playing = ModelScreenTest;

// Compared as whole strings, so the order of the icons counts as well as their presence. Both
// describe the build with a camera and the graph lowered; with the graph up, `showGraph` gives way
// to `showHide`.
constexpr const char* readyIcons = "back play sliders showGraph camera";
constexpr const char* pausedIcons = "back play reset showGraph camera";

class PlayingOnBothBuilds : public ModelScreenTest, public testing::WithParamInterface<bool> {
 protected:
  // True stands for the Chromebook, which has no camera icon and advances four years a frame where
  // the other build advances two.
  PlayingOnBothBuilds() : ModelScreenTest({.device = GetParam() ? chromebookDevice : iosDevice}) {}
};

INSTANTIATE_TEST_SUITE_P(IsChromeBuild, PlayingOnBothBuilds, testing::Bool());

TEST_P(PlayingOnBothBuilds, AChangedRunIsPlayedPausedResumedSummarisedAndReset) {
  const bool chrome = GetParam();
  const std::string camera = chrome ? "" : " camera";
  driver.answer({{resourceConsumptionPerCapita, 2}});
  driver.choose("showGraphIcon");
  playUntil("100 yrs");
  EXPECT_EQ(icons(), "back pause showHide" + camera);

  driver.choose("pauseIcon");
  // One more frame passes before the pause takes hold, so the label stands one step past 100: 104
  // or 102.
  EXPECT_TRUE(driver.sees(chrome ? "104 yrs" : "102 yrs"));
  EXPECT_EQ(icons(), "back play reset showHide" + camera);
  // The baseline stays off the graph until a first run has reached its end; the paused run does
  // not count.
  EXPECT_EQ(dotsShown(driver).baseline, 0);

  driver.playToSummary();
  EXPECT_EQ(icons(), "showHide" + camera);
  EXPECT_TRUE(driver.sees("COLLAPSE!"));
  EXPECT_TRUE(
      driver.sees("The population started with 2000 people, grew to 59,484 people at year 357 and "
                  "then collapsed."));
  // The axis leaves a fifth of headroom: 1.2 times the peak of 59,484 is about 71,381, shown as 71
  // k.
  EXPECT_TRUE(driver.sees("71 k"));
  // One dot a frame plus the one at year 0: 500 / 4 + 1 = 126, or 500 / 2 + 1 = 251. The baseline
  // has a dot at every second step, so 500 / 8 rounds down to 62 and gives 63, and 500 / 4 + 1
  // gives 126.
  EXPECT_EQ(dotsShown(driver).run, chrome ? 126 : 251);
  EXPECT_EQ(dotsShown(driver).baseline, chrome ? 63 : 126);
  EXPECT_TRUE(driver.savedRecord().firstSimDone);
  const RunData run = runWith({{resourceConsumptionPerCapita, 2}});
  expectGraph(driver, population, *run);

  driver.choose("tickIcon");
  EXPECT_EQ(icons(), "back reset showHide" + camera);
  EXPECT_TRUE(driver.sees("500 yrs"));
  driver.choose("Tree Capacity");
  // The same headroom over the starting capacity: 1.2 times 100,000 is 120,000.
  EXPECT_TRUE(driver.sees("0.12 M"));
  expectGraph(driver, resourceCapacity, *run);

  driver.choose("resetIcon");
  EXPECT_EQ(dotsShown(driver).run, 0);
  driver.choose("showHideIcon");
  EXPECT_EQ(icons(), "back play sliders showGraph" + camera);
  EXPECT_TRUE(driver.sees("0 yr"));
}

// Each case changes one slider from its default. A death rate of 0.02, for instance, equals the
// default birth rate, which gives the equilibrium. The last case changes nothing and so is the
// baseline itself.
TEST_F(Playing, TheSummaryNamesEachBehaviour) {
  const std::pair<SliderValues, const char*> cases[] = {
      {{{fractionalDegradationRate, 2}}, "DECLINE!"},
      {{{fractionalDegradationRate, 0}}, "STABILIZED"},
      {{{fractionalDeathRate, 0.02}}, "EQUILIBRIUM"},
      {{{resourceCapacity, 10000}}, "NOT GOOD"},
      {{{resourceConsumptionPerCapita, 0}}, "DUNNO"},
      {{}, "Baseline Run"}};
  for (const auto& [values, heading] : cases) {
    driver.choose("slidersIcon");
    // Slider values outlive a reset of the run, so without this the previous case's change would
    // carry over into the next.
    driver.choose("RESET");
    for (const auto& [key, value] : values) driver.setSlider(key, value);
    driver.choose("tickIcon");
    driver.playToSummary();
    EXPECT_TRUE(driver.sees(heading)) << heading;
    // A comparison with the baseline is expected just when something was changed; the baseline run
    // is not compared with itself.
    EXPECT_EQ(driver.sees("In the baseline run, *"), !values.empty()) << heading;
    // The first tick closes the summary, and the reset then brings back the sliders icon that the
    // next round starts with.
    driver.choose("tickIcon");
    driver.choose("resetIcon");
  }
}

TEST_F(Playing, LeavingAsTheRunEndsOpensNoSummaryElsewhere) {
  // At two years a frame, a single step is left, so the run would end while the screen is being
  // left.
  playUntil("498 yrs");
  driver.choose("backIcon");
  EXPECT_EQ(driver.overlay(), "");
  driver.openModel();
  // Leaving paused the run short of its end, so it can still be played on to its summary.
  EXPECT_EQ(icons(), pausedIcons);
  driver.playToSummary();
  EXPECT_EQ(icons(), "showGraph camera");
}

TEST_F(Playing, BackHeldAsTheRunEndsDoesNotActUnderTheSummary) {
  playUntil("490 yrs");
  const Point back = driver.placeOf("backIcon");
  // The finger goes down while the run plays and comes up after the summary has opened. Were the
  // release to count as a tap, the screen would be left and the last check would not find the
  // model's icons.
  driver.press(back);
  driver.settle();
  driver.release(back);
  driver.choose("tickIcon");
  EXPECT_EQ(icons(), "back reset showGraph camera");
}

TEST_F(Playing, PauseAndPlayWithinAFrameKeepOneChainOfFrames) {
  // Four quick taps on the icon: the first plays or pauses, the two after it are the careless end
  // of a triple tap, and the fourth, meant afresh, turns it back, all within one frame.
  const Point icon = driver.placeOf("playIcon");
  const auto turnTwice = [&] {
    for (int tap = 0; tap < 4; ++tap) driver.tap(icon);
  };
  // From rest, play is turned on and off again, so no frame may follow and the time stays at 0.
  turnTwice();
  driver.settle();
  EXPECT_TRUE(driver.sees("0 yr"));

  playUntil("100 yrs");
  turnTwice();
  // Ten steps of two years lead from 100 to 120. A second chain of frames left over from the quick
  // pause and play would advance the time twice a frame and overshoot.
  driver.wait(10 * Driver::frameTime - 1);
  EXPECT_TRUE(driver.sees("120 yrs"));
}

TEST_F(Playing, ADoubleClickOnPlayOnlyPlays) {
  // Measured once, as the pause icon takes the same place and the reset at the end of each round
  // brings play back there.
  const Box play = driver.get("playIcon").boundsOnScreen();
  // On the icon, and on its hit area beside it.
  for (const Point point : {play.center(), Point{play.right() + 2, play.center().y}}) {
    driver.tap(point);
    driver.wait(100);
    driver.tap(point);
    driver.wait(1000);
    EXPECT_EQ(icons(), "back pause showGraph camera");
    EXPECT_TRUE(driver.app().modelView().simController.isSimRunning());
    // After a full second the tap counts as a new one and pauses, unlike the one that came 100 ms
    // after the first.
    driver.tap(point);
    EXPECT_EQ(icons(), pausedIcons);
    driver.choose("resetIcon");
  }
}

TEST_F(Playing, PlayAndBackTogetherLeaveNoHiddenRun) {
  driver.tap("playIcon");
  driver.tap("backIcon");
  // Gives a run that was started but not stopped time to go on unseen; reaching its end would set
  // `firstSimDone`.
  driver.wait(10000);
  EXPECT_FALSE(driver.savedRecord().firstSimDone);
  driver.openModel();
  EXPECT_EQ(icons(), readyIcons);
}

TEST_F(Playing, AScreenshotHoldsThePictureWithoutTheControlsAndOverwritesNothing) {
  // Runs at the moment of each photo, when the icons must be gone but the picture still there. It
  // has to be set before the first tap on the camera.
  driver.host().beforePhoto = [this] {
    EXPECT_EQ(icons(), "");
    EXPECT_TRUE(driver.sees("stickppl"));
  };
  driver.choose("cameraIcon");
  driver.choose("cameraIcon");
  EXPECT_EQ(icons(), readyIcons);
  // The second photo must get a number of its own instead of replacing the first, and both have
  // the size of the screen.
  for (const char* name : {"Quorvane-1.png", "Quorvane-2.png"}) {
    EXPECT_EQ(ImageStore(driver.host().photos()).sizeOf(name), driver.size());
  }
}

TEST_F(Playing, AScreenshotAsTheRunEndsBringsBackOnlyWhatTheSummaryShows) {
  // Two frames remain, so the run ends around the photo. Restoring the icons hidden for it must
  // not bring back `back` and `pause`, which the summary does without.
  playUntil("496 yrs");
  driver.choose("cameraIcon");
  EXPECT_EQ(icons(), "showGraph camera");
}

TEST_F(Playing, LeavingWhileTheGraphRisesOrHasJustRisenLowersIt) {
  // The first wait ends while the graph is still rising, the second just after it has risen.
  for (const double wait : {200, 520}) {
    driver.tap("showGraphIcon");
    driver.wait(wait);
    driver.choose("backIcon");
    driver.openModel();
    EXPECT_EQ(icons(), readyIcons);
    EXPECT_FALSE(driver.sees("Years"));
  }
  driver.choose("showGraphIcon");
  EXPECT_TRUE(driver.sees("Years"));
}

TEST(Graph, FitsTheBaselineAloneOnceTheRunIsGone) {
  // With `firstSimDone` already saved, the baseline is on the graph from the start, without a full
  // run being played first.
  Driver driver({.record = R"({"quoteShown": true, "termsAgreed": true, "helpShown": true,
                               "firstSimDone": true})"});
  // Passing `nullptr` says that no run is expected, so both plots must be scaled to the baseline.
  // It needs the graph up and ends on the population's tab.
  const auto expectBaselineAlone = [&driver](const char* where) {
    for (const auto& [tab, key] :
         {std::pair{"Tree Capacity", resourceCapacity}, {"Population", population}}) {
      SCOPED_TRACE(std::string(where) + ", " + tab);
      driver.choose(tab);
      expectGraph(driver, key, nullptr);
    }
  };
  const auto playAwhile = [&driver] {
    driver.tap("playIcon");
    driver.wait(1000);
    driver.choose("pauseIcon");
  };
  // A run far above the baseline in both plots.
  driver.openModel();
  driver.answer(
      {{resourceCapacity, 200000}, {resourceConsumptionPerCapita, 0}, {fractionalBirthRate, 0.05}});
  driver.choose("showGraphIcon");
  playAwhile();
  driver.choose("resetIcon");
  expectBaselineAlone("reset");

  // The story resets a run that was left paused.
  playAwhile();
  driver.openChapter(3);
  driver.settle();
  // The top of the axis must come from the baseline's own peak, not from the paused run, which
  // would give a larger number.
  EXPECT_TRUE(driver.sees(axisNumberText(1.2 * rangeOf(*runWith({}), population).second)))
      << "the first run page";
  driver.openModel();
  // Leaving the model screen lowered the graph, so it has to be raised again before its tabs can
  // be chosen.
  driver.choose("showGraphIcon");
  expectBaselineAlone("back on the model screen");
}

/// What the open slider panel says, read row by row while scrolling through it.
SliderValues readSliders(Driver& driver) {
  const std::map<std::string, VariableKey> names = {
      {"Population", population},
      {"Resource Capacity", resourceCapacity},
      {"Demand Per Person", resourceConsumptionPerCapita},
      {"Fractional Degradation Rate", fractionalDegradationRate},
      {"Fractional Birth Rate", fractionalBirthRate},
      {"Fractional Death Rate", fractionalDeathRate}};
  // Commas are dropped first because `stod` would stop at them; it also stops at the space before
  // a unit. So "150 k" gives 150 times 1000, and "0.035" stays as it is.
  const auto numberIn = [](std::string text) {
    std::erase(text, ',');
    return std::stod(text) * (text.ends_with(" k") ? 1000 : 1);
  };
  SliderValues values;
  // Scrolls to one end and then the other, as the sliders may not all be in view at once. One seen
  // both times is simply written again under the same key.
  for (const double scroll : {-5000, 5000}) {
    driver.engine().wheel(driver.at(0.5, 0.5), scroll);
    for (const Slider* slider : driver.shown<Slider>()) {
      const auto texts = textsIn(*slider->parent());  // The name, the value and the two ends.
      const double value = values[names.at(texts.at(0))] = numberIn(texts.at(1));
      // The handle's position is a percentage of the upper end: 3,500 on a scale up to 10,000
      // would stand at 35, give or take 1.
      EXPECT_NEAR(slider->handlePosition(), 100 * value / numberIn(texts.at(3)), 1) << texts[0];
    }
  }
  return values;
}

TEST_F(Playing, TheModelGetsWhatTheSlidersShowAlsoAfterReset) {
  // Needs the slider panel open and leaves it open, so that RESET can be chosen straight after.
  // The values are checked in three places: on the panel, in the saved run, and on the panel again
  // once the run is reset.
  const auto expectShownAndRun = [this](const SliderValues& values) {
    EXPECT_EQ(readSliders(driver), values);
    driver.choose("tickIcon");
    driver.playToSummary();
    EXPECT_TRUE(Data(driver.host()).loadJSONData(runFileName) == runToJson(*runWith(values)));
    for (const char* icon : {"tickIcon", "resetIcon", "slidersIcon"}) driver.choose(icon);
    EXPECT_EQ(readSliders(driver), values);
  };
  const SliderValues changed = {{population, 3500},
                                {resourceCapacity, 150000},
                                {resourceConsumptionPerCapita, 7},
                                {fractionalDegradationRate, 4},
                                {fractionalBirthRate, 0.035},
                                {fractionalDeathRate, 0.015}};
  driver.choose("slidersIcon");
  for (const auto& [key, value] : changed) driver.setSlider(key, value);
  expectShownAndRun(changed);

  driver.choose("RESET");
  expectShownAndRun({{population, 2000},
                     {resourceCapacity, 100000},
                     {resourceConsumptionPerCapita, 10},
                     {fractionalDegradationRate, 10},
                     {fractionalBirthRate, 0.02},
                     {fractionalDeathRate, 0.01}});
}

TEST_F(Playing, TheSliderPanelDoesNothingOnceConfirmed) {
  driver.choose("slidersIcon");
  driver.setSlider(population, 5000);
  driver.tap("tickIcon");
  driver.wait(50);
  // Comes 50 ms after the tick. Neither this nor the tap on play may act: the icons stay as before
  // a run, and the later run starts with 5,000 people, not the default 2,000.
  driver.tap("RESET");
  driver.choose("playIcon");
  EXPECT_EQ(icons(), readyIcons);

  driver.playToSummary();
  EXPECT_TRUE(driver.sees("The population started with 5000 people*"));
}

TEST_F(Playing, AFingerOnPlayIsLetGoWhenAnotherOpensTheSliders) {
  const Point play = driver.placeOf("playIcon");
  // The second argument tells the fingers apart. This one is still down when another opens the
  // sliders, and lifting it afterwards must not start the run.
  driver.press(play, 1);
  driver.choose("slidersIcon");
  driver.release(play, 1);
  driver.settle();
  EXPECT_TRUE(driver.sees("0 yr"));
}

TEST(Baseline, ShowsAfterARunThoughAnotherCopyOfTheAppPlayedTheFirst) {
  Driver first;
  // Uses the first driver's host, so the first must be declared earlier and thus destroyed later.
  // This copy opens the model before the other has finished a run, and its own record does not
  // have `firstSimDone`.
  Driver second(
      {.record = R"({"quoteShown": true, "termsAgreed": true})", .sharing = &first.host()});
  second.openModel();
  first.openModel();
  first.playToSummary();
  second.pageThrough(Direction::next);
  for (const char* name : {"Got it!", "showGraphIcon"}) second.choose(name);
  second.playToSummary();
  EXPECT_EQ(dotsShown(second).baseline, 126);
}

TEST(SliderPanel, NothingSlipsInFrontOfItAsItOpens) {
  Driver driver({.device = chromebookDevice});
  driver.openModel();
  // Plain taps let no time pass, so the element, the sliders and then the graph are asked for in
  // quick succession. Neither the explanation nor the graph may end up in front of the panel.
  driver.tap(driver.placeOf(ElementKey::population));
  driver.tap("slidersIcon");
  driver.choose("showGraphIcon");
  EXPECT_FALSE(driver.sees("Years"));
  EXPECT_FALSE(driver.sees("Everyone alive*"));
}

TEST(SliderPanel, TheLastSliderScrollsClearOfTheConfirmButtonOnAWideScreen) {
  Driver driver({.size = {1280, 800}, .device = chromebookDevice});
  driver.openModel();
  driver.choose("slidersIcon");
  driver.engine().wheel(driver.at(0.5, 0.5), 5000);
  // Scrolled to the end, the last slider's label must lie above the tick's upper edge; y grows
  // downwards.
  EXPECT_LT(driver.placeOf("1/year").y, driver.get("tickIcon").boundsOnScreen().top);
}

TEST(SliderPanel, ResetIsDarkWhereItLiesOnThePanel) {
  // The text is white on the phone and black on the laptop, so each size needs a fresh driver.
  for (const auto& [size, color] : {std::pair{phone, white}, {laptop, black}}) {
    Driver driver({.size = size});
    driver.openModel();
    driver.choose("slidersIcon");
    EXPECT_EQ(driver.get("RESET").fill(), color);
  }
}

}  // namespace
}  // namespace quorvane
