#include "support/model_screen_test.h"
#include "view/value_texts.h"

namespace quorvane {
namespace {

using enum ElementKey;

TEST(ValueTexts, SuitTheirPlaces) {
  const std::pair<double, const char*> labels[] = {
      {0.004, "0"},       {0.126, "0.13"},   {19.96, "20"},  {123456.4, "123,456"},
      {2500000, "2.5 M"}, {3.6e14, "360 T"}, {-0.5, "-0.5"}, {INFINITY, "∞"}};
  for (const auto& [value, text] : labels) EXPECT_EQ(valueLabelText(value), text);

  const std::pair<double, const char*> axes[] = {{4800, "5 k"}, {120000, "0.12 M"}, {2e8, "0.2 B"}};
  for (const auto& [value, text] : axes) EXPECT_EQ(axisNumberText(value), text);

  const std::tuple<double, const char*, double> sliders[] = {
      {0.6, "0.6", 0.6}, {1.4, "1", 1}, {98000, "98,000", 98000}, {102400, "102 k", 102000}};
  for (const auto& [value, text, stored] : sliders) {
    EXPECT_EQ(sliderReading(value).text, text);
    EXPECT_EQ(sliderReading(value).value, stored);
  }
}

class Picture : public ModelScreenTest {
 protected:
  using ModelScreenTest::ModelScreenTest;

  /// Of an image, in multiples of its size at rest.
  double sizeOf(const char* frame) {
    return driver.get(frame).xScale() / driver.app().context().scale.scaleFactor();
  }
  Point position() { return driver.app().modelView().visualManager.visualsGroup().position(); }
  void tapElement(ElementKey key) {
    driver.tap(driver.placeOf(key));
    driver.settle();
  }
};

/// With the proportions at which the home scale is 0.875.
class PictureByMouse : public Picture {
 protected:
  PictureByMouse() : Picture({.size = {500, 800}, .device = chromebookDevice}) {}

  void doubleClick(Point point) {
    driver.tap(point);
    driver.wait(100);
    driver.tap(point);
    driver.settle();
  }
};

TEST_F(Picture, ElementsAreSizedWithinTheRangeOfTheRun) {
  playUntil("194 yrs");
  EXPECT_DOUBLE_EQ(sizeOf("stickppl"), 1.3 * 0.9);
  EXPECT_TRUE(driver.sees("11,897"));
  driver.waitUntil([this] { return !driver.overlay().empty(); });
  EXPECT_DOUBLE_EQ(sizeOf("stickppl"), 0.4 * 0.9);
}

TEST_F(Picture, StressBeyondItsCapIsDrawnAtItsLargest) {
  for (const double capacity : {4000, 2000, 0}) {
    driver.answer({{VariableKey::resourceCapacity, capacity}});
    playUntil("20 yrs");
    EXPECT_DOUBLE_EQ(sizeOf("consumptionByCapacity"), 1.7 * 0.7);
    driver.choose("pauseIcon");
    driver.pinch(driver.placeOf(consumptionByCapacity), 100, 200);
    EXPECT_EQ(driver.sees("∞"), capacity == 0);
    driver.choose("resetIcon");
  }
}

TEST_F(Picture, PinchZoomsAboutTheFingersWithinLimitsAndPansOnlyWhenZoomedIn) {
  const double homeScale = driver.pictureScale();
  const Point home = position();
  driver.drag(driver.at(0.2, 0.6), driver.at(0.6, 0.7));
  EXPECT_EQ(position(), home);
  EXPECT_FALSE(driver.sees("Stress"));

  const Point stress = driver.placeOf(consumptionByCapacity);
  driver.pinch(stress, 100, 200);
  EXPECT_NEAR(driver.pictureScale(), 2 * homeScale, 1e-9);
  EXPECT_LT(distance(driver.placeOf(consumptionByCapacity), stress), 10);
  EXPECT_TRUE(driver.sees("Stress"));

  driver.drag(driver.at(0.05, 0.6), driver.at(1, 0.6));
  EXPECT_NEAR(position().x, home.x + 0.7 * phone.width, 1e-6);

  driver.pinch(stress, 20, 400);
  EXPECT_EQ(driver.pictureScale(), 7);
  driver.pinch(stress, 400, 20);
  EXPECT_EQ(driver.pictureScale(), homeScale);
  EXPECT_EQ(position(), home);
}

TEST_F(Picture, AFingerLiftedOverAPanelIsForgotten) {
  driver.choose("showGraphIcon");
  const double scale = driver.pictureScale();
  driver.press(driver.at(0.5, 0.5), 1);
  driver.move(driver.at(0.5, 0.95), 1);
  driver.release(driver.at(0.5, 0.95), 1);
  driver.drag(driver.at(0.5, 0.6), driver.at(0.5, 0.2));
  EXPECT_EQ(driver.pictureScale(), scale);
}

TEST_F(Picture, ADragWhileTheGraphRisesLeavesItWithinItsBounds) {
  driver.tap("showGraphIcon");
  driver.drag(driver.at(0.2, 0.4), driver.at(0.6, 0.6));
  driver.settle();
  const Point rest = position();
  driver.drag(driver.at(0.5, 0.4), driver.at(0.499, 0.4));
  EXPECT_LT(distance(position(), rest), 1);
}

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
  EXPECT_EQ(driver.pictureScale(), 0.65625);
}

TEST_F(PictureByMouse, AClickOpensThePanelUnlessTheScreenIsLeftFirst) {
  tapElement(birthMultiplier);
  driver.choose("Graphical Input (show graph)");
  EXPECT_TRUE(driver.sees("images/birthMultiplierPlot800.png"));
  driver.choose("(HIDE PLOT)");

  driver.tap(driver.placeOf(population));
  driver.choose("backIcon");
  EXPECT_FALSE(driver.sees("Population"));
}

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

  driver.tap(driver.placeOf(resourceConsumption));
  driver.wait(100);
  driver.choose("playIcon");
  tapElement(resourceConsumption);
  EXPECT_FALSE(isUp());
}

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
  driver.choose("backIcon");
  EXPECT_EQ(driver.scene(), sceneName::mainMenu);
}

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
      if (element.onTapInfo.isTableFn()) continue;
      EXPECT_LT(driver.get(element.onTapInfo.eqnText).width(), size.width) << element.title;
    }
  }
}

}  // namespace
}  // namespace quorvane
