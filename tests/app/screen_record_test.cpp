// How the record of the screens judges what a pupil sees and can press, on small stages, and how it
// tells a change.
#include <gmock/gmock.h>

#include "common/effects.h"
#include "support/screen_record.h"

namespace quorvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Puts shapes straight on the stage of a bare engine, so a test knows just what should be
// recorded. The driver must be declared before `stage`, which refers into its engine.
class StageRecordTest : public testing::Test {
 protected:
  Text& addText(Group& parent, std::string_view words, Point at) {
    return parent.add<Text>(words, at, TextStyle{.size = 20});
  }

  /// The index of the first line that starts so; fails if there is none.
  std::size_t lineOf(const ScreenLines& lines, std::string_view start) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.starts_with(start);
    });
    // EXPECT, because GoogleTest's ASSERT macros can only be used in functions that return void.
    // On a miss the function goes on to return the number of lines.
    EXPECT_NE(found, lines.end()) << "no line starts " << start;
    return static_cast<std::size_t>(found - lines.begin());
  }

  EngineDriver driver;
  Stage& stage = driver.engine().stage;
};

TEST_F(StageRecordTest, TellsBackToFrontAndLeavesOutWhatOpaqueBoxesHide) {
  addText(stage, "hidden", {200, 100});
  // Rectangles are placed by their centre, so this one reaches from 50,70 to 350,130 and lies over
  // the first text. At 0.95 it counts as opaque; the one at 0.5 further down does not, and the
  // text under it stays in the record.
  stage.add<Rectangle>(Point{200, 100}, Size{300, 60}, white.faded(0.95), 8);
  addText(stage, "over", {200, 100});
  addText(stage, "dimmed", {200, 300});
  stage.add<Rectangle>(Point{200, 300}, Size{300, 60}, black.faded(0.5));
  // Set last but told first: the background's line does not depend on when it was set.
  stage.setBackground(black);

  const ScreenLines lines = describeStage(driver);
  EXPECT_EQ(lines.front(), "background #000000");
  EXPECT_THAT(lines, Not(Contains(HasSubstr("\"hidden\""))));
  EXPECT_THAT(lines, Contains("rectangle 50,70 300x60 #ffffff/0.95 radius 8"));
  // A line's place in the record is its depth on the stage: the later of two lines is the one in
  // front.
  EXPECT_LT(lineOf(lines, "rectangle 50,70"), lineOf(lines, "text \"over\""));
  EXPECT_LT(lineOf(lines, "text \"dimmed\""), lineOf(lines, "rectangle 50,270"));
}

TEST_F(StageRecordTest, TellsOutlinesCornersAndAlignmentWhereTheyShow) {
  // The corner radius is drawn at most half the shorter side.
  stage.add<Rectangle>(Point{200, 60}, Size{100, 40}, white, 30).setStroke(black, 3);
  const TextStyle style{.size = 20, .wrapWidth = 300, .align = Align::right};
  // Alignment can be seen only between rows of unlike length, so it is told for this text and not
  // for the single row, though both have the same style.
  stage.add<Text>("a short row\na much longer row than that", Point{200, 200}, style);
  stage.add<Text>("one row", Point{200, 300}, style);

  const ScreenLines lines = describeStage(driver);
  // Half the shorter side is 40 / 2 = 20, so the radius of 30 is told as 20. The outline does not
  // widen the box.
  EXPECT_THAT(lines, Contains("rectangle 150,40 100x40 #ffffff radius 20 outline #000000 width 3"));
  EXPECT_THAT(lines,
              Contains(AllOf(StartsWith("text \"a short row\""), HasSubstr(" aligned right"))));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("text \"one row\""), Not(HasSubstr(" aligned")))));
}

TEST_F(StageRecordTest, LeavesOutWhatAClipCutsAwayAndTellsWhatItCuts) {
  Group& list = stage.add();
  // The clip runs from 100 to 200 down the screen. "sliver", about 24 high around 210, keeps some
  // 2 pixels inside it, too little to be told. "half", around 200, keeps half its height and is
  // told with its cut.
  list.setClip({0, 100, 400, 100});
  // A row of 20 px type stands about 24 px high.
  addText(list, "sliver", {100, 200 + 10});
  addText(list, "half", {300, 200});
  addText(list, "inside", {200, 150});

  const ScreenLines lines = describeStage(driver);
  EXPECT_THAT(lines, Not(Contains(HasSubstr("\"sliver\""))));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("text \"half\""), HasSubstr(" cut to "))));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("text \"inside\""), Not(HasSubstr(" cut")))));
}

TEST_F(StageRecordTest, ListsWhereAPressLandsAsTheAppTakesIt) {
  // A button with a wider hit area that hands it its touches, and one whose face is hidden, whose
  // area lets a press through.
  Text& shown = addText(stage, "on", {100, 100});
  effects::click(shown);
  // The wider area is what the record gives: 102x106 around 100,100, under the name of the text it
  // serves.
  effects::addBuffer(shown, 3);
  Text& hidden = addText(stage, "off", {300, 100});
  effects::click(hidden);
  effects::addBuffer(hidden, 3);
  // The area around it is not hidden itself, yet must give no press line once the text it serves
  // is out of sight.
  hidden.setVisible(false);
  // A round button takes a press by its shape, and its words take none of their own.
  Group& round = stage.add();
  round.add<Circle>(Point{100, 250}, 30, white);
  addText(round, "go", {100, 250});
  // The handler sits on the group, so there is one press line for circle and words together: the
  // circle's box, marked round and named by the words.
  effects::click(round);
  // A place outside its list's clip takes none.
  Group& list = stage.add();
  // The clip ends at 350 and the rectangle begins at 355, so no part of it can be pressed,
  // although its handler would take the touch.
  list.setClip({0, 300, 400, 50});
  list.add<Rectangle>(Point{200, 370}, Size{100, 30}, white).onTouch([](const TouchEvent&) {
    return true;
  });

  // Describes the stage afresh at each call, as it is used both before and after the backdrop is
  // added.
  const auto presses = [&] {
    ScreenLines lines = describeStage(driver);
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("press "); });
    return lines;
  };
  EXPECT_THAT(presses(),
              ElementsAre("press \"on\" 49,47 102x106", "press \"go\" 70,220 60x60 round"));

  // Nothing beneath a backdrop that takes every touch is within reach.
  stage.add<Rectangle>(Point{200, 200}, Size{400, 400}, black.faded(0.5)).swallowInput();
  // The backdrop spans 0 to 400 both ways and so lies over both earlier places. It is half clear:
  // what is under it can still be seen but no longer pressed, which is why sight and reach are
  // judged apart.
  EXPECT_THAT(presses(), ElementsAre("press rectangle #000000/0.5 0,0 400x400"));
}

TEST_F(StageRecordTest, TellsWhichBoxNowCoversAThingThatWent) {
  Rectangle& label = stage.add<Rectangle>(Point{200, 100}, Size{120, 40}, white);
  Text& words = addText(stage, "0 yr", {200, 100});
  const ScreenLines before = describeStage(driver);
  // The whole line is kept, since the text's measured box is part of it and the expected
  // differences below must repeat it exactly.
  const std::string line = before[lineOf(before, "text \"0 yr\"")];

  label.toFront();
  Covered covered;
  // Fills `covered` with what hides things on this stage, from which the comparison takes its "now
  // covered by" note. Without it a lost line could not be told apart from a thing that was
  // removed.
  const ScreenLines covering = describeStage(driver, {}, &covered);
  EXPECT_EQ(describeDifferences(before, covering, covered),
            "  - " + line + "\n    now covered by rectangle 140,80 120x40 #ffffff\n");

  // Words that are hidden are not covered by the box behind them.
  words.toFront();
  words.setVisible(false);
  // Emptied so that the note from the first half cannot turn up in the second.
  covered.clear();
  const ScreenLines hiding = describeStage(driver, {}, &covered);
  EXPECT_EQ(describeDifferences(before, hiding, covered), "  - " + line + "\n");
}

TEST(RecordDifferences, TellsOnlyTheDotsThatMoved) {
  const ScreenLines before = {"graph up", "dots radius 2 #ff0000: 1,1 2,2 3,3 4,4", "press area"};
  const ScreenLines after = {"graph up", "dots radius 2 #ff0000: 1,1 2,5 3,3 4,4 5,5",
                             "press area"};
  // The line is compared dot by dot: only 2,2 has moved, and 5,5 is new. The 5 in "1 of 5" counts
  // the dots there are now, the new one included.
  EXPECT_EQ(describeDifferences(before, after),
            "  ~ dots radius 2 #ff0000: 1 of 5 moved: 2,2->2,5; 1 more: 5,5\n");
}

TEST(RecordDifferences, TellsALineThatOnlyMovedWhereItCame) {
  const ScreenLines before = {"background", "panel", "backdrop", "text \"words\""};
  const ScreenLines after = {"background", "backdrop", "panel", "text \"other words\""};
  // Panel and backdrop have changed places, but one move explains it, so only the backdrop is
  // told, with the line it now follows. A text whose words changed is a loss and a gain, not a
  // move.
  EXPECT_EQ(describeDifferences(before, after),
            "  > backdrop\n    now after background\n"
            "  - text \"words\"\n  + text \"other words\"\n");
}

TEST(RecordDifferences, TellsAChangeThatScreensShareOnceAndCountsWhatItLeavesOut) {
  ScreenRecord before;
  ScreenRecord after;
  for (const char* stop : {"a", "b", "c"}) {
    before[stop] = {"same", "text \"old\""};
    after[stop] = {"same", "text \"new\""};
  }
  before["d"] = {"one", "two", "three"};
  after["d"] = {"1", "2", "3"};
  EXPECT_EQ(describeDifferences(before, after),
            "a, b and c:\n  - text \"old\"\n  + text \"new\"\n"
            "d:\n  - one\n  - two\n  - three\n  + 1\n  + 2\n  + 3\n");
  // With room for four lines, the shared change takes three, its header and two lines. The change
  // on "d" does not fit and is left out whole; the count of 6 covers its lines without the header.
  EXPECT_EQ(describeDifferences(before, after, {}, 4),
            "a, b and c:\n  - text \"old\"\n  + text \"new\"\n"
            "... left out: 6 more lines of change\n");
}

TEST(RecordDifferences, NamesEveryScreenThatAChangeIsOnOverAsManyLinesAsItTakes) {
  ScreenRecord before;
  ScreenRecord after;
  for (int page = 10; page < 22; ++page) {
    const std::string stop = "storyScenes.chapter4.scene" + std::to_string(page);
    before[stop] = {"text \"old\""};
    after[stop] = {"text \"new\""};
  }
  // The twelve names fill four lines, broken only between names, and the last is joined by "and".
  // With the two lines of change that makes six, so a limit of five, as tried below, leaves the
  // whole change out.
  EXPECT_EQ(
      describeDifferences(before, after),
      "storyScenes.chapter4.scene10, storyScenes.chapter4.scene11, storyScenes.chapter4.scene12,\n"
      "storyScenes.chapter4.scene13, storyScenes.chapter4.scene14, storyScenes.chapter4.scene15,\n"
      "storyScenes.chapter4.scene16, storyScenes.chapter4.scene17, storyScenes.chapter4.scene18,\n"
      "storyScenes.chapter4.scene19, storyScenes.chapter4.scene20 and "
      "storyScenes.chapter4.scene21:\n"
      "  - text \"old\"\n  + text \"new\"\n");
  // A header of four lines counts as four.
  EXPECT_EQ(describeDifferences(before, after, {}, 5), "... left out: 2 more lines of change\n");
}

}  // namespace
}  // namespace quorvane
