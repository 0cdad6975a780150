// How the drawing record writes the canvas's calls, and the whole app on each build held against
// the record under tests/drawn. Only `scripts/record` renews it, with the record of the screens.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "common/sprite_sheets.h"
#include "support/drawing_record.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The ruler must be declared before the recorder, which is built from it. It also tells a test the
// stored size of an image.
class DrawingRecorderTest : public testing::Test {
 protected:
  CairoCanvas ruler{QUORVANE_RESOURCE_DIR, {100, 100}};
  DrawingRecorder recorder{ruler};
};

// A change of transform writes no line of its own; it shows only in the numbers of the calls after
// it.
TEST_F(DrawingRecorderTest, WritesEachCallInScreenPixelsWithWhatTheClipLeaves) {
  constexpr Color blue{0, 0, 255};
  recorder.clear({255, 193, 0});
  // From here x becomes 2x + 10 and y becomes 2y + 20, and lengths double. The first rectangle's
  // corner 10,10 is thus written as 30,40, its radius 4 as 8 and its outline 1 as 2.
  recorder.setTransform({.a = 2, .d = 2, .tx = 10, .ty = 20});
  recorder.pushClip({0, 0, 100, 50});
  recorder.drawRectangle({10, 10, 20, 10}, 4, {white, black, 1});
  // Lands at 190,100 and is 40 wide and high, but the clip ends at 210,120, so 20x20 of it is
  // left. The line keeps the full box as well as the cut one.
  recorder.drawRectangle({90, 40, 20, 20}, 0, {blue});
  const std::vector<Point> points = {{5, 5}, {50, 25}};
  recorder.drawLine(points, black.faded(0.4), 1.5);
  // The inner clip ends at 110,120 on the screen, which cuts the next rectangle to 20x20. Once it
  // is popped, the outer clip holds again.
  recorder.pushClip({0, 0, 50, 50});
  recorder.drawRectangle({40, 40, 20, 20}, 0, {blue});
  recorder.popClip();
  recorder.drawText("Hi", Font::roboto, 10, {5, 30}, black);
  // A quarter turn clockwise about the corner.
  recorder.setTransform({.a = 0, .b = 1, .c = -1, .d = 0, .tx = 100, .ty = 40});
  // The turned image is told by where its corner lands, 100,40, by its unturned size and by the
  // angle. This source box belongs to no frame, so its numbers are written out. White, in the call
  // after, counts as no tint.
  recorder.drawImage("images/icons800.png", {1, 2, 3, 4}, {0, 0, 10, 20}, {255, 0, 0, 0.5});
  recorder.drawImage("images/icons800.png", {1, 2, 3, 4}, {0, 0, 10, 20}, white);
  recorder.setTransform({.tx = 300});
  // The clip stays where it was set on the screen, whatever the transform does later. The circle
  // lies past its right edge at 210, and is still recorded, as clipped away.
  recorder.drawCircle({0, 0}, 4, {blue});
  recorder.popClip();
  EXPECT_THAT(recorder.take(),
              ElementsAre("clear #ffc100", "clip 10,20 200x100",
                          "rectangle 30,40 40x20 #ffffff radius 8 outline #000000 width 2",
                          "rectangle 190,100 40x40 #0000ff cut to 190,100 20x20",
                          "line #000000/0.4 width 3: 20,30 110,70", "clip 10,20 100x100",
                          "rectangle 90,100 40x40 #0000ff cut to 90,100 20x20", "end clip",
                          "text \"Hi\" Roboto-Regular 20 at 20,80 #000000",
                          "image icons800.png [1,2 3x4] 100,40 10x20 turned 90 tint #ff0000/0.5",
                          "image icons800.png [1,2 3x4] 100,40 10x20 turned 90",
                          "circle at 300,0 radius 4 #0000ff clipped away", "end clip"));
}

TEST_F(DrawingRecorderTest, NamesAFrameAsItsSheetDoesAndAWholeFileByTheFileAlone) {
  struct Sheet {
    const char* descriptor;
    const char* file;
    const char* frame;
  };
  for (const Sheet& sheet : {Sheet{"iconsData800", "icons800.png", "backIcon"},
                             Sheet{"modelVisualsDataA800", "modelVisualsA800.png", "stickppl"}}) {
    std::ifstream stream(std::string(QUORVANE_RESOURCE_DIR) + "/images/" + sheet.descriptor +
                         ".json");
    const SheetDescriptor descriptor(nlohmann::json::parse(stream), "");
    const Frame& frame =
        descriptor.getSheet().frames.at(*descriptor.getFrameIndex(sheet.frame) - 1);
    recorder.drawImage(std::string("images/") + sheet.file, frame.source, {0, 0, 10, 10}, white);
    EXPECT_THAT(recorder.take(),
                ElementsAre(std::string("image ") + sheet.file + ' ' + sheet.frame + " 0,0 10x10"));
  }
  const std::string plot = "images/birthMultiplierPlot800.png";
  // Only a source box of the file's full size is written without a box, so the size is asked of
  // the canvas, not written here.
  const Size whole = ruler.imageSize(plot);
  recorder.drawImage(plot, {0, 0, whole.width, whole.height}, {0, 0, 10, 10}, white);
  EXPECT_THAT(recorder.take(), ElementsAre("image birthMultiplierPlot800.png 0,0 10x10"));
}

/// The dots of a plot, one pixel apart, and then a circle of another look.
ScreenLines drawDots(DrawingRecorder& recorder, int count, double lastDotsHeight) {
  // The centres lie 10 pixels apart, at height 5 except for the last, which a test can shift by
  // itself.
  for (int index = 0; index < count; ++index) {
    const double height = index + 1 == count ? lastDotsHeight : 5;
    recorder.drawCircle({10.0 * index, height}, 2, {black});
  }
  // The other radius ends the run, which shows that the circle after it gets a line of its own.
  recorder.drawCircle({0, 0}, 3, {black});
  return recorder.take();
}

TEST_F(DrawingRecorderTest, WritesARunOfCirclesOfOneLookAsOneLineOfDots) {
  const ScreenLines dots = drawDots(recorder, 5, 5);
  // Five centres from 0 to 40 with radius 2 reach from -2 to 42 across and from 3 to 7 down: the
  // box -2,3 44x4.
  EXPECT_THAT(dots, ElementsAre(StartsWith("dots 5 radius 2 #000000 within -2,3 44x4 digest "),
                                "circle at 0,0 radius 3 #000000"));
  EXPECT_NE(drawDots(recorder, 5, 6).front(), dots.front()) << "a dot that moved leaves no mark";
  // Two circles alike are still too few for a line of dots and are written singly.
  EXPECT_THAT(drawDots(recorder, 2, 5),
              ElementsAre("circle at 0,5 radius 2 #000000", "circle at 10,5 radius 2 #000000",
                          "circle at 0,0 radius 3 #000000"));
}

class DrawingRecord : public testing::TestWithParam<RecordedBuild> {};

// GoogleTest takes only letters, digits and underscores in these names, and no name twice, so the
// builds' own names must keep to that.
INSTANTIATE_TEST_SUITE_P(On, DrawingRecord, testing::ValuesIn(recordedBuilds),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(DrawingRecord, EveryScreenIsDrawnAsTheRecordSays) {
  const ScreenRecord kept = readRecord(drawingFolder(GetParam()));
  // Stops here if no record is found, since otherwise the whole tour would be reported as a
  // difference.
  ASSERT_FALSE(kept.empty()) << "no record in " << drawingFolder(GetParam());
  const std::string differences = describeDifferences(kept, recordDrawingTour(GetParam()));
  EXPECT_TRUE(differences.empty())
      << "What the engine asks the canvas to draw differs from the record:\n"
      << differences
      << "If the drawing is meant to change, run scripts/record, read its change, and commit it "
         "with the change to the app.";
}

}  // namespace
}  // namespace quorvane
