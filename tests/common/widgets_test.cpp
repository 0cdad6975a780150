/*
 * Checks how ScaleManager picks an asset class for a screen, and how a Button answers presses on
 * its face, beside it and far away. The button tests send touches through an EngineDriver and
 * watch two things: the scale of the face and the number of times the callback ran.
 */
#include "common/widgets.h"

#include <gtest/gtest.h>

#include "support/stage_driver.h"

namespace quorvane {
namespace {

TEST(ScaleManager, PicksTheClassAndCorrectsForSquatScreens) {
  // The factor is the width over the number in the suffix, times the correction: 768 / 800 * 0.83
  // = 0.7968, and 1920 / 3200 * 0.5 = 0.3. Widths 899 and 900 lie on either side of a class
  // boundary.
  const std::tuple<Size, const char*, double, double> cases[] = {{{768, 1024}, "800", 0.83, 0.7968},
                                                                 {{899, 1800}, "800", 1, 1.12375},
                                                                 {{900, 1800}, "1600", 1, 0.5625},
                                                                 {{1080, 1920}, "1600", 1, 0.675},
                                                                 {{1920, 1080}, "3200", 0.5, 0.3}};
  for (const auto& [size, suffix, correction, factor] : cases) {
    const ScaleManager scale(size);
    EXPECT_EQ(scale.suffix(), suffix);
    EXPECT_EQ(scale.ARCorrection(), correction);
    EXPECT_DOUBLE_EQ(scale.ARScaleFactor(), factor);
  }
}

/// A button drawn 40 wide, with a hit area 120 wide.
class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    // Set before the button is made, so that 2 is the scale it has to return to.
    face.setScale(2);
    button = {face, [this] { ++releases; }, 2};
  }

  static constexpr Point on{200, 200};
  // 50 from the centre: outside the drawn half width of 20, inside the hit area's 60.
  static constexpr Point beside{250, 200};
  static constexpr Point away{10, 10};
  EngineDriver driver;
  // Comes from the driver's stage and is given to the button, so these three members keep this
  // order.
  Rectangle& face = driver.engine().stage.add<Rectangle>(on, Size{20, 20}, white);
  Button button;
  int releases = 0;
};

TEST_F(ButtonTest, ActsWhereverTheFingerLiftsAndOnlyShrinksWhenHitItself) {
  // A hit on the face shrinks it to nine tenths, 2 to 1.8. The second press beside it shows that
  // no shrinking lingers.
  for (const auto& [start, pressedScale] : {std::pair{beside, 2.0}, {on, 1.8}, {beside, 2.0}}) {
    driver.press(start);
    EXPECT_EQ(face.xScale(), pressedScale);
    driver.release(away);
    EXPECT_EQ(face.xScale(), 2);
  }
  driver.press(away);
  driver.release(on);
  EXPECT_EQ(releases, 3);
}

TEST_F(ButtonTest, HiddenWhilePressedItSpringsBackAndDoesNotAct) {
  for (const Point start : {on, beside}) {
    driver.press(start);
    button.setVisible(false);
    driver.wait(20);
    // Seen again before the finger lifts, so visibility at the release alone cannot tell that the
    // press was broken off.
    button.setVisible(true);
    driver.release(start);
    EXPECT_EQ(face.xScale(), 2);
  }
  EXPECT_EQ(releases, 0);
}

TEST_F(ButtonTest, ItsHitAreaTakesTouchesAndTapsOnlyWhileTheButtonIsSeen) {
  int touches = 0;
  int taps = 0;
  auto& beneath = driver.engine().stage.add<Rectangle>(on, driver.size(), white);
  beneath.onTouch([&](const TouchEvent&) { return ++touches > 0; });
  beneath.onTap([&](const TapEvent&) { return ++taps > 0; });
  // Added after the face, it would otherwise lie in front and take the touches first.
  beneath.toBack();
  const auto tapBeside = [&] {
    driver.tap(beside);
    driver.wait(400);
  };

  tapBeside();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(touches + taps, 0);
  button.setVisible(false);
  tapBeside();
  button.setVisible(true);
  face.setAlpha(0);
  tapBeside();
  // Two taps got through, one with the button hidden and one with its face at alpha 0, each with a
  // beginning and an end.
  EXPECT_EQ(touches, 4);
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace quorvane
