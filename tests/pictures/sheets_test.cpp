// Checks the files that the build made, as the app will find them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using nlohmann::json;

const std::filesystem::path imageDir = QUORVANE_RESOURCE_DIR "/images";
constexpr int sizeClasses[] = {800, 1600, 3200};

struct Picture {
  int width = 0;
  int height = 0;
  /// Premultiplied, alpha in the top byte.
  std::vector<std::uint32_t> pixels;

  std::uint32_t& at(int x, int y) { return pixels.at(y * width + x); }
};

Picture readPicture(const std::string& name) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png((imageDir / name).c_str());
  Picture picture{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  picture.pixels.assign(data, data + picture.width * picture.height);
  cairo_surface_destroy(surface);
  return picture;
}

struct Family {
  std::string stem;
  std::string letter;
  int width;
  int height;
  std::string frameNames;

  json descriptor(int sizeClass) const {
    const std::string name = stem + "Data" + letter + std::to_string(sizeClass) + ".json";
    return json::parse(std::ifstream(imageDir / name));
  }
  json frame(const std::string& name, int sizeClass) const {
    const json data = descriptor(sizeClass);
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

struct Rectangle {
  explicit Rectangle(const json& frame)
      : left(frame.at("x")),
        top(frame.at("y")),
        right(left + frame.at("width").get<int>()),
        bottom(top + frame.at("height").get<int>()) {}

  /// The transparent pixels between the two; negative if they overlap.
  int gapTo(const Rectangle& other) const {
    return std::max(
        {other.left - right, left - other.right, other.top - bottom, top - other.bottom});
  }

  int left, top, right, bottom;
};

/// Removes the rectangle's ink from the picture and returns it.
std::vector<std::uint32_t> liftInk(Picture& picture, const Rectangle& rectangle) {
  std::vector<std::uint32_t> ink;
  for (int y = rectangle.top; y < rectangle.bottom; ++y) {
    for (int x = rectangle.left; x < rectangle.right; ++x) {
      if (picture.at(x, y) != 0) ink.push_back(std::exchange(picture.at(x, y), 0));
    }
  }
  return ink;
}

class EverySheet : public testing::TestWithParam<const Family*> {};

INSTANTIATE_TEST_SUITE_P(Families, EverySheet,
                         testing::Values(&icons, &arrows, &modelA, &modelB, &modelC, &story,
                                         &storyB),
                         [](const auto& test) { return test.param->stem + test.param->letter; });

TEST_P(EverySheet, KeepsItsNumberingAndScalesExactlyWithTheClass) {
  const Family& family = *GetParam();
  json numbers = json::object();
  std::istringstream names(family.frameNames);
  for (std::string name; names >> name;) numbers.emplace(name, numbers.size() + 1);
  const json reference = family.descriptor(1600).at("sheet").at("frames");

  for (const int sizeClass : sizeClasses) {
    SCOPED_TRACE(sizeClass);
    const json descriptor = family.descriptor(sizeClass);
    const json& sheet = descriptor.at("sheet");
    const Picture picture = family.picture(sizeClass);
    EXPECT_EQ(descriptor.at("frameIndex"), numbers);
    EXPECT_EQ(picture.width * 1600, family.width * sizeClass);
    EXPECT_EQ(picture.height * 1600, family.height * sizeClass);
    EXPECT_EQ(sheet.at("width"), picture.width);
    EXPECT_EQ(sheet.at("height"), picture.height);

    ASSERT_EQ(sheet.at("frames").size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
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
    Picture picture = GetParam()->picture(sizeClass);
    std::vector<Rectangle> earlier;
    for (const json& frame : frames) {
      SCOPED_TRACE(std::to_string(sizeClass) + " " + frame.dump());
      const Rectangle rectangle(frame);
      ASSERT_TRUE(rectangle.left > 0 && rectangle.right < picture.width);
      ASSERT_TRUE(rectangle.top > 0 && rectangle.bottom < picture.height);
      for (const Rectangle& other : earlier) EXPECT_GE(rectangle.gapTo(other), 2);
      EXPECT_FALSE(liftInk(picture, rectangle).empty());
      earlier.push_back(rectangle);
    }
    EXPECT_EQ(std::ranges::max(picture.pixels), 0U) << "stray ink at " << sizeClass;
  }
}

TEST(Sheets, DescribeTrimmedAndUntrimmedFrames) {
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
    for (std::size_t i = 0; i < values.size(); ++i) expected[keys[i]] = values[i];
    EXPECT_EQ(family.frame(name, sizeClass), expected) << name << " at " << sizeClass;
  }
}

TEST(Sheets, KeepTintedFramesWhite) {
  const std::pair<const Family&, const char*> tinted[] = {
      {icons, "tickIcon"}, {modelC, "flowArrow1"}, {modelC, "flowArrow2"}, {modelC, "flowArrow3"}};
  // The palette may move a pixel on an edge by a few steps.
  const auto isWhite = [](std::uint32_t pixel) {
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
      ASSERT_NE(peak, plot.pixels.end());
      EXPECT_EQ((peak - plot.pixels.begin()) % plot.width > plot.width / 2, rises);
    }
  }
}

TEST(Pictures, StaySmallEnoughToDownloadOnAPhone) {
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(imageDir)) {
    if (file.path().filename().string().find("1600") != std::string::npos) {
      bytes += file.file_size();
    }
  }
  EXPECT_LT(bytes, 500'000U);
}

}  // namespace
}  // namespace quorvane
