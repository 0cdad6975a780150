/*
 * Drives a slider inside a scrolling list to check which of the two takes a drag, and how the list
 * coasts, stops and springs back. Each test first calls build(), which sets the slider pointer
 * that scrolled() reads.
 */
#include <gtest/gtest.h>

#include "engine/scroll_list.h"
#include "engine/slider.h"
#include "support/stage_driver.h"

namespace quorvane {
namespace {

/// Ten rows of 100 in a list 400 high, with a slider from x = 100 to 300 in the third.
class ListTest : public testing::Test {
 protected:
  void build(ScrollList::Scrolling scrolling) {
    const auto drawRow = [this](Group& row, std::size_t index, Size) {
      if (index != 2) return;
      slider = &row.add<Slider>(Slider::Options{
          {200, 50}, {200, 10}, 30, 50, [this](double position) { reported = position; }});
    };
    driver.engine().stage.add<ScrollList>(
        driver.engine().transitions,
        ScrollList::Options{{0, 0, 400, 400}, scrolling, std::vector(10, 100.0), drawRow});
  }

  // The third row's middle starts at y = 250, so the slider's rise is the distance scrolled; it is
  // read even after the row has left the view.
  double scrolled() const { return 250 - slider->pointAt(0).y; }

  EngineDriver driver;
  Slider* slider = nullptr;
  double reported = 50;
};

TEST_F(ListTest, ASidewaysDragMovesTheSliderAndAnUprightOneScrolls) {
  build(ScrollList::Scrolling::stopsAtEnds);
  driver.press({120.6, 250});
  // (120.6 - 100) / 200 is 10.3 percent, reported as a whole number.
  EXPECT_EQ(reported, 10);
  driver.release({120.6, 250});
  // Ends beyond the slider's right end at 300, so the position stops at 100. The 100 upwards
  // scroll nothing, as the drag is mostly sideways.
  driver.drag({125, 250}, {390, 150});
  EXPECT_EQ(reported, 100);
  EXPECT_EQ(scrolled(), 0);

  driver.drag({150, 250}, {160, 130});
  // x = 150 would stand for 25, yet the last report is 100 once the list has the drag.
  EXPECT_EQ(reported, 100);
  EXPECT_EQ(scrolled(), 120);
}

TEST_F(ListTest, CoastsAfterAFlingAndStopsAtItsEnds) {
  build(ScrollList::Scrolling::stopsAtEnds);
  driver.drag({20, 300}, {20, 200}, /*fling=*/true);
  driver.wait(2000);
  // The finger itself covers 100; the rest is coasting.
  EXPECT_GT(scrolled(), 200);

  driver.engine().wheel({20, 20}, 5000);
  // Ten rows of 100 less the 400 in view leave 600 to scroll.
  EXPECT_EQ(scrolled(), 600);
  driver.press({20, 300});
  driver.move({20, 100});
  EXPECT_EQ(scrolled(), 600);
}

TEST_F(ListTest, BouncesBackFromBeyondAnEnd) {
  build(ScrollList::Scrolling::bounces);
  driver.press({20, 100});
  driver.move({20, 300});
  EXPECT_LT(scrolled(), -20);
  driver.cancel();
  driver.wait(1000);
  EXPECT_EQ(scrolled(), 0);
}

}  // namespace
}  // namespace quorvane
