// Checks the files that the build made, as the app will find them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "sim/pop_dyn.h"

namespace quorvane {
namespace {

using nlohmann::json;

const std::filesystem::path imageDir = QUORVANE_RESOURCE_DIR "/images";
// Sizes in this file are given for class 1600, and the other classes are in proportion: a sheet
// 820 wide is 410 wide in class 800 and 1640 in class 3200.
constexpr int sizeClasses[] = {800, 1600, 3200};

struct Picture {
  int width = 0;
  int height = 0;
  /// Premultiplied, alpha in the top byte.
  std::vector<std::uint32_t> pixels;

  // The check covers the whole vector and not the row: an x equal to width would give the first
  // pixel of the next row. Callers keep x and y within the picture themselves.
  std::uint32_t& at(int x, int y) { return pixels.at(y * width + x); }
};

Picture readPicture(const std::string& name) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png((imageDir / name).c_str());
  Picture picture{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  // The pixels belong to the surface, so they are copied before it is destroyed. One run of width
  // * height values is enough because cairo's rows of 32-bit pixels have no padding.
  picture.pixels.assign(data, data + picture.width * picture.height);
  cairo_surface_destroy(surface);
  return picture;
}

// One sheet of frames, which exists as a picture and a JSON descriptor in each size class. Width
// and height are the sheet's in class 1600. The letter goes after "Data" in the descriptor's name
// but straight after the stem in the picture's: modelVisualsDataA800.json describes
// modelVisualsA800.png.
struct Family {
  std::string stem;
  std::string letter;
  int width;
  int height;
  // Separated by spaces, in the order of their numbers: the first name must have number 1 in the
  // descriptor's frameIndex. Adding or moving a name here shifts the numbers expected of those
  // after it.
  std::string frameNames;

  json descriptor(int sizeClass) const {
    const std::string name = stem + "Data" + letter + std::to_string(sizeClass) + ".json";
    return json::parse(std::ifstream(imageDir / name));
  }
  json frame(const std::string& name, int sizeClass) const {
    const json data = descriptor(sizeClass);
    // frameIndex counts from 1 and the array from 0, so frame number 1 is frames[0]. An unknown
    // name makes at() throw.
    return data.at("sheet").at("frames").at(data.at("frameIndex").at(name).get<int>() - 1);
  }
  Picture picture(int sizeClass) const {
    return readPicture(stem + letter + std::to_string(sizeClass) + ".png");
  }
};

const Family icons{
    "icons", "", 820, 492,
    "backIcon cameraIcon chevron exitIcon helpIcon infoIcon pauseIcon playIcon "
    "rateIcon resetIcon showGraphIcon showHideIcon slidersIcon tickIcon whiteChevron"};
const Family arrows{"modelArrows", "", 838, 352,
                    "birthMultiToBirth fractBirthToBirth populationToBirths "
                    "populationToConsumption stressToBirthMultiplier stressToDegradationMulti"};
const Family modelA{"modelVisuals", "A", 852, 904,
                    "fractionalDegradationRate resourceCapacity resourceConsumption stickppl"};
const Family modelB{"modelVisuals", "B", 744, 756,
                    "birthMultiplier deathMultiplier fractionalBirth fractionalDeath"};
const Family modelC{"modelVisuals", "C", 912, 820,
                    "consumptionByCapacity degradationMultiplier flowArrow1 flowArrow2 flowArrow3 "
                    "resourcePerPerson"};
const Family story{"storyVisuals", "", 920, 732, "popProj popgraph rocket techBulb"};
const Family storyB{"storyVisuals", "B", 880, 388, "plough solarPanel"};

// A frame's place on its sheet. Right and bottom are the first column and row outside it: x 2 with
// width 160 gives right 162.
struct Rectangle {
  explicit Rectangle(const json& frame)
      : left(frame.at("x")),
        top(frame.at("y")),
        right(left + frame.at("width").get<int>()),
        bottom(top + frame.at("height").get<int>()) {}

  /// The transparent pixels between the two; negative if they overlap.
  int gapTo(const Rectangle& other) const {
    // At most one gap per axis can be positive, and the rectangles are apart if either axis has
    // one. In icons of class 1600 the chevron spans 494 to 594 across and 330 to 490 down, the
    // tickIcon 658 to 818 and 166 to 288: the gaps are 64, -324, -324 and 42, so the result is 64.
    // Rectangles that touch give 0.
    return std::max(
        {other.left - right, left - other.right, other.top - bottom, top - other.bottom});
  }

  // Members are initialised in this order, so left and top must stay ahead of right and bottom,
  // which are computed from them.
  int left, top, right, bottom;
};

/// Removes the rectangle's ink from the picture and returns it.
std::vector<std::uint32_t> liftInk(Picture& picture, const Rectangle& rectangle) {
  std::vector<std::uint32_t> ink;
  for (int y = rectangle.top; y < rectangle.bottom; ++y) {
    for (int x = rectangle.left; x < rectangle.right; ++x) {
      // Colours are premultiplied, so a fully transparent pixel is 0 and anything else counts as
      // ink. Setting it to 0 lets a caller lift frame after frame and then look at what is left.
      if (picture.at(x, y) != 0) ink.push_back(std::exchange(picture.at(x, y), 0));
    }
  }
  return ink;
}

// The parameter is a pointer to one of the constants above, and the suite's name generator tells
// the families apart by stem and letter, as in storyVisuals and storyVisualsB.
class EverySheet : public testing::TestWithParam<const Family*> {};

INSTANTIATE_TEST_SUITE_P(Families, EverySheet,
                         testing::Values(&icons, &arrows, &modelA, &modelB, &modelC, &story,
                                         &storyB),
                         [](const auto& test) { return test.param->stem + test.param->letter; });

TEST_P(EverySheet, KeepsItsNumberingAndScalesExactlyWithTheClass) {
  const Family& family = *GetParam();
  json numbers = json::object();
  std::istringstream names(family.frameNames);
  // The size is read before the name goes in, so the first name gets 1, the second 2 and so on.
  for (std::string name; names >> name;) numbers.emplace(name, numbers.size() + 1);
  const json reference = family.descriptor(1600).at("sheet").at("frames");

  for (const int sizeClass : sizeClasses) {
    SCOPED_TRACE(sizeClass);
    const json descriptor = family.descriptor(sizeClass);
    const json& sheet = descriptor.at("sheet");
    const Picture picture = family.picture(sizeClass);
    EXPECT_EQ(descriptor.at("frameIndex"), numbers);
    // Multiplying both sides instead of dividing keeps the comparison exact in whole numbers: a
    // width of 410 in class 800 passes because 410 * 1600 equals 820 * 800. A division could hide
    // a remainder.
    EXPECT_EQ(picture.width * 1600, family.width * sizeClass);
    EXPECT_EQ(picture.height * 1600, family.height * sizeClass);
    EXPECT_EQ(sheet.at("width"), picture.width);
    EXPECT_EQ(sheet.at("height"), picture.height);

    // This has to stop the test on a mismatch, because the loop indexes the sheet's frames without
    // a range check.
    ASSERT_EQ(sheet.at("frames").size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // The offsets and untrimmed sizes are left out because they need not scale exactly: the
      // chevron's untrimmed width is 198 in class 3200 and 99 in class 1600, which has no whole
      // half for class 800.
      for (const char* key : {"x", "y", "width", "height"}) {
        EXPECT_EQ(sheet.at("frames")[i].at(key).get<int>() * 1600,
                  reference[i].at(key).get<int>() * sizeClass)
            << key << " of frame " << i + 1;
      }
    }
  }
}

// Scaling blends a frame's rim with the pixels just outside it, so those must be transparent.
TEST_P(EverySheet, HasItsFramesApartWithNothingBetweenThem) {
  for (const int sizeClass : sizeClasses) {
    const json frames = GetParam()->descriptor(sizeClass).at("sheet").at("frames");
    // A fresh copy for each class, since lifting the frames' ink below empties it.
    Picture picture = GetParam()->picture(sizeClass);
    std::vector<Rectangle> earlier;
    for (const json& frame : frames) {
      SCOPED_TRACE(std::to_string(sizeClass) + " " + frame.dump());
      const Rectangle rectangle(frame);
      // The strict comparisons leave at least one pixel between a frame and the sheet's edge. They
      // also keep liftInk inside the picture, which is why a failure ends the test here.
      ASSERT_TRUE(rectangle.left > 0 && rectangle.right < picture.width);
      ASSERT_TRUE(rectangle.top > 0 && rectangle.bottom < picture.height);
      // Two pixels in every class, the smallest included, give each neighbour a transparent one of
      // its own to blend with.
      for (const Rectangle& other : earlier) EXPECT_GE(rectangle.gapTo(other), 2);
      EXPECT_FALSE(liftInk(picture, rectangle).empty());
      earlier.push_back(rectangle);
    }
    // By now each frame's ink has been set to 0, so anything above 0 lies outside the frames.
    EXPECT_EQ(std::ranges::max(picture.pixels), 0U) << "stray ink at " << sizeClass;
  }
}

TEST(Sheets, DescribeTrimmedAndUntrimmedFrames) {
  // The values of each case below are matched to these keys by position. Four values describe an
  // untrimmed frame, eight a trimmed one.
  const std::vector<std::string> keys{"x",       "y",       "width",          "height",
                                      "offsetX", "offsetY", "untrimmedWidth", "untrimmedHeight"};
  const struct {
    const Family& family;
    const char* name;
    int sizeClass;
    std::vector<int> values;
  } cases[] = {
      {icons, "backIcon", 1600, {2, 2, 160, 160}},
      {icons, "tickIcon", 1600, {658, 166, 160, 122}},
      {icons, "chevron", 800, {247, 165, 50, 80}},
      {icons, "chevron", 1600, {494, 330, 100, 160, 0, 0, 99, 160}},
      {icons, "chevron", 3200, {988, 660, 200, 320, 0, 0, 198, 320}},
      {arrows, "stressToBirthMultiplier", 1600, {2, 2, 420, 348, 60, 72, 536, 472}},
      {modelA, "stickppl", 800, {1, 231, 200, 220, 30, 16, 250, 250}},
      {modelA, "stickppl", 1600, {2, 462, 400, 440, 60, 32, 500, 500}},
      {modelB, "birthMultiplier", 1600, {2, 406, 348, 348, 24, 24, 400, 400}},
      {modelC, "flowArrow1", 1600, {664, 580, 218, 126, 16, 54, 250, 250}},
      {story, "popgraph", 1600, {2, 2, 432, 728, 34, 162, 500, 1000}},
  };
  for (const auto& [family, name, sizeClass, values] : cases) {
    json expected;
    // Keys without a value are not added, and whole objects are compared, so an untrimmed frame
    // fails if its descriptor carries an offset or untrimmed size after all.
    for (std::size_t i = 0; i < values.size(); ++i) expected[keys[i]] = values[i];
    EXPECT_EQ(family.frame(name, sizeClass), expected) << name << " at " << sizeClass;
  }
}

TEST(Sheets, KeepTintedFramesWhite) {
  const std::pair<const Family&, const char*> tinted[] = {
      {icons, "tickIcon"}, {modelC, "flowArrow1"}, {modelC, "flowArrow2"}, {modelC, "flowArrow3"}};
  // The palette may move a pixel on an edge by a few steps.
  const auto isWhite = [](std::uint32_t pixel) {
    // In premultiplied white each colour channel equals alpha, so the difference is 0 at any
    // opacity. 0x80707080 gives 0x80 - 0x70 = 16 and passes. The arithmetic is unsigned: a least
    // channel above alpha wraps round to a huge number and fails.
    return (pixel >> 24) - std::min({pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff}) <= 24;
  };
  for (const auto& [family, name] : tinted) {
    for (const int sizeClass : sizeClasses) {
      Picture picture = family.picture(sizeClass);
      const auto ink = liftInk(picture, Rectangle(family.frame(name, sizeClass)));
      EXPECT_TRUE(std::ranges::all_of(ink, isWhite)) << name << " at " << sizeClass;
    }
  }
}

TEST(Sheets, HoldTheRadioButtonOffThenOn) {
  for (const int sizeClass : sizeClasses) {
    Picture picture = readPicture(std::to_string(sizeClass) + "radioButtonSheet.png");
    // Two square buttons stand side by side: in class 1600 each is 160 wide, and the sheet is 320
    // by 160. The middles of the left and right halves are sampled below.
    const int side = sizeClass / 10;
    ASSERT_EQ(picture.width, 2 * side);
    ASSERT_EQ(picture.height, side);
    EXPECT_EQ(picture.at(side / 2, side / 2), 0xffffffff);
    EXPECT_EQ(picture.at(side + side / 2, side / 2), 0xff01579b);
  }
}

TEST(Plots, ShowEachMultiplierInItsColourAndDirection) {
  const struct {
    std::string stem;
    std::uint32_t colour;
    bool rises;
  } cases[] = {{"birthMultiplierPlot", 0xff00b0ff, false},
               {"MortalityMultiplierPlot", 0xff01579b, true},
               {"DegradationMultiplierPlot", 0xffb71c1c, true}};
  for (const auto& [stem, colour, rises] : cases) {
    for (const int sizeClass : sizeClasses) {
      SCOPED_TRACE(stem + std::to_string(sizeClass));
      const Picture plot = readPicture(stem + std::to_string(sizeClass) + ".png");
      ASSERT_EQ(plot.width * 1600, 900 * sizeClass);
      ASSERT_EQ(plot.height * 1600, 620 * sizeClass);

      // Pixels run from the top down, so the first of the colour is the curve's highest.
      const auto peak = std::ranges::find(plot.pixels, colour);
      // Without a pixel of the colour there is no column to work out, so the test stops here.
      ASSERT_NE(peak, plot.pixels.end());
      // The remainder by the width is the column: index 100500 in a plot 900 wide is row 111,
      // column 600. That lies right of 450, so the curve rises.
      EXPECT_EQ((peak - plot.pixels.begin()) % plot.width > plot.width / 2, rises);
    }
  }
}

/// What a pupil reads off a multiplier's plot: its axes, its ticks and its curve, in the pixels of
/// one size class.
class PlotPicture {
 public:
  struct Kind {
    std::string stem;
    VariableKey variable;
    std::uint32_t colour;
    /// The multiplier axis runs from 0 to `top`, with a tick every `step`.
    double top;
    double step;
  };

  // Where the axes cross and how far they reach, in pixels of class 1600. Stress runs from 0 to
  // 2.25 across, past both ends of the tables, with a tick every 0.5.
  static constexpr double left = 190;
  // The axes cross at (190, 460) in a picture of 900 by 620, and reach right to 860 and up to 40.
  // Changes to the drawn layout must be repeated in these constants, as the conversions between
  // pixels and values rest on them.
  static constexpr double bottom = 460;
  static constexpr double width = 670;
  static constexpr double height = 420;
  static constexpr double maxStress = 2.25;
  static constexpr double stressStep = 0.5;
  static constexpr double curveWidth = 13;
  static constexpr std::uint32_t ink = 0xff263238;

  // Reads the picture by its stem and class, and the table from a model built just for this. The
  // table's values are copied into members because the model, which the reference points into,
  // ends with the constructor. A variable that is not a table makes the cast throw.
  PlotPicture(const Kind& kind, int sizeClass)
      : kind_(kind),
        scale_(sizeClass / 1600.0),
        name_(kind.stem + std::to_string(sizeClass)),
        picture_(readPicture(name_ + ".png")) {
    const ModelClass model = popDyn();
    const auto& table =
        dynamic_cast<const TableFnClass&>(*model.getVarsTable().at(toText(kind.variable)));
    outputs_ = table.getOutputArray();
    minInput_ = table.getTableMinInput();
    maxInput_ = table.getTableMaxInput();
  }

  const std::string& name() const { return name_; }
  const Kind& kind() const { return kind_; }
  Picture& picture() { return picture_; }
  double scale() const { return scale_; }
  /// The curve's width in this picture's pixels.
  double lineWidth() const { return curveWidth * scale_; }

  /// Where the value lies on the picture, in pixels, as the ticks mark it.
  Point at(double stress, double value) const {
    // Pixels count downwards, so a higher value gives a smaller y. With top 1 in class 1600,
    // stress 1.25 and value 0.4 lie at x = 190 + 670 * 1.25 / 2.25 = 562.2 and y = 460 - 420 * 0.4
    // = 292; class 800 halves both.
    return {scale_ * (left + width * stress / maxStress),
            scale_ * (bottom - height * value / kind_.top)};
  }
  // This and valueAt undo the conversion in at(), so the failure messages can give a pixel as a
  // reading. Change the three together.
  double stressAt(double x) const { return (x / scale_ - left) / width * maxStress; }
  double valueAt(double y) const { return (bottom - y / scale_) / height * kind_.top; }

  /// As a run reads the table: straight from slot to slot, and level beyond its ends.
  double tableValue(double stress) const {
    // The position in the table as a fraction: 0 at the least input, lastSlot at the greatest. For
    // 3.25 the result lies a quarter of the way from outputs_[3] to outputs_[4].
    const double slot = (stress - minInput_) * TableFnClass::lastSlot / (maxInput_ - minInput_);
    if (slot <= 0) return outputs_.front();
    // Returning at lastSlot too keeps below + 1 within the array.
    if (slot >= TableFnClass::lastSlot) return outputs_.back();
    const auto below = static_cast<std::size_t>(slot);
    return std::lerp(outputs_[below], outputs_[below + 1], slot - static_cast<double>(below));
  }

  /// The table's points, and the ends of the stress axis, in pixels.
  std::vector<Point> tablePath() const {
    // The two extra points, here and at the end, add the level stretches between the table's ends
    // and the ends of the axis. Without them the curve's pixels there would count as strays.
    std::vector<Point> path{at(0, tableValue(0))};
    for (int slot = 0; slot <= TableFnClass::lastSlot; ++slot) {
      const double stress =
          std::lerp(minInput_, maxInput_, static_cast<double>(slot) / TableFnClass::lastSlot);
      path.push_back(at(stress, tableValue(stress)));
    }
    path.push_back(at(maxStress, tableValue(maxStress)));
    return path;
  }

  /// The pixel in which the point lies, or 0 outside the picture.
  std::uint32_t pixel(Point point) {
    // Rounding down matters left of and above the picture: a cast alone would turn -0.5 into 0, a
    // pixel inside.
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return 0;
    return picture_.at(x, y);
  }

  /// Whether the pixel is of the curve's colour, or so nearly that only a rim of it is blended.
  bool isCurve(std::uint32_t pixel) const { return near(pixel, kind_.colour); }

  // Each of the four channels may differ by up to 32. Alpha is among them, so a transparent pixel
  // never passes for an opaque colour. The casts to int let a difference be negative before
  // std::abs.
  static bool near(std::uint32_t pixel, std::uint32_t colour) {
    for (const int shift : {0, 8, 16, 24}) {
      if (std::abs(static_cast<int>(pixel >> shift & 0xff) -
                   static_cast<int>(colour >> shift & 0xff)) > 32) {
        return false;
      }
    }
    return true;
  }

  /// What a pupil reads at the point: "multiplier 0.4 at stress 1.25 (pixel 300,120)".
  std::string describe(Point point) const {
    return "multiplier " + number(valueAt(point.y)) + " at stress " + number(stressAt(point.x)) +
           ' ' + pixelName(point);
  }

  static std::string number(double value) {
    std::ostringstream text;
    text << std::setprecision(3) << value;
    return text.str();
  }

  static std::string pixelName(Point point) {
    return "(pixel " + std::to_string(static_cast<int>(point.x)) + ',' +
           std::to_string(static_cast<int>(point.y)) + ')';
  }

 private:
  // Keep the order of these members: picture_ is read from name_ while the constructor initialises
  // them, so name_ must come first.
  Kind kind_;
  double scale_;
  std::string name_;
  Picture picture_;
  /// The model's table for the multiplier.
  TableFnClass::OutputArray outputs_{};
  double minInput_ = 0;
  double maxInput_ = 0;
};

std::string hex(std::uint32_t pixel) {
  std::ostringstream text;
  // Alpha is dropped and leading zeros are kept: 0xff01579b becomes #01579b, not #1579b.
  text << '#' << std::hex << std::setfill('0') << std::setw(6) << (pixel & 0xffffff);
  return text.str();
}

// The shortest distance from the point to any stretch of the path. Neighbouring points of the path
// must differ, since each stretch's squared length is a divisor. A path of fewer than two points
// gives infinity.
double distanceToPath(Point point, const std::vector<Point>& path) {
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Point from = path[i - 1];
    const Point along = path[i] - from;
    const double length2 = along.x * along.x + along.y * along.y;
    // How far along the stretch the nearest point lies, held between its ends. From (0, 0) to (10,
    // 0), the point (13, 4) gives 1.3, clamped to 1: the foot is (10, 0) and the distance 5.
    const double t = std::clamp(
        ((point.x - from.x) * along.x + (point.y - from.y) * along.y) / length2, 0.0, 1.0);
    const Point foot = from + along * t;
    nearest = std::min(nearest, distance(point, foot));
  }
  return nearest;
}

// GoogleTest finds this by its argument's namespace and prints the stem for a parameter, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const PlotPicture::Kind& kind, std::ostream* out) {
  *out << kind.stem;
}

using enum VariableKey;

// Each in the colour of the flow that it acts on.
const PlotPicture::Kind plotKinds[] = {
    {"birthMultiplierPlot", birthMultiplier, 0xff00b0ff, 1, 0.2},
    {"MortalityMultiplierPlot", deathMultiplier, 0xff01579b, 5, 1},
    {"DegradationMultiplierPlot", degradationMultiplier, 0xffb71c1c, 1, 0.2},
};

class EveryPlot : public testing::TestWithParam<std::tuple<PlotPicture::Kind, int>> {
 protected:
  // Built anew for each test, so each one reads the picture and the table again.
  PlotPicture plot_{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Plots, EveryPlot,
                         testing::Combine(testing::ValuesIn(plotKinds),
                                          testing::ValuesIn(sizeClasses)),
                         [](const auto& test) {
                           return std::get<0>(test.param).stem +
                                  std::to_string(std::get<1>(test.param));
                         });

// A pupil reads the curve against the ticks, so those must stand at their values.
TEST_P(EveryPlot, MarksEveryTickAtItsValue) {
  // Beyond the curve's stroke, where that runs along an axis, and within the tick.
  const double reach = 10.5 * plot_.scale();
  // 0.5 is exact in binary, so the sum needs no margin: the ticks are at 0, 0.5, 1, 1.5 and 2.
  for (double stress = 0; stress <= PlotPicture::maxStress; stress += PlotPicture::stressStep) {
    const Point tick = plot_.at(stress, 0) + Point{0, reach};
    EXPECT_TRUE(PlotPicture::near(plot_.pixel(tick), PlotPicture::ink))
        << plot_.name() << ": no tick under stress " << stress << ' '
        << PlotPicture::pixelName(tick);
  }
  const double top = plot_.kind().top;
  // 0.2 is not exact in binary, so the sum may end slightly above top. The small margin keeps the
  // last tick in the loop.
  for (double value = 0; value <= top + 1e-9; value += plot_.kind().step) {
    const Point tick = plot_.at(0, value) - Point{reach, 0};
    EXPECT_TRUE(PlotPicture::near(plot_.pixel(tick), PlotPicture::ink))
        << plot_.name() << ": no tick beside multiplier " << value << ' '
        << PlotPicture::pixelName(tick);
  }
}

// At every table point and halfway between them, the middle of the stroke lies where the model
// would read the table.
TEST_P(EveryPlot, DrawsItsCurveThroughTheTable) {
  // Within the stroke, whatever its slope.
  const double inset = plot_.lineWidth() / 2 - 1.5;
  int missed = 0;
  // Counting in whole steps keeps rounding errors from adding up along the axis.
  for (int step = 1; step * 0.05 < PlotPicture::maxStress; ++step) {
    const double stress = step * 0.05;
    const double value = plot_.tableValue(stress);
    const Point middle = plot_.at(stress, value);
    for (const Point point : {middle - Point{0, inset}, middle, middle + Point{0, inset}}) {
      const std::uint32_t found = plot_.pixel(point);
      if (plot_.isCurve(found)) continue;
      // Only the first five misses are reported in full, and the line after the loop gives the
      // number of the rest: with 8 misses it says 3 more.
      if (++missed <= 5) {
        ADD_FAILURE() << plot_.name() << ": at stress " << PlotPicture::number(stress)
                      << " the table says " << PlotPicture::number(value)
                      << ", but the curve does not pass there: " << hex(found) << " at "
                      << plot_.describe(point);
      }
      // One miss is enough for this stress, so missed counts places along the curve and not
      // sampled points.
      break;
    }
  }
  if (missed > 5) ADD_FAILURE() << plot_.name() << ": and " << missed - 5 << " more points";
}

TEST_P(EveryPlot, DrawsNoCurveAwayFromTheTable) {
  const std::vector<Point> path = plot_.tablePath();
  // A sharp bend's mitred corner reaches a little beyond the stroke's edge.
  const double allowed = plot_.lineWidth() * 0.7 + 1;
  Picture& picture = plot_.picture();
  int strays = 0;
  double farthest = 0;
  Point worst;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!plot_.isCurve(picture.at(x, y))) continue;
      // A pixel covers a unit square, so its middle is half a pixel from its corner both ways.
      const Point centre = {x + 0.5, y + 0.5};
      const double distance = distanceToPath(centre, path);
      if (distance <= allowed) continue;
      ++strays;
      if (distance > farthest) {
        farthest = distance;
        worst = centre;
      }
    }
  }
  // The message is put together only on failure. By then at least one stray has set worst, as
  // allowed is above the 0 that farthest starts from.
  EXPECT_EQ(strays, 0) << plot_.name() << ": the curve shows " << plot_.describe(worst)
                       << ", where the table says "
                       << PlotPicture::number(plot_.tableValue(plot_.stressAt(worst.x))) << "; "
                       << strays << " pixels of the curve lie away from the table";
}

// Where the curve lies level, the stroke that crosses it is as wide as a pupil is to see it.
TEST_P(EveryPlot, DrawsItsCurveAtItsWidth) {
  for (const double stress : {0.5, 2.2}) {
    const Point middle = plot_.at(stress, plot_.tableValue(stress));
    // Counts the curve's pixels in one direction, up for -1 and down for 1, without the middle
    // one. The run ends at the picture's edge at the latest, because pixel() gives 0 beyond it.
    const auto runTo = [&](double direction) {
      int run = 0;
      while (plot_.isCurve(plot_.pixel(middle + Point{0, direction * (run + 1)}))) ++run;
      return run;
    };
    // The pixels that the stroke's rims only partly cover are not counted.
    const int across = plot_.isCurve(plot_.pixel(middle)) ? 1 + runTo(-1) + runTo(1) : 0;
    // In class 1600 a width of 13 allows 11 to 14 pixels. If the middle is not on the curve,
    // across is 0 and fails too.
    EXPECT_TRUE(across >= plot_.lineWidth() - 2 && across <= plot_.lineWidth() + 1)
        << plot_.name() << ": the curve is " << across << " pixels thick at "
        << plot_.describe(middle) << ", not " << plot_.lineWidth();
  }
}

TEST(Pictures, StaySmallEnoughToDownloadOnAPhone) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(imageDir)) {
    // The class may stand anywhere in the name, so the descriptors and 1600radioButtonSheet.png
    // count as well as the sheets and plots. The limit is for the sum of this one class.
    if (file.path().filename().string().find("1600") != std::string::npos) {
      bytes += file.file_size();
    }
  }
  EXPECT_LT(bytes, 500'000U);
}

}  // namespace
}  // namespace quorvane
