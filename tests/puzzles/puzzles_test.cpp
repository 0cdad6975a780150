#include "support/model_screen_test.h"

namespace quorvane {
namespace {

constexpr const char* rightAnswers[] = {"Yes",
                                        "Six",
                                        "Both of the above",
                                        "All of the above",
                                        "A reinforcing loop",
                                        "Roughly around the same time as the baseline run",
                                        "No"};

class Puzzles : public testing::Test {
 protected:
  Puzzles() { driver.openPuzzle(1); }

  void solve(int number) {
    driver.waitForScene(sceneName::question(number));
    driver.choose(rightAnswers[number - 1]);
    driver.choose("Check Answer");
    // Twice, as an eager finger does.
    driver.tap("tickIcon");
    driver.wait(100);
    driver.choose("tickIcon");
  }

  /// The heights of all the radio buttons that are on.
  std::vector<double> litRows() {
    std::vector<double> rows;
    for (const Image* image : driver.shown<Image>()) {
      if (image->frame().name == "radioOn") rows.push_back(image->boundsOnScreen().center().y);
    }
    return rows;
  }

  Driver driver;
};

TEST_F(Puzzles, NoAnswerDoesNothingAndAWrongOneOnlyShakes) {
  const Stage& stage = driver.engine().stage;
  driver.tap("Check Answer");
  EXPECT_FALSE(driver.engine().nextDue());

  driver.choose("Yes");
  driver.tap(Point{0.15 * phone.width, driver.placeOf("No").y});
  driver.tap("Check Answer");
  driver.wait(25);
  EXPECT_EQ(stage.rotation(), -5);
  driver.choose("Check Answer");
  EXPECT_EQ(stage.rotation(), 0);
  EXPECT_THAT(litRows(), testing::ElementsAre(driver.placeOf("No").y));
  EXPECT_EQ(driver.overlay(), "");
  EXPECT_EQ(driver.savedRecord().levelUnlockedData, std::set{1});
}

/// A head shaken "no": it rocks the screen one way and the other, and leaves it level soon enough
/// that the user may try again at once. Past a twelfth of the width it would read as the screen
/// falling over, and under a fiftieth as nothing at all.
TEST_F(Puzzles, AWrongAnswerRocksTheScreenALittleEachWayAndLeavesItLevel) {
  driver.choose("No");
  const double width = driver.size().width;
  // The button lies far from the middle, about which the screen turns, so it moves the most.
  const Point home = driver.placeOf("Check Answer");
  driver.tap("Check Answer");
  double left = 0;
  double right = 0;
  for (double waited = Driver::frameTime; waited < 700; waited += Driver::frameTime) {
    driver.wait(Driver::frameTime);
    const Point move = driver.placeOf("Check Answer") - home;
    left = std::min(left, move.x);
    right = std::max(right, move.x);
    EXPECT_LE(distance(move, {}), waited > 400 ? 1e-6 : width / 12) << "at " << waited << " ms";
  }
  EXPECT_GT(right, width / 50);
  EXPECT_LT(left, -width / 50);
}

TEST_F(Puzzles, RightAnswersLeadFromOneToTheNextAndBackToTheMenu) {
  for (int number = 1; number <= puzzleCount; ++number) solve(number);
  EXPECT_EQ(driver.scene(), sceneName::puzzleMenu);
  EXPECT_THAT(
      driver.savedRecord().levelUnlockedData,
      testing::AllOf(testing::SizeIs(puzzleCount), testing::Each(testing::Le(puzzleCount))));
}

TEST_F(Puzzles, ARestartKeepsExactlyThoseUnlocked) {
  solve(1);
  solve(2);
  driver.restart();
  driver.openPuzzle(3);
  driver.goToMainMenu();
  driver.choose("&");
  driver.choose("Question 4");
  EXPECT_EQ(driver.scene(), sceneName::puzzleMenu);
}

TEST_F(Puzzles, ASecondCopyOfTheAppTakesNothingBack) {
  Driver second({.sharing = &driver.host()});
  for (int number = 1; number <= 3; ++number) solve(number);
  second.openChapter(2);
  EXPECT_EQ(driver.savedRecord().levelUnlockedData, (std::set{1, 2, 3, 4}));

  solve(4);
  EXPECT_EQ(driver.savedRecord().chapterUnlockedData, (std::set{1, 2}));
}

TEST_F(Puzzles, ATripToTheModelReturnsToTheQuestionAfresh) {
  const Point back = {0.1 * phone.width, 0.08 * phone.width};
  for (int number = 1; number <= puzzleCount; ++number) {
    SCOPED_TRACE(number);
    driver.waitForScene(sceneName::question(number));
    driver.choose(rightAnswers[number - 1]);
    driver.tap("Go to the Model");
    driver.waitUntil(
        [&] {
          driver.tap(back);
          return driver.scene() != sceneName::modelScene;
        },
        "a tap on the back icon to leave the model screen");
    driver.settle();
    ASSERT_EQ(driver.scene(), sceneName::question(number));
    EXPECT_EQ(iconsShown(driver), "back");
    EXPECT_FALSE(driver.sees("radioOn") || driver.sees("stickppl") || driver.sees("0 yr"));
    driver.choose("Check Answer");
    ASSERT_EQ(driver.overlay(), "");
    solve(number);
  }

  driver.openModel();
  driver.choose("backIcon");
  EXPECT_EQ(driver.scene(), sceneName::mainMenu);
}

}  // namespace
}  // namespace quorvane
