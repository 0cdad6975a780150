/*
 * Drives the model screen as a user would, by touch or by mouse, and checks what its picture shows
 * and how it zooms, pans and shares the screen with the graph and the explanation panel. The
 * fixtures start the app on a chosen window and device and read the picture's state from the group
 * that carries it, whose position is the pan and whose scale is the zoom. Most tests note the
 * resting position or scale as home, act, let the app settle and compare with home. Timing matters
 * throughout: a bare tap leaves animations running, so that the next act falls in the midst of
 * them, while settling ends them. Where cases share one driver, each has to bring the picture back
 * home or reopen the screen before the next.
 */
#include <set>

#include "support/model_readings.h"
#include "support/model_screen_test.h"
#include "support/screen_record.h"
#include "view/value_texts.h"

namespace quorvane {
namespace {

using enum ElementKey;

// Pins the three ways a number is written: on a label, on an axis and beside a slider. The same
// size of number reads differently by place: a label spells out 123,456, while an axis writes
// 120000 as 0.12 M.
TEST(ValueTexts, SuitTheirPlaces) {
  const std::pair<double, const char*> labels[] = {
      {0.004, "0"},       {0.126, "0.13"},   {19.96, "20"},  {123456.4, "123,456"},
      {2500000, "2.5 M"}, {3.6e14, "360 T"}, {-0.5, "-0.5"}, {INFINITY, "∞"}};
  for (const auto& [value, text] : labels) EXPECT_EQ(valueLabelText(value), text);

  const std::pair<double, const char*> axes[] = {{4800, "5 k"}, {120000, "0.12 M"}, {2e8, "0.2 B"}};
  for (const auto& [value, text] : axes) EXPECT_EQ(axisNumberText(value), text);

  // A slider stores what its text says and not the raw position: 102400 reads "102 k" and is kept
  // as 102000, and 1.4 reads "1" and is kept as 1. Text and value have to be rounded alike, or a
  // run would use a number that the user never saw.
  const std::tuple<double, const char*, double> sliders[] = {
      {0.6, "0.6", 0.6}, {1.4, "1", 1}, {98000, "98,000", 98000}, {102400, "102 k", 102000}};
  for (const auto& [value, text, stored] : sliders) {
    EXPECT_EQ(sliderReading(value).text, text);
    EXPECT_EQ(sliderReading(value).value, stored);
  }
}

// Adds to the model screen's fixture the readings and gestures that the tests below share. Sizes
// are given free of the app's overall scale, whereas points and boxes are in screen coordinates.
class Picture : public ModelScreenTest {
 protected:
  using ModelScreenTest::ModelScreenTest;

  // Looks only among the elements now shown, and throws rather than return nothing, so a misspelt
  // or hidden frame fails the test at once. The reference is to the app's own element and shows
  // its later states too.
  const PictureElement& elementWith(std::string_view frame) {
    for (const PictureElement* element : driver.shown<PictureElement>()) {
      if (element->image().frame().name == frame) return *element;
    }
    throw std::runtime_error("no element shows " + std::string(frame));
  }
  /// Of an image, in multiples of its size at rest.
  double sizeOf(const char* frame) {
    // The image's own scale contains the app's scale factor for the window, so dividing by that
    // factor leaves a number that is the same on every screen, such as 0.4 for the least size.
    return elementWith(frame).image().xScale() / driver.app().context().scale.scaleFactor();
  }
  const PicturePart& part(ElementKey key) {
    return driver.app().modelView().visualManager.part(key);
  }
  // The picture's pan. It changes with a zoom as well, since a zoom about any point other than the
  // group's origin has to move the group.
  Point position() { return driver.app().modelView().visualManager.visualsGroup().position(); }
  /// Where the pictures of the shown elements lie, on the screen or off it.
  std::vector<Box> shownElementBoxes() {
    std::vector<Box> boxes;
    for (const ElementOptions& element : diagramElements()) {
      const auto& image = dynamic_cast<const PictureElement&>(part(element.visualKey)).image();
      if (image.isShown()) boxes.push_back(image.boundsOnScreen());
    }
    return boxes;
  }
  // The member hides the free function of the same name within the class, so the call has to be
  // qualified to find it. Empty when no point of the element can be clicked, for example because
  // icons cover it.
  std::optional<Point> clickablePointOf(ElementKey key) {
    return quorvane::clickablePointOf(driver, key);
  }
  /// Two clicks, the second `interval` later and `slip` away, and lets the step zoom end.
  void doubleClick(Point point, double interval = 100, Point slip = {}) {
    driver.tap(point);
    driver.wait(interval);
    driver.tap(point + slip);
    driver.settle();
  }
  void tapElement(ElementKey key) {
    driver.tap(driver.placeOf(key));
    driver.settle();
  }
};

/// With the proportions at which the home scale is 0.875.
class PictureByMouse : public Picture {
 protected:
  // The tests on this fixture count on the 500 by 800 window: a drag over a tenth of its width is
  // 50 px, and home is exactly 0.875.
  PictureByMouse() : Picture({.size = {500, 800}, .device = chromebookDevice}) {}
};

// The size is 0.4 plus 0.9 times the value's share of the run's range, times the element's own
// scale, here 0.9. In year 194 the population is at its greatest, so the share is 1 and the factor
// 1.3; at the end it is back at its least, which leaves 0.4.
TEST_F(Picture, ElementsAreSizedWithinTheRangeOfTheRun) {
  playUntil("194 yrs");
  EXPECT_DOUBLE_EQ(sizeOf("stickppl"), 1.3 * 0.9);
  EXPECT_TRUE(driver.sees("11,897"));
  driver.waitUntil([this] { return !driver.overlay().empty(); },
                   "the summary at the end of the run");
  EXPECT_DOUBLE_EQ(sizeOf("stickppl"), 0.4 * 0.9);
}

// Compares each element with a run computed beside the app from the same slider values, so that a
// label or size wired to a neighbour's variable is caught. The table ties title, picture and
// variable together.
TEST_F(Picture, EachElementShowsItsOwnVariableWithinTheRangeOfTheRunBeingPlayed) {
  using V = VariableKey;
  const std::tuple<const char*, const char*, V> elements[] = {
      {"Population", "stickppl", V::population},
      {"Birth Rate", "flowArrow2", V::birthRate},
      {"Mortality Rate", "flowArrow1", V::deathRate},
      {"Tree Capacity", "resourceCapacity", V::resourceCapacity},
      {"Degradation Rate", "flowArrow3", V::resourceDegradationRate},
      {"Demand", "resourceConsumption", V::resourceConsumption},
      {"Stress", "consumptionByCapacity", V::resourceStressRatio},
      {"Birth Multiplier", "birthMultiplier", V::birthMultiplier},
      {"Mortality Multiplier", "deathMultiplier", V::deathMultiplier},
      {"Degradation Multiplier", "degradationMultiplier", V::degradationMultiplier},
      {"Demand per Person", "resourcePerPerson", V::resourceConsumptionPerCapita},
      {"Fractional Degradation", "fractionalDegradationRate", V::fractionalDegradationRate},
      {"Fractional Birth Rate", "fractionalBirth", V::fractionalBirthRate},
      {"Fractional Mortality Rate", "fractionalDeath", V::fractionalDeathRate}};
  // In year 304 of this run no two labels read alike, and its ranges are not the baseline's.
  const SliderValues changes = {{V::resourceConsumptionPerCapita, 4},
                                {V::fractionalDegradationRate, 15}};
  const RunData run = runWith(changes);
  driver.answer(changes);
  playUntil("304 yrs");
  std::set<std::string> labels;
  for (const auto& [title, picture, variable] : elements) {
    SCOPED_TRACE(title);
    const PictureElement& element = elementWith(picture);
    const double value = valueAt(*run, 304, variable);
    EXPECT_THAT(textsIn(element), testing::ElementsAre(title, valueLabelText(value)));
    // Were two labels alike, an element that showed the other's variable would still pass the
    // check above. The set proves that the year and the slider values chosen keep all the readings
    // apart.
    EXPECT_TRUE(labels.insert(valueLabelText(value)).second) << "another variable reads alike";

    auto [least, greatest] = rangeOf(*run, variable);
    // Stress can grow without limit as the capacity runs out, so its size is measured against 5
    // instead of the greatest value in the run. Otherwise one extreme year would make the rest of
    // the run look small.
    if (variable == V::resourceStressRatio) greatest = 5;
    const double share = (value - least) / (greatest - least);
    // A variable that keeps one value throughout has no range to take a share of, and is drawn at
    // size 1; dividing by its range would be a division by zero. Halfway through its range, a
    // variable gives 0.4 + 0.9 * 0.5 = 0.85, times the element's own scale.
    EXPECT_NEAR(sizeOf(picture), least == greatest ? 1 : (0.4 + 0.9 * share) * element.xScale(),
                1e-9);
  }
}

// Takes the signs from the model itself: raises one cause by a tenth, recalculates only the effect
// at the arrow's head, and expects a plus if that grew and a dash if it shrank. A change in the
// model's equations that turns an influence round therefore fails here until the diagram follows.
TEST_F(Picture, EachArrowsSignSaysWhatTheModelDoesWhenItsCauseIsRaised) {
  using V = VariableKey;
  const std::tuple<ElementKey, V, V> links[] = {
      {populationToBirth, V::population, V::birthRate},
      {populationToDeath, V::population, V::deathRate},
      {populationToConsumption, V::population, V::resourceConsumption},
      {fractBirthToBirthRate, V::fractionalBirthRate, V::birthRate},
      {fractDeathToDeathRate, V::fractionalDeathRate, V::deathRate},
      {consumptionPerCapitaToConsumption, V::resourceConsumptionPerCapita, V::resourceConsumption},
      {consumptionToStress, V::resourceConsumption, V::resourceStressRatio},
      {capacityToStress, V::resourceCapacity, V::resourceStressRatio},
      {capacityToDegradation, V::resourceCapacity, V::resourceDegradationRate},
      {stressToBirthMultiplier, V::resourceStressRatio, V::birthMultiplier},
      {stressToDeathMultiplier, V::resourceStressRatio, V::deathMultiplier},
      {stressToDegradationMultiplier, V::resourceStressRatio, V::degradationMultiplier},
      {birthMultiplierToBirthRate, V::birthMultiplier, V::birthRate},
      {deathMultiplierToDeathRate, V::deathMultiplier, V::deathRate},
      {degradationMultiplierToDegradation, V::degradationMultiplier, V::resourceDegradationRate},
      {fractionalDegradationToDegradation, V::fractionalDegradationRate,
       V::resourceDegradationRate}};
  // Holds the table to the diagram's arrows, so that an arrow added there without a row here does
  // not go untested.
  ASSERT_EQ(std::size(links), diagramArrows().size());

  ModelClass model = popDyn();
  RunModule runModule;
  runModule.setLiveModel(model);
  const VarsTable& variables = model.getVarsTable();
  for (const auto& [arrow, cause, effect] : links) {
    // As things stand in year 220, when all three multipliers are on their slopes.
    for (const auto& [name, each] : variables) {
      // Sets every variable back for each link, since the link before has left its cause raised
      // and its effect recalculated. Without this the changes would pile up, and the signs would
      // be taken far from year 220.
      each->setValue(runModule.runData()->value("220", name));
    }
    VariableClass& raised = *variables.at(toText(cause));
    VariableClass& affected = *variables.at(toText(effect));
    // Read before the cause is raised, and from the values of the run, so that the difference is
    // due to this one cause alone.
    const double before = affected.getValue().value();
    raised.setValue(1.1 * raised.getValue().value());
    runModule.calculateVar(affected);
    const double change = affected.getValue().value() - before;

    SCOPED_TRACE(toText(cause) + " to " + toText(effect));
    // A cause without influence, such as stress where a multiplier's curve is flat, would give a
    // change of about 0, which the next line would take for a minus.
    EXPECT_GT(std::abs(change), 0.01);
    EXPECT_THAT(textsIn(part(arrow)), testing::ElementsAre(change > 0 ? "+" : "—"));
  }
}

// These two need three decimals: written as other labels are, 0.004 would read "0". The reading is
// the last of an element's texts, after its title.
TEST_F(Picture, TheFractionalRatesReadAsTheirSlidersDo) {
  driver.answer(
      {{VariableKey::fractionalBirthRate, 0.015}, {VariableKey::fractionalDeathRate, 0.004}});
  playUntil("20 yrs");
  EXPECT_EQ(textsIn(part(fractionalBirthRate)).back(), "0.015");
  EXPECT_EQ(textsIn(part(fractionalDeathRate)).back(), "0.004");
}

// Tells apart two reasons for a variable to keep one value. A computed one that stays at 0 is
// drawn at 0.4, as something that has run out, while a constant set by a slider is drawn at 1 even
// when it is 0.
TEST_F(Picture, WhatIsComputedAndStaysZeroIsDrawnAtTheLeastSize) {
  driver.answer({{VariableKey::resourceCapacity, 0}, {VariableKey::fractionalDegradationRate, 0}});
  playUntil("20 yrs");
  // The tree capacity, the birth rate and the degradation rate: with no trees from the start, all
  // three stay at 0 for the whole run.
  for (const char* picture : {"resourceCapacity", "flowArrow2", "flowArrow3"}) {
    EXPECT_DOUBLE_EQ(sizeOf(picture), 0.4) << picture;
  }
  EXPECT_DOUBLE_EQ(sizeOf("fractionalDegradationRate"), 1) << "a constant";

  driver.settle();  // Else pause would take its tap for the second of a double tap on play.
  // The run has to be paused and reset before another slider value can be tried from the first
  // year on.
  for (const char* name : {"pauseIcon", "resetIcon"}) driver.choose(name);
  driver.answer({{VariableKey::resourceCapacity, 100000}});
  playUntil("20 yrs");
  EXPECT_DOUBLE_EQ(sizeOf("resourceCapacity"), 1) << "steady, but above 0";
}

// The cap lies above the top of the usual range: 1.7 instead of the 1.3 that a stress of 5 gives,
// times the element's own scale of 0.7. Without a cap, a capacity of 0 would ask for an infinite
// size.
TEST_F(Picture, StressBeyondItsCapIsDrawnAtItsLargest) {
  for (const double capacity : {4000, 2000, 0}) {
    driver.answer({{VariableKey::resourceCapacity, capacity}});
    playUntil("20 yrs");
    EXPECT_DOUBLE_EQ(sizeOf("consumptionByCapacity"), 1.7 * 0.7);
    driver.settle();  // Else pause would take its tap for the second of a double tap on play.
    driver.choose("pauseIcon");
    // Labels are not shown at the home scale, so the picture has to be zoomed in before the
    // reading can be seen. Only a capacity of 0 makes the ratio infinite; 4000 and 2000 give large
    // but ordinary numbers.
    driver.pinch(driver.placeOf(consumptionByCapacity), 100, 200);
    EXPECT_EQ(driver.sees("∞"), capacity == 0);
    driver.choose("resetIcon");
  }
}

// Goes from home through a doubling to both limits and back. At home a drag moves nothing and the
// labels are hidden; zoomed in, both change.
TEST_F(Picture, PinchZoomsAboutTheFingersWithinLimitsAndPansOnlyWhenZoomedIn) {
  const double homeScale = driver.pictureScale();
  const Point home = position();
  driver.drag(driver.at(0.2, 0.6), driver.at(0.6, 0.7));
  EXPECT_EQ(position(), home);
  EXPECT_FALSE(driver.sees("Stress"));

  const Point stress = driver.placeOf(consumptionByCapacity);
  driver.pinch(stress, 100, 200);
  EXPECT_NEAR(driver.pictureScale(), 2 * homeScale, 1e-9);
  // The picture is scaled about the point between the fingers, so what lay there stays there,
  // within a few pixels.
  EXPECT_LT(distance(driver.placeOf(consumptionByCapacity), stress), 10);
  EXPECT_TRUE(driver.sees("Stress"));

  driver.drag(driver.at(0.05, 0.6), driver.at(1, 0.6));
  // The finger goes 0.95 of the width, but the pan stops at 0.7 of it: the reach from home is 0.7
  // * (zoom - 1) screens, and the zoom is 2.
  EXPECT_NEAR(position().x, home.x + 0.7 * phone.width, 1e-6);

  // Spreading from 20 to 400 asks for twenty times the scale and is held at 7. Closing from 400 to
  // 20 asks for a twentieth and is held at the home scale, where the position has to be that of
  // home as well.
  driver.pinch(stress, 20, 400);
  EXPECT_EQ(driver.pictureScale(), 7);
  driver.pinch(stress, 400, 20);
  EXPECT_EQ(driver.pictureScale(), homeScale);
  EXPECT_EQ(position(), home);
}

// A pan ends at whichever comes first: 0.7 * (zoom - 1) of the screen from home, or the point
// where the last element would have less than a fifth of itself in view. Straight ways are checked
// for the exact stop; slanting ones only for the reach and for an element still in view.
TEST_F(Picture, HoweverFarAZoomedPictureIsPannedAFifthOfAnElementStaysOnTheScreen) {
  const double homeScale = driver.pictureScale();
  const Point home = position();
  const Size screen = driver.size();
  const Point center = driver.at(0.5, 0.5);
  // A fifth of it either way, give or take the rounding at the very edge.
  const auto acrossInView = [&](const Box& box) {
    return box.right() + 1e-6 >= 0.2 * box.width &&
           box.left <= screen.width - 0.2 * box.width + 1e-6;
  };
  const auto downInView = [&](const Box& box) {
    return box.bottom() + 1e-6 >= 0.2 * box.height &&
           box.top <= screen.height - 0.2 * box.height + 1e-6;
  };
  // How far the picture may go each way before a box would have less than a fifth of it in view.
  const std::tuple<const char*, Point, std::function<double(const Box&)>> ways[] = {
      {"right", {1, 0}, [&](const Box& box) { return screen.width - 0.2 * box.width - box.left; }},
      {"left", {-1, 0}, [&](const Box& box) { return box.right() - 0.2 * box.width; }},
      {"down", {0, 1}, [&](const Box& box) { return screen.height - 0.2 * box.height - box.top; }},
      {"up", {0, -1}, [&](const Box& box) { return box.bottom() - 0.2 * box.height; }},
      {"to a corner", {1, 1}, {}},
      {"to another", {-1, -1}, {}},
      {"to a third", {1, -1}, {}},
      {"to the last", {-1, 1}, {}}};

  for (const double zoom : {2.0, 7 / homeScale}) {
    const Size reach = screen * (0.7 * (zoom - 1));
    for (const auto& [name, way, limit] : ways) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(zoom * homeScale));
      driver.pinch(center, 50, 50 * zoom);
      ASSERT_NEAR(driver.pictureScale(), zoom * homeScale, 1e-9);
      // The reach is from home, and what the boxes allow from where the pinch has left them.
      const auto along = [&way](Point point) { return point.x * way.x + point.y * way.y; };
      double farthest = along(home) + (way.x ? reach.width : reach.height);
      if (limit) {
        double inView = 0;
        for (const Box& box : shownElementBoxes()) {
          // Only boxes in view across the way count: one that is above or below the screen cannot
          // be what stays in view during a sideways pan. Of those that count, the one that allows
          // most decides, since a single element is enough. With none, the picture may go no
          // further than it is.
          if (way.x ? downInView(box) : acrossInView(box)) inView = std::max(inView, limit(box));
        }
        farthest = std::min(farthest, along(position()) + inView);
      }
      const Point stroke = {0.7 * way.x * screen.width, 0.7 * way.y * screen.height};
      // Ten strokes of 0.7 of the screen make seven screens, meant to run into the bound, so that
      // the position read afterwards is the bound and not the end of the drag.
      for (int i = 0; i < 10; ++i) driver.drag(center - stroke * 0.5, center + stroke * 0.5);

      if (limit) {
        EXPECT_NEAR(along(position()), farthest, 1e-6);
      } else {
        EXPECT_LE(std::abs(position().x - home.x), reach.width + 1e-6);
        EXPECT_LE(std::abs(position().y - home.y), reach.height + 1e-6);
      }
      const auto boxes = shownElementBoxes();
      EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) {
        return acrossInView(box) && downInView(box);
      }));
      // Closes the fingers past the least scale, which brings the picture home for the next way.
      // The assertion stops the test if it does not, since the limits that follow would be
      // reckoned from a wrong start.
      driver.pinch(center, 400, 20);
      ASSERT_EQ(position(), home);
    }
  }
}

// The first finger goes down on the picture and up over the raised graph. If the picture still
// counted it, the next single finger would be the second of a pinch, and its drag would change the
// scale.
TEST_F(Picture, AFingerLiftedOverAPanelIsForgotten) {
  driver.choose("showGraphIcon");
  const double scale = driver.pictureScale();
  driver.press(driver.at(0.5, 0.5), 1);
  driver.move(driver.at(0.5, 0.95), 1);
  driver.release(driver.at(0.5, 0.95), 1);
  driver.drag(driver.at(0.5, 0.6), driver.at(0.5, 0.2));
  EXPECT_EQ(driver.pictureScale(), scale);
}

// The graph's rise changes the picture's bounds under the moving finger. The second drag is only a
// thousandth of the width: had the picture come to rest out of bounds, even so small a pan would
// make it jump back, by more than the pixel allowed.
TEST_F(Picture, ADragWhileTheGraphRisesLeavesItWithinItsBounds) {
  driver.tap("showGraphIcon");
  driver.drag(driver.at(0.2, 0.4), driver.at(0.6, 0.6));
  driver.settle();
  const Point rest = position();
  driver.drag(driver.at(0.5, 0.4), driver.at(0.499, 0.4));
  EXPECT_LT(distance(position(), rest), 1);
}

// Starts a new app for each case, on touch and mouse builds of several shapes, instead of sharing
// one driver, so that a case that leaves the picture astray cannot spoil the next.
class PictureWhileTheGraphMoves : public testing::TestWithParam<Build> {
 protected:
  struct Rest {
    Point position;
    double scale;
  };

  /// On the model screen, with the graph lowered.
  std::unique_ptr<Driver> start() {
    auto driver = std::make_unique<Driver>(
        Driver::Options{.size = GetParam().size, .device = GetParam().device});
    driver->openModel();
    return driver;
  }
  static Rest restOf(const Driver& driver) {
    const Group& picture = driver.app().modelView().visualManager.visualsGroup();
    return {picture.position(), picture.xScale()};
  }
  /// Where the picture rests after the graph's move with no finger on it, lowered and raised.
  std::pair<Rest, Rest> homes() {
    // Measured in an app of its own, in which nothing but the toggle is touched, so the two rests
    // are what the graph alone brings about.
    auto driver = start();
    const Rest lowered = restOf(*driver);
    driver->choose("showGraphIcon");
    return {lowered, restOf(*driver)};
  }
};

INSTANTIATE_TEST_SUITE_P(At, PictureWhileTheGraphMoves,
                         testing::Values(Build{"Touch360x800", tallPhone, androidDevice},
                                         Build{"Touch768x1024", tablet, androidDevice},
                                         Build{"Mouse360x800", tallPhone, chromebookDevice},
                                         Build{"Mouse1366x768", laptop, chromebookDevice}),
                         [](const auto& test) { return std::string(test.param.name); });

/// The graph's move is the app's: whatever a finger does on the picture meanwhile, the picture
/// ends where the graph's state puts it.
TEST_P(PictureWhileTheGraphMoves, AFingerMeanwhileLeavesThePictureAtTheHomeOfTheGraphsState) {
  const auto [lowered, raised] = homes();
  // If both homes had the same scale, the comparison at the end could not tell a picture at the
  // wrong home by its scale.
  ASSERT_LT(raised.scale, lowered.scale);

  using Act = std::function<void(Driver&, Point toggle)>;
  // Each begins this long after the tap on the toggle, which starts a move of 500 ms.
  std::vector<std::tuple<std::string, double, Act>> fingers = {
      {"a slide of 5 px", 150,
       [](Driver& driver, Point) {
         const Point from = driver.at(0.5, 0.45);
         driver.press(from);
         for (int step = 1; step <= 5; ++step) {
           driver.wait(StageDriver::frameTime);
           driver.move(from + Point{1.0 * step, 0});
         }
         driver.release(from + Point{5, 0});
       }},
      {"a drag", 150,
       [](Driver& driver, Point) { driver.drag(driver.at(0.3, 0.4), driver.at(0.6, 0.55)); }},
      {"a drag that outlasts the move", 350,
       [](Driver& driver, Point) { driver.drag(driver.at(0.6, 0.5), driver.at(0.2, 0.3)); }},
      {"a pinch", 150, [](Driver& driver, Point) { driver.pinch(driver.at(0.5, 0.45), 60, 240); }},
      {"a pinch in", 50,
       [](Driver& driver, Point) { driver.pinch(driver.at(0.5, 0.45), 240, 60); }},
  };
  // A double tap on the toggle whose second tap slides off it, upwards.
  for (const double interval : {100, 200, 290}) {
    for (const double slide : {5, 14, 30, 60}) {
      fingers.emplace_back("a second tap " + std::to_string(static_cast<int>(interval)) +
                               " ms later sliding " + std::to_string(static_cast<int>(slide)) +
                               " px",
                           interval, [slide](Driver& driver, Point toggle) {
                             // The slide is captured by value, because the function is kept in the
                             // list and runs after the loop's variable is gone. With a slide of 30
                             // the finger goes up by 7.5 px a frame.
                             driver.press(toggle);
                             for (int step = 1; step <= 4; ++step) {
                               driver.wait(StageDriver::frameTime);
                               driver.move(toggle - Point{0, slide * step / 4});
                             }
                             driver.release(toggle - Point{0, slide});
                           });
    }
  }

  for (const bool raising : {true, false}) {
    for (const auto& [name, after, act] : fingers) {
      SCOPED_TRACE(name + (raising ? ", raising the graph" : ", lowering the graph"));
      const auto driver = start();
      if (!raising) driver->choose("showGraphIcon");
      // Read before the tap, as the toggle moves and changes its icon once the graph is on its
      // way. The second tap falls where the first did, as a user's would.
      const Point toggle = driver->placeOf(raising ? "showGraphIcon" : "showHideIcon");
      driver->tap(toggle);
      driver->wait(after);
      act(*driver, toggle);
      driver->settle();

      // A second tap may or may not have turned the graph round, and either is accepted here. What
      // counts is that the picture's rest agrees with the state in which the graph has ended.
      const Rest home = driver->app().modelView().graphManager.isUpOrRising() ? raised : lowered;
      const Rest rest = restOf(*driver);
      EXPECT_LT(distance(rest.position, home.position), 1e-6)
          << "at " << rest.position.x << ", " << rest.position.y << " for " << home.position.x
          << ", " << home.position.y;
      EXPECT_NEAR(rest.scale, home.scale, 1e-9);
    }
  }
}

// Mouse zoom goes in a ring: home, 1.7, 3 and home again. The first two steps bring the clicked
// element towards the middle; the third leads home wherever it is clicked, here near the left
// edge.
TEST_F(PictureByMouse, DoubleClicksStepThroughTheZoomsAndOpenNoPanel) {
  EXPECT_EQ(driver.pictureScale(), 0.875);
  doubleClick(driver.placeOf(consumptionByCapacity));
  EXPECT_EQ(driver.pictureScale(), 1.7);
  EXPECT_FALSE(driver.sees("= Demand for Trees/Tree Capacity"));

  const Point before = position();
  driver.drag(driver.at(0.1, 0.6), driver.at(0.2, 0.6));
  EXPECT_LT(distance(position(), before + Point{50, 0}), 1e-6);

  doubleClick(driver.placeOf(consumptionByCapacity));
  EXPECT_EQ(driver.pictureScale(), 3);
  EXPECT_LT(distance(driver.placeOf(consumptionByCapacity), driver.at(0.5, 0.5)), 1e-6);
  doubleClick(driver.at(0.02, 0.4));
  EXPECT_EQ(driver.pictureScale(), 0.875);

  driver.choose("showGraphIcon");
  // With the graph up, the home scale is three quarters of the usual one: 0.875 * 0.75 = 0.65625.
  // Both are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(driver.pictureScale(), 0.65625);
}

// A drag takes the picture over from a running step zoom. The scale is read right after the drag
// and again once all is settled: if the zoom went on, the second reading would be greater. It has
// to lie strictly between home and 1.7, which shows that the drag did fall within the zoom.
TEST_F(PictureByMouse, ADragDuringAStepZoomStopsItThere) {
  // The step zoom is the user's own move, also when it takes over the graph's.
  for (const bool duringTheGraphsMove : {false, true}) {
    SCOPED_TRACE(duringTheGraphsMove ? "begun while the graph rises" : "at home");
    driver.openModel();
    const double home = driver.pictureScale();
    if (duringTheGraphsMove) {
      driver.tap("showGraphIcon");
      driver.wait(100);
    }
    const Point demand = driver.placeOf(resourceConsumption);
    driver.tap(demand);
    driver.wait(100);
    driver.tap(demand);
    driver.wait(100);
    driver.drag(driver.at(0.1, 0.6), driver.at(0.2, 0.6));
    const double stopped = driver.pictureScale();
    driver.settle();
    EXPECT_EQ(driver.pictureScale(), stopped);
    EXPECT_GT(stopped, home);
    EXPECT_LT(stopped, 1.7);
  }
}

// A first click may already have started the panel when the second one makes it a double click, so
// the panel has to go again. The cases vary the time between the clicks, the slip of the second,
// and whether the panel was up beforehand.
TEST_F(PictureByMouse, AfterAnyDoubleClickThePanelIsDown) {
  const auto expectZoomAlone = [this](const char* how, Point point, double interval, Point slip) {
    doubleClick(point, interval, slip);
    EXPECT_EQ(driver.pictureScale(), 1.7) << how;
    EXPECT_FALSE(driver.app().modelView().onTapManager.infoShown()) << how;
    // Starts the screen anew, so the next case zooms from home again and the box of the trees,
    // measured once, still holds.
    driver.openModel();
  };
  const Box trees = driver.get("resourceCapacity").boundsOnScreen();
  expectZoomAlone("slowly", trees.center(), 250, {});
  // From 2 px inside the left edge to 2 px outside it: the second click misses the element that
  // the first one hit, yet the two still make a double click.
  expectZoomAlone("slipping off", {trees.left + 2, trees.center().y}, 100, {-4, 0});
  expectZoomAlone("where the panel rises", {trees.center().x, trees.bottom() - 2}, 299, {0, 30});
  tapElement(population);
  expectZoomAlone("with the panel up", driver.placeOf(population), 100, {});
}

// A step zoom may leave the picture further out than a pan could take it. From there a drag
// inwards follows the mouse, a drag outwards does nothing, and once back within the bounds the
// usual limit holds again.
TEST_F(PictureByMouse, APictureLeftBeyondItsBoundsFollowsTheMouseInwardsAndStopsOutwards) {
  const Point home = position();
  const Point center = driver.at(0.5, 0.5);
  const Box rate =
      dynamic_cast<const PictureElement&>(part(fractionalBirthRate)).image().boundsOnScreen();
  const Point above = {rate.center().x, rate.top - 20};
  doubleClick(above);
  // The top row's edge nearest the amber clicked comes to the centre, further down than a pan may
  // take the picture.
  const Point zoomed = center + (home - Point{above.x, rate.top}) * (1.7 / 0.875);
  // The reach of a pan, 0.7 * (zoom - 1) of the height: 560 * 0.825 / 0.875 = 528 px below home.
  const double lowest = home.y + 0.7 * 800 * (1.7 - 0.875) / 0.875;
  ASSERT_LT(distance(position(), zoomed), 1e-6);
  // Leaves room for the steps below: after the drag of 30 px inwards the picture has to be still
  // more than 60 px out of bounds, or the outward drag would not test the stop there.
  ASSERT_GT(zoomed.y, lowest + 90);
  const auto dragDown = [this](Point from, double by) { driver.drag(from, from + Point{0, by}); };

  // Empty picture, as far above the birth rate as the picture stands beyond its bounds: pulled
  // back within them, the picture would bring the birth rate under the mouse as it is let go.
  const Point beside = driver.placeOf(birthRate) - Point{0, zoomed.y - lowest};
  // A click that slips by 3 px. It may neither pull the picture back within its bounds nor open
  // the panel of what would then come to lie under the mouse.
  driver.press(beside);
  driver.move(beside + Point{0, 3});
  driver.release(beside + Point{0, 3});
  driver.settle();
  EXPECT_LT(distance(position(), zoomed), 1e-6);
  EXPECT_FALSE(driver.app().modelView().onTapManager.infoShown());

  const Point grip = driver.at(0.3, 0.5);
  dragDown(grip, -30);
  EXPECT_NEAR(position().y, zoomed.y - 30, 1e-6);
  dragDown(grip, 200);
  EXPECT_NEAR(position().y, zoomed.y - 30, 1e-6);
  // Two drags make 600 px inwards, 630 in all, which brings the picture well within its bounds.
  // The same 600 px back would end at zoomed.y - 30, still out of bounds, so the stop at the
  // lowest place is due to the limit.
  dragDown(grip, -300);
  dragDown(grip, -300);
  EXPECT_NEAR(position().y, zoomed.y - 630, 1e-6);
  dragDown(grip, 300);
  dragDown(grip, 300);
  EXPECT_NEAR(position().y, lowest, 1e-6);
  EXPECT_EQ(position().x, zoomed.x);
}

// The first two clicks zoom, and the third belongs to no pair: it may neither start another step
// nor count as a single click that opens a panel. Once the zoom has ended, a click opens the panel
// as usual.
TEST_F(PictureByMouse, ClicksThatFollowADoubleClickOpenNoPanel) {
  const Point demand = driver.placeOf(resourceConsumption);
  for (int click = 0; click < 3; ++click) {
    driver.tap(demand);
    driver.wait(100);
  }
  driver.settle();
  EXPECT_EQ(driver.pictureScale(), 1.7);
  EXPECT_FALSE(driver.app().modelView().onTapManager.infoShown());

  tapElement(resourceConsumption);
  EXPECT_TRUE(driver.app().modelView().onTapManager.infoShown());
}

// The icon's place is noted while it is shown, then the graph is lowered and the icon hides. If
// the hidden icon still took clicks, the double click there would not zoom.
TEST_F(PictureByMouse, TheHiddenIconOfALoweredGraphLeavesItsPlaceToThePicture) {
  driver.choose("showGraphIcon");
  const Point icon = driver.placeOf("showHideIcon");
  driver.choose("showHideIcon");
  ASSERT_FALSE(driver.sees("showHideIcon"));
  doubleClick(icon);
  EXPECT_EQ(driver.pictureScale(), 1.7);
}

// The second click falls on the place of a toggle that has just been used. It may not turn the
// graph back, nor reach the picture behind and zoom it: the scale has to be exactly the home of
// the graph's new state.
TEST_F(PictureByMouse, ADoubleClickOnTheGraphsToggleOnlyTogglesIt) {
  const double home = driver.pictureScale();
  doubleClick(driver.placeOf("showGraphIcon"));
  EXPECT_TRUE(driver.sees("showHideIcon"));
  EXPECT_EQ(driver.pictureScale(), 0.65625);
  doubleClick(driver.placeOf("showHideIcon"));
  EXPECT_TRUE(driver.sees("showGraphIcon"));
  EXPECT_EQ(driver.pictureScale(), home);
}

// The middle pause of 250 ms is itself short enough for a double click. The clicks have to be
// paired as first with second and third with fourth; pairing the second with the third as well
// would give a step too many.
TEST_F(PictureByMouse, TwoDoubleClicksInQuickSuccessionZoomTwoSteps) {
  const Point people = driver.placeOf(population);
  for (const double pause : {100, 250, 100}) {
    driver.tap(people);
    driver.wait(pause);
  }
  driver.tap(people);
  driver.settle();
  EXPECT_EQ(driver.pictureScale(), 3);
  EXPECT_FALSE(driver.app().modelView().onTapManager.infoShown());
}

/// From a narrow window to a wide monitor, on which the picture at home is far smaller than at a
/// scale of 1.
class PictureByMouseInAnyWindow : public Picture, public testing::WithParamInterface<Size> {
 protected:
  PictureByMouseInAnyWindow() : Picture({.size = GetParam(), .device = chromebookDevice}) {}

  /// Whether some of the picture, its elements, arrows and titles, is on the screen, or, with a
  /// point, there.
  bool someOfThePictureShows(std::optional<Point> at = {}) {
    const Group& picture = driver.app().modelView().visualManager.visualsGroup();
    for (const Shape* shape : driver.shown<Shape>()) {
      if ((!at || shape->boundsOnScreen().contains(*at)) && isWithin(shape, &picture)) return true;
    }
    return false;
  }

  /// How far the nearest element lies beyond the edges of the screen; 0 for one on it.
  double howFarOff() {
    double least = INFINITY;
    for (const Box& box : shownElementBoxes()) {
      const Size screen = driver.size();
      // Each axis gives the gap between box and screen, or 0 where they meet, and the two are
      // joined as the sides of a right triangle: 30 px off to the left and 40 px above make 50.
      // With no element shown the result stays infinite.
      least = std::min(least, std::hypot(std::max({0.0, box.left - screen.width, -box.right()}),
                                         std::max({0.0, box.top - screen.height, -box.bottom()})));
    }
    return least;
  }
};

INSTANTIATE_TEST_SUITE_P(At, PictureByMouseInAnyWindow,
                         testing::Values(tallPhone, phone, laptop, wideMonitor),
                         [](const auto& test) {
                           // The test library allows only letters, digits and underscores in these
                           // names. Without the cast, a width of 360 would be written with a
                           // decimal point and zeros after it.
                           return std::to_string(static_cast<int>(test.param.width)) + "x" +
                                  std::to_string(static_cast<int>(test.param.height));
                         });

// Tries places at which a double click hits no element for certain, and then drags hard at both
// zoomed scales. The rule is that some of the picture stays in view, or, if none was, that it gets
// no further away.
TEST_P(PictureByMouseInAnyWindow, NoDoubleClickBesideItNorDragLosesThePicture) {
  const double home = driver.pictureScale();
  // Long strokes each way, clear of the rows of controls. None may take the last of the picture
  // off the screen, nor, where a double click has left only amber, take the picture further off.
  const auto dragAbout = [this] {
    const Point center = driver.at(0.5, 0.5);
    for (const Point stroke : {Point{0, -0.3}, Point{0, 0.3}, Point{-0.3, 0}, Point{0.3, 0}}) {
      const Point by = {stroke.x * driver.size().width, stroke.y * driver.size().height};
      // Asked anew for each stroke, since the stroke before may have brought the picture back into
      // view, after which the stricter rule applies.
      const bool showed = someOfThePictureShows();
      const double wasOff = howFarOff();
      // Each drag covers 0.6 of the screen, from one side of the centre to the other, so three of
      // them go 1.8 screens.
      for (int i = 0; i < 3; ++i) driver.drag(center - by, center + by);
      EXPECT_TRUE(showed ? someOfThePictureShows() : howFarOff() <= wasOff + 1e-6)
          << "after drags by " << by.x << ", " << by.y;
    }
  };

  // Between the rows of controls, at each edge and corner, and on the amber beside the picture.
  const std::pair<double, double> places[] = {{0.02, 0.2}, {0.5, 0.2},  {0.98, 0.2}, {0.02, 0.5},
                                              {0.15, 0.5}, {0.85, 0.5}, {0.98, 0.5}, {0.02, 0.8},
                                              {0.5, 0.8},  {0.98, 0.8}};
  for (const auto& [x, y] : places) {
    SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(y));
    const Point place = driver.at(x, y);
    doubleClick(place);
    EXPECT_TRUE(someOfThePictureShows()) << "after the first double click";
    dragAbout();
    // Two more steps complete the ring: 3, and then home. The tolerance is needed because the step
    // home rounds the scale.
    doubleClick(place);
    doubleClick(place);
    ASSERT_NEAR(driver.pictureScale(), home, 1e-3);

    doubleClick(place);
    doubleClick(place);
    EXPECT_TRUE(someOfThePictureShows()) << "after the second double click";
    dragAbout();
    doubleClick(place);
    ASSERT_NEAR(driver.pictureScale(), home, 1e-3);
  }
}

// Checks all elements at both zoom steps, with the graph down and up. Overlapping the middle third
// is enough, so an element near the picture's edge need not land exactly on the centre.
TEST_P(PictureByMouseInAnyWindow, ADoubleClickOnAnElementBringsItToTheMiddle) {
  const Size screen = driver.size();
  const Box middleThird = {screen.width / 3, screen.height / 3, screen.width / 3,
                           screen.height / 3};
  for (const bool raised : {false, true}) {
    if (raised) driver.choose("showGraphIcon");
    const double home = driver.pictureScale();
    int clicked = 0;
    for (const ElementOptions& element : diagramElements()) {
      const auto& image = dynamic_cast<const PictureElement&>(part(element.visualKey)).image();
      for (int step = 1; step <= 2; ++step) {
        const std::optional<Point> point = clickablePointOf(element.visualKey);
        // Icons may cover an element wholly, and then it cannot be clicked. It is left out here,
        // and the count at the end sees to it that this does not happen to more than the one
        // expected.
        if (!point) break;
        clicked += step == 1 ? 1 : 0;
        doubleClick(*point);
        const Box box = image.boundsOnScreen();
        EXPECT_TRUE(box.overlaps(middleThird))
            << element.title << " at " << box.left << ", " << box.top << " after step " << step
            << (raised ? ", graph raised" : "");
      }
      // Back to home from whichever step the element has reached. The limit of three ends the loop
      // if the scale should never come down.
      for (int step = 0; step < 3 && driver.pictureScale() > home + 1e-3; ++step) {
        doubleClick(driver.at(0.5, 0.5));
      }
    }
    // Only on a phone's shape with the graph raised do the icons at the top cover all of one, the
    // fractional birth rate.
    EXPECT_GE(clicked, 13) << (raised ? "graph raised" : "graph lowered");
  }
}

/// The eye follows a step zoom by what was clicked: it goes steadily one way to where it stops, and
/// takes no leap on the way, while the scale does the same and some of the picture stays in view.
TEST_P(PictureByMouseInAnyWindow, EachZoomStepMovesSteadilyFromOneScaleToTheNext) {
  struct Frame {
    double scale;
    Point clicked;
  };
  for (const bool raised : {false, true}) {
    if (raised) driver.choose("showGraphIcon");
    // In, further in at the same element, and home again.
    for (int step = 1; step <= 3; ++step) {
      SCOPED_TRACE("step " + std::to_string(step) + (raised ? ", graph raised" : ""));
      const Point point =
          step < 3 ? clickablePointOf(resourceConsumption).value() : driver.at(0.5, 0.5);
      // Where the point of the picture that is clicked lies, at each frame.
      const Point inPicture = (point - position()) * (1 / driver.pictureScale());
      const auto now = [&] {
        return Frame{driver.pictureScale(), position() + inPicture * driver.pictureScale()};
      };
      driver.tap(point);
      driver.wait(100);
      // From the second click on, as long as a step could take and still keep up with the mouse.
      std::vector<Frame> frames = {now()};
      driver.tap(point);
      for (double waited = 0; waited < 1000; waited += Driver::frameTime) {
        driver.wait(Driver::frameTime);
        frames.push_back(now());
        EXPECT_TRUE(someOfThePictureShows()) << "at " << waited << " ms";
      }
      const Frame& from = frames.front();
      const Frame& to = frames.back();
      ASSERT_GT(std::abs(to.scale - from.scale), 0.1) << "the step zoomed nothing";
      // The last two frames have to be alike, which shows that the step is over and that the last
      // frame is its true end. The checks below measure each frame against that end.
      EXPECT_EQ(to.scale, frames[frames.size() - 2].scale) << "still zooming after a second";
      const double way = distance(to.clicked, from.clicked);
      for (std::size_t i = 1; i < frames.size(); ++i) {
        const Frame& before = frames[i - 1];
        const Frame& after = frames[i];
        SCOPED_TRACE("frame " + std::to_string(i));
        // The product of a frame's change and the whole change is negative only if the two go
        // opposite ways, so one check serves for zooming in and for zooming out.
        EXPECT_GE((after.scale - before.scale) * (to.scale - from.scale), 0)
            << "the scale turned back";
        EXPECT_GE((after.clicked.x - before.clicked.x) * (to.clicked.x - from.clicked.x), -1e-9)
            << "what was clicked turned back across";
        EXPECT_GE((after.clicked.y - before.clicked.y) * (to.clicked.y - from.clicked.y), -1e-9)
            << "what was clicked turned back up or down";
        // Smooth, a step takes a dozen frames or more.
        EXPECT_LE(distance(after.clicked, before.clicked), way / 4 + 1) << "it leapt";
        EXPECT_LE(std::abs(after.scale - before.scale), std::abs(to.scale - from.scale) / 4)
            << "it leapt";
      }
    }
  }
}

// The second half leaves the screen right after the click, without settling in between. Whatever
// the click was about to open may not turn up on the menu.
TEST_F(PictureByMouse, AClickOpensThePanelUnlessTheScreenIsLeftFirst) {
  tapElement(birthMultiplier);
  driver.choose("Graphical Input (show graph)");
  EXPECT_TRUE(driver.sees("images/birthMultiplierPlot800.png"));
  driver.choose("(HIDE PLOT)");

  driver.tap(driver.placeOf(population));
  driver.choose("backIcon");
  EXPECT_FALSE(driver.sees("Population"));
}

/// A fresh model screen, with the graph raised.
class PictureWithTheGraphUp : public Picture, public testing::WithParamInterface<Build> {
 protected:
  PictureWithTheGraphUp() : Picture({.size = GetParam().size, .device = GetParam().device}) {
    driver.choose("showGraphIcon");
  }

  bool byMouse() const { return driver.app().context().isChromeBuild; }
  /// By a pinch about the element, or by a double click on it.
  void zoomIn(ElementKey key) {
    const Point point = clickablePointOf(key).value();
    if (byMouse()) return doubleClick(point);
    driver.pinch(point, 100, 200);
  }
  /// By a pinch all the way out, or by double clicks until the step home.
  void zoomOut(double home) {
    const double width = driver.size().width;
    if (!byMouse()) return driver.pinch(driver.at(0.5, 0.5), 0.8 * width, 0.05 * width);
    for (int step = 0; step < 2 && driver.pictureScale() > home + 1e-3; ++step) {
      doubleClick(driver.at(0.5, 0.5));
    }
  }
  /// Where it shows clear of the icons, which on a wide screen cover some of the top row.
  void open(ElementKey key) {
    driver.tap(clickablePointOf(key).value());
    driver.settle();
  }
  /// The control bar and the screen's own icons, as the user sees and reaches them.
  ScreenLines bar() {
    const Node* group = driver.app().modelView().simController.controlBar().timeLabel().parent();
    while (group->parent() != &driver.engine().stage) group = group->parent();
    const Node* screen = driver.frontScreen();
    return describeScreen(driver, [group, screen](const Node& node) {
      return isWithin(&node, group) || isWithin(&node, screen);
    });
  }
};

INSTANTIATE_TEST_SUITE_P(On, PictureWithTheGraphUp, testing::ValuesIn(bothBuilds),
                         [](const auto& test) { return std::string(test.param.name); });

// However the zoom in came about, zooming out has to lead to the home for a raised graph and not
// to the one for a lowered graph, nor to the place from which the zoom began.
TEST_P(PictureWithTheGraphUp, AZoomBackOutEndsAtTheGraphsHome) {
  const Point home = position();
  const double homeScale = driver.pictureScale();
  // The step home takes the scale to three decimals.
  const double nearEnough = byMouse() ? 5e-4 : 1e-9;
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"zoomed in", [&] { zoomIn(resourceConsumption); }},
      {"zoomed in twice and panned",
       [&] {
         zoomIn(resourceConsumption);
         zoomIn(resourceConsumption);
         driver.drag(driver.at(0.3, 0.5), driver.at(0.5, 0.4));
       }},
      {"zoomed in before the graph rose",
       [&] {
         driver.choose("showHideIcon");
         zoomIn(resourceConsumption);
         driver.choose("showGraphIcon");
       }},
      {"zoomed in, and the graph lowered and raised again",
       [&] {
         zoomIn(resourceConsumption);
         driver.choose("showHideIcon");
         driver.choose("showGraphIcon");
       }},
      {"zoomed in with an element's explanation up", [&] {
         open(resourceConsumption);
         zoomIn(resourceConsumption);
       }}};
  for (const auto& [name, zoom] : ways) {
    SCOPED_TRACE(name);
    zoom();
    // Makes sure that the way did zoom in; otherwise the return home would prove nothing.
    ASSERT_GT(driver.pictureScale(), 1.2 * homeScale);
    zoomOut(homeScale);
    driver.settle();
    EXPECT_NEAR(driver.pictureScale(), homeScale, nearEnough);
    EXPECT_NEAR(position().x, home.x, 1e-6);
    ASSERT_NEAR(position().y, home.y, 1e-6);
  }
}

// Every closing is compared with the same first description, so something that one case leaves
// behind also shows in those after it.
TEST_P(PictureWithTheGraphUp, AnExplanationLeavesTheBarAsItFoundItWhenItCloses) {
  const ScreenLines before = bar();
  // The comparison is worth something only if the bar was whole to begin with, with the graph's
  // toggle on it.
  ASSERT_THAT(before, testing::Contains(testing::HasSubstr("showHideIcon")));
  const Point beside = driver.at(0.02, 0.5);
  const std::tuple<const char*, ElementKey, std::function<void()>> closings[] = {
      {"by a tap beside the picture", resourceConsumption, [&] { driver.tap(beside); }},
      {"by itself after a minute", resourceConsumption, [&] { driver.wait(60000); }},
      {"soon after a finger on the picture", resourceCapacity,
       [&] {
         driver.drag(driver.at(0.3, 0.5), driver.at(0.4, 0.5));
         driver.wait(2500);
       }},
      {"after another element's", resourceConsumption,
       [&] {
         open(consumptionByCapacity);
         driver.tap(beside);
       }},
      {"with its curve shown and hidden", birthMultiplier,
       [&] {
         driver.choose("Graphical Input*");
         driver.choose("(HIDE PLOT)");
         driver.tap(beside);
       }},
      {"by itself with its curve left open", deathMultiplier,
       [&] {
         driver.choose("Graphical Input*");
         driver.wait(60000);
       }},
      {"by a zoom in and back out", resourceConsumption, [&] {
         const double home = driver.pictureScale();
         zoomIn(resourceConsumption);
         zoomOut(home);
         driver.wait(2500);
       }}};
  for (const auto& [name, element, close] : closings) {
    SCOPED_TRACE(name);
    open(element);
    ASSERT_TRUE(driver.app().modelView().onTapManager.infoShown());
    close();
    driver.settle();
    ASSERT_FALSE(driver.app().modelView().onTapManager.infoShown());
    const std::string changes = describeDifferences(before, bar());
    EXPECT_TRUE(changes.empty()) << changes;
  }
}

// Untouched, the panel stays for a minute; after a touch on the picture it goes within three
// seconds. Each limit is checked on both sides: still up at 59 s and gone at 60, still up at 2 s
// and gone at 3.
TEST_F(Picture, TheInformationPanelLeavesInTimeOnATouchOrOnPlay) {
  const auto isUp = [this] { return driver.sees("= Population x Demand per Person"); };
  tapElement(resourceConsumption);
  driver.wait(59000);
  EXPECT_TRUE(isUp());
  driver.wait(1000);
  EXPECT_FALSE(isUp());

  tapElement(resourceConsumption);
  driver.drag(driver.at(0.02, 0.6), driver.at(0.3, 0.6));
  driver.wait(2000);
  EXPECT_TRUE(isUp());
  driver.wait(1000);
  EXPECT_FALSE(isUp());

  // Play follows the tap by 100 ms, while the panel is still rising or about to. During the run a
  // tap on an element may not bring it up either.
  driver.tap(driver.placeOf(resourceConsumption));
  driver.wait(100);
  driver.choose("playIcon");
  tapElement(resourceConsumption);
  EXPECT_FALSE(isUp());
}

// Each tap counts, even while the curve from the one before is still moving: three taps on a
// hidden curve leave it shown. Picture and wording have to agree, so both are checked.
TEST_F(Picture, QuickTapsOnThePlotToggleLeaveExactlyWhatItSays) {
  constexpr const char* curve = "images/MortalityMultiplierPlot800.png";
  tapElement(deathMultiplier);
  const Point toggle = driver.placeOf("Graphical Input (show graph)");
  for (int i = 0; i < 3; ++i) {
    driver.tap(toggle);
    driver.wait(100);
  }
  driver.settle();
  EXPECT_TRUE(driver.sees(curve) && driver.sees("(HIDE PLOT)"));

  driver.choose("x");
  EXPECT_FALSE(driver.sees(curve));
  EXPECT_TRUE(driver.sees("Graphical Input (show plot)"));

  // The panel is on its way down, and could not close a plot any more.
  driver.tap(driver.at(0.02, 0.6));
  driver.tap(toggle);
  driver.settle();
  // Leads to the main menu only if nothing was left open on the model screen.
  driver.choose("backIcon");
  EXPECT_EQ(driver.scene(), sceneName::mainMenu);
}

// Fills the panel directly with each element's explanation on three screen sizes, without clicking
// through the picture. The panel is shown and settled first, since its texts are measured in
// screen coordinates and would lie too low while it rises.
TEST(Explanations, FitTheirPanel) {
  for (const Size size : {phone, tablet, laptop}) {
    Driver driver({.size = size});
    OnTapManager& panel = driver.app().modelView().onTapManager;
    panel.show();
    driver.settle();
    for (const ElementOptions& element : diagramElements()) {
      panel.fill(element.onTapInfo);
      EXPECT_LE(driver.get(element.onTapInfo.infoText).boundsOnScreen().bottom(), size.height)
          << element.title;
      // An element whose value is read from a curve is left out of the check on the equation's
      // width.
      if (element.onTapInfo.isTableFn()) continue;
      EXPECT_LT(driver.get(element.onTapInfo.eqnText).width(), size.width) << element.title;
    }
  }
}

}  // namespace
}  // namespace quorvane
