#include <gmock/gmock.h>

#include <set>

#include "support/stage_driver.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

class DrawingTest : public testing::Test {
 protected:
  std::vector<std::string> wrap(const char* words, const char* widestRow, Align align) {
    const double width = stage.ruler().textWidth(widestRow, Font::roboto) * 20 + 1;
    std::vector<std::string> rows;
    const TextStyle style{Font::roboto, 20, black, width, align};
    for (const auto& row : stage.add<Text>(words, Point{}, style).rows()) rows.push_back(row.text);
    return rows;
  }

  /// The greens along a row of pixels: 255 on the white stage, 0 on black.
  std::vector<int> scan(double y, int from = 0, int to = 400) {
    std::vector<int> greens;
    for (int x = from; x < to; ++x) greens.push_back(driver.colorAt({x + 0.0, y}).green);
    return greens;
  }

  static bool isPartial(int green) { return green > 0 && green < 255; }

  EngineDriver driver;
  Stage& stage = driver.engine().stage;
};

TEST_F(DrawingTest, WrapsAtWordsAndEvensOutCentredRows) {
  EXPECT_THAT(wrap("one two one two\n\nend", "one two one", Align::left),
              ElementsAre("one two one", "two", "", "end"));
  EXPECT_THAT(wrap("one two one two", "one two one", Align::center),
              ElementsAre("one two", "one two"));
  EXPECT_THAT(wrap("∞∞∞∞∞", "∞∞", Align::center), ElementsAre("∞∞", "∞∞", "∞"));
}

TEST_F(DrawingTest, TextStaysSharpWhenZoomed) {
  stage.add<Text>("I", Point{200.3, 200}, TextStyle{Font::roboto, 20}).setScale(7);
  const auto greens = scan(200);
  EXPECT_GT(std::count(greens.begin(), greens.end(), 0), 10);
  EXPECT_THAT(std::count_if(greens.begin(), greens.end(), isPartial), testing::AnyOf(1, 2));
}

TEST_F(DrawingTest, CirclesAreAntiAliasedAndGroupsFadeAndClip) {
  Group& group = stage.add();
  group.add<Circle>(Point{200, 200}, 100, black);
  const auto greens = scan(110);
  EXPECT_GE(std::count_if(greens.begin(), greens.end(), isPartial), 2);

  group.setClip({0, 0, 200, 400});
  group.setAlpha(0.5);
  EXPECT_NEAR(driver.colorAt({190, 200}).green, 127, 1);
  EXPECT_EQ(driver.colorAt({210, 200}), white);
}

// Sampling a large picture at a few points makes thin lines come and go as it moves; averaging it
// keeps the amount of ink the same.
TEST_F(DrawingTest, APictureDrawnSmallKeepsItsInkWhereverItStands) {
  auto& image = stage.add<Image>(wholeImage(stage.ruler(), "images/birthMultiplierPlot800.png"),
                                 Point{200, 200}, 0.2);
  std::set<double> inks;
  for (const double shift : {0.0, 0.2, 0.4, 0.6, 0.8}) {
    image.setPosition({200 + shift, 200 + shift});
    double ink = 0;
    for (int y = 160; y < 240; ++y) {
      for (const int green : scan(y, 150, 250)) ink += 255 - green;
    }
    inks.insert(ink);
  }
  EXPECT_LT(*inks.rbegin() / *inks.begin(), 1.05);
}

}  // namespace
}  // namespace quorvane
