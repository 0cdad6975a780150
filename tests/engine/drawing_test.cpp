/*
 * Draws text, shapes and pictures on a white stage and judges them by the pixels read back through
 * the driver. Many tests measure ink, the amount by which a pixel's green falls short of 255,
 * because sums of it tell coverage, position and sharpness without a stored reference picture.
 * Expected values come from geometry, from FreeType's own rendering or from the pixels of the
 * image files, with small tolerances where blending rounds. Tests that draw several cases at one
 * place clear the stage between them.
 */
#include <freetype/freetype.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "support/stage_driver.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

class DrawingTest : public testing::Test {
 protected:
  std::vector<std::string> wrap(const char* words, const char* widestRow, Align align) {
    // The limit is measured from a sample row, so the expected breaks do not hang on the font's
    // widths. The ruler's width is for size 1, hence the 20, and the extra pixel keeps rounding
    // from pushing the sample row itself over the limit.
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

  // Neither full ink nor bare stage, as on a black shape's smoothed edge.
  static bool isPartial(int green) { return green > 0 && green < 255; }

  EngineDriver driver;
  Stage& stage = driver.engine().stage;
};

TEST_F(DrawingTest, WrapsAtWordsAndEvensOutCentredRows) {
  // Left-aligned rows are filled as far as they go, and the empty line between the two breaks
  // stays as a row.
  EXPECT_THAT(wrap("one two one two\n\nend", "one two one", Align::left),
              ElementsAre("one two one", "two", "", "end"));
  // The same words and width, but centred text gives two equal rows instead of a full one and a
  // lone word.
  EXPECT_THAT(wrap("one two one two", "one two one", Align::center),
              ElementsAre("one two", "one two"));
  // With no space to break at, the run is cut between characters: five into 2, 2 and 1.
  EXPECT_THAT(wrap("∞∞∞∞∞", "∞∞", Align::center), ElementsAre("∞∞", "∞∞", "∞"));
}

TEST_F(DrawingTest, TextStaysSharpWhenZoomed) {
  // Size 20 at scale 7 is drawn 140 high. Enlarging a small stamp would smear the stem's edges
  // over several pixels, whereas drawing at the final size leaves at most one partial pixel on
  // each side.
  stage.add<Text>("I", Point{200.3, 200}, TextStyle{Font::roboto, 20}).setScale(7);
  const auto greens = scan(200);
  EXPECT_GT(std::count(greens.begin(), greens.end(), 0), 10);
  EXPECT_THAT(std::count_if(greens.begin(), greens.end(), isPartial), testing::AnyOf(1, 2));
}

TEST_F(DrawingTest, CirclesAreAntiAliasedAndGroupsFadeAndClip) {
  Group& group = stage.add();
  group.add<Circle>(Point{200, 200}, 100, black);
  // Ten below the top of the circle the outline runs at a slant, crossing this row near x = 156
  // and 244, so each crossing should leave a partial pixel.
  const auto greens = scan(110);
  EXPECT_GE(std::count_if(greens.begin(), greens.end(), isPartial), 2);

  // The clip ends at x = 200, between the two probes: 190 shows black at half alpha over white,
  // about 127, and 210 lies in the circle but is cut off.
  group.setClip({0, 0, 200, 400});
  group.setAlpha(0.5);
  EXPECT_NEAR(driver.colorAt({190, 200}).green, 127, 1);
  EXPECT_EQ(driver.colorAt({210, 200}), white);
}

// Sampling a large picture at a few points makes thin lines come and go as it moves, or as it is
// drawn at another size; averaging it keeps the amount of ink the same.
TEST_F(DrawingTest, APictureDrawnSmallKeepsItsInkWhereverItStands) {
  auto& image = stage.add<Image>(wholeImage(stage.ruler(), "images/birthMultiplierPlot800.png"),
                                 Point{200, 200}, 0.2);
  const auto ink = [&] {
    // A pixel more is scanned on each side, so that ink in partly covered edge pixels counts at
    // fractional positions too.
    const Box box = image.boundsOnScreen();
    double sum = 0;
    for (int y = static_cast<int>(box.top) - 1; y < static_cast<int>(box.bottom()) + 1; ++y) {
      for (const int green :
           scan(y, static_cast<int>(box.left) - 1, static_cast<int>(box.right()) + 1)) {
        sum += 255 - green;
      }
    }
    // Dividing by the drawn area makes the values comparable between scales.
    return sum / box.width / box.height;
  };
  std::set<double> inks;
  for (const double shift : {0.0, 0.2, 0.4, 0.6, 0.8}) {
    image.setPosition({200 + shift, 200 + shift});
    inks.insert(ink());
  }
  // The set is sorted, so this is the most ink over the least among the five positions.
  EXPECT_LT(*inks.rbegin() / *inks.begin(), 1.05);
  // Each halving of the picture is drawn from the last.
  for (const double scale : {0.4, 0.1}) {
    image.setScale(scale);
    const double share = ink() / *inks.begin();
    EXPECT_TRUE(share > 0.9 && share < 1.1)
        << "at scale " << scale << " the picture has " << share << " of the ink at scale 0.2";
  }
}

/// Where a shape is drawn, a probe finds its colour, and beside it the white of the stage.
TEST_F(DrawingTest, EachShapeIsDrawnInItsOwnColourAndOutline) {
  struct Probe {
    Point at;
    Color expected;
  };
  // Each case draws into a fresh group and lists points with the colour to be found there.
  struct Case {
    const char* what;
    std::function<void(Group&)> add;
    std::vector<Probe> probes;
  };
  constexpr Color blue{30, 120, 210};
  constexpr Color red{200, 40, 90};
  constexpr Color green{20, 160, 60};
  constexpr Color purple{120, 60, 180};
  const Case cases[] = {
      {"a rectangle",
       [&](Group& group) {
         // Covers x from 150 to 250 and y from 170 to 230, so two probes lie inside, one near a
         // corner, and two lie 5 outside an edge.
         group.add<Rectangle>(Point{200, 200}, Size{100, 60}, blue);
       },
       {{{200, 200}, blue}, {{152, 172}, blue}, {{200, 165}, white}, {{255, 200}, white}}},
      {"a rectangle with round corners",
       [&](Group& group) {
         // The probe at 152,172 is about 25 from the corner's centre at 170,190, beyond the radius
         // of 20, so it turns white while the points near the middle of the edges keep the colour.
         group.add<Rectangle>(Point{200, 200}, Size{100, 60}, blue, 20);
       },
       {{{200, 200}, blue},
        {{152, 200}, blue},
        {{200, 172}, blue},
        {{152, 172}, white},
        {{248, 228}, white}}},
      {"an outline",
       [&](Group& group) {
         // The stroke straddles the edge, 3 to each side, and the transparent fill lets the stage
         // show in the middle.
         group.add<Rectangle>(Point{200, 200}, Size{100, 60}, transparent).setStroke(red, 6);
       },
       {{{150, 200}, red}, {{200, 230}, red}, {{200, 200}, white}}},
      {"a disc",
       [&](Group& group) {
         // The point 240,240 is within the bounding square but about 57 from the centre, past the
         // radius of 50.
         group.add<Circle>(Point{200, 200}, 50, green);
       },
       {{{200, 200}, green}, {{245, 200}, green}, {{200, 155}, green}, {{240, 240}, white}}},
      {"a ring",
       [&](Group& group) {
         group.add<Circle>(Point{200, 200}, 50, transparent).setStroke(purple, 6);
       },
       {{{250, 200}, purple}, {{200, 150}, purple}, {{200, 200}, white}}},
      {"a line",
       [&](Group& group) {
         // Eight wide, it reaches from y = 296 to 304: 302 is still on it and 290 is not.
         group.add<Line>(std::vector<Point>{{100, 300}, {300, 300}}, purple, 8);
       },
       {{{200, 300}, purple}, {{120, 302}, purple}, {{200, 290}, white}}},
  };
  for (const Case& c : cases) {
    Group& group = stage.add();
    c.add(group);
    for (const Probe& probe : c.probes) {
      const Color found = driver.colorAt(probe.at);
      EXPECT_TRUE(std::abs(found.red - probe.expected.red) <= 1 &&
                  std::abs(found.green - probe.expected.green) <= 1 &&
                  std::abs(found.blue - probe.expected.blue) <= 1)
          << c.what << " at " << probe.at.x << "," << probe.at.y << " is " << int(found.red) << ","
          << int(found.green) << "," << int(found.blue);
    }
    // The next shape is drawn at the same place, and a leftover would show through its white
    // probes.
    stage.removeChildren();
  }
}

/// The ink of a letter is its colour, and each text its own shape, though all are kept as stamps.
TEST_F(DrawingTest, EachTextIsDrawnInItsColourAndShape) {
  constexpr Color red{200, 40, 90};
  const TextStyle style{Font::roboto, 120, red};
  const Text& stem = stage.add<Text>("I", Point{100, 200}, style);
  const Text& ring = stage.add<Text>("O", Point{300, 200}, style);
  const auto inkOn = [&](const Text& text) {
    const Box box = text.boundsOnScreen();
    int ink = 0;
    for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right()); ++x) {
      // Counts exact matches, so blended edge pixels add nothing.
      ink += driver.colorAt({x + 0.5, box.center().y}) == red;
    }
    return ink;
  };
  EXPECT_GE(inkOn(stem), 8) << "pixels of the colour across the I";
  EXPECT_EQ(driver.colorAt(ring.boundsOnScreen().center()), white) << "in the middle of the O";
  // The row crosses the ring twice, so twice the ink of the single stem is asked for.
  EXPECT_GE(inkOn(ring), 16) << "pixels of the colour across the O";

  // A text moved by part of a pixel moves its ink by as much, so that it glides as it scrolls.
  const auto middleOfInk = [&](const Text& text) {
    const Box box = text.boundsOnScreen();
    double ink = 0;
    double moment = 0;
    // Finds the centre of gravity of the ink along the middle row. A stem covering x from 95 to
    // 105 and moved by 0.25 loses a quarter of pixel 95 and gains a quarter of pixel 105; the
    // moment grows by a quarter of 10 pixels, which over a stem of 10 is 0.25. Partial pixels thus
    // reveal moves smaller than a pixel.
    for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right()); ++x) {
      const double here = 255 - driver.colorAt({x + 0.5, box.center().y}).green;
      ink += here;
      moment += here * (x + 0.5);
    }
    return moment / ink;
  };
  Text& moving = stage.add<Text>("I", Point{100, 300}, style);
  const double start = middleOfInk(moving);
  for (const double shift : {0.25, 0.5, 0.75}) {
    // Set from the starting point each time, so the shifts do not add up.
    moving.setPosition({100 + shift, 300});
    EXPECT_NEAR(middleOfInk(moving) - start, shift, 0.1) << "moved by " << shift;
  }
}

/// A letter covers as much as FreeType's own rendering of it, without hinting, covers: its curves
/// are not flattened, nor what reaches past its advance or below the line cut away.
TEST_F(DrawingTest, ALetterCoversWhatItsOutlineEncloses) {
  constexpr double size = 160;
  struct Letter {
    Font font;
    const char* file;
    char letter;
  };
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const auto [font, file, letter] :
       {Letter{Font::roboto, "Roboto-Regular.ttf", 'O'},
        Letter{Font::roboto, "Roboto-Regular.ttf", 'S'},
        Letter{Font::roboto, "Roboto-Regular.ttf", 'j'},
        Letter{Font::robotoCondensed, "RobotoCondensed-Regular.ttf", 'e'},
        Letter{Font::handlee, "Handlee-Regular.ttf", 'f'},
        Letter{Font::handlee, "Handlee-Regular.ttf", 'g'}}) {
    FT_Face face = nullptr;
    ASSERT_EQ(
        FT_New_Face(library, (fs::path(QUORVANE_RESOURCE_DIR) / "fonts" / file).c_str(), 0, &face),
        0);
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    // Hinting would snap the outline to the pixel grid and change the area it covers.
    FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    double expected = 0;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned column = 0; column < bitmap.width; ++column) {
        // Rows are pitch bytes apart, which can be more than the width. Each byte is a coverage
        // from 0 to 255, so the sum is the area in pixels.
        expected += bitmap.buffer[row * bitmap.pitch + column] / 255.0;
      }
    }
    // The bitmap belongs to the face, so it has to be summed before this.
    FT_Done_Face(face);

    const Text& text =
        stage.add<Text>(std::string(1, letter), Point{200, 200}, TextStyle{font, size});
    // Widened by half the letter's size, so that a tail or hook outside the text's own box is
    // counted too.
    const Box box = text.boundsOnScreen().grown(size / 2);
    double found = 0;
    for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom()); ++y) {
      for (const int green : scan(y, static_cast<int>(box.left), static_cast<int>(box.right()))) {
        found += (255 - green) / 255.0;
      }
    }
    EXPECT_NEAR(found / expected, 1, 0.01) << letter << " of " << file;
    stage.removeChildren();
  }
  FT_Done_FreeType(library);
}

/// A picture shows its file's own pixels, multiplied by its tint, at full size and drawn small.
TEST_F(DrawingTest, APictureShowsItsPixelsTinted) {
  // A block of one opaque colour, neither grey nor pure, in some picture that the app shows, as
  // wide as the picture drawn smallest needs.
  constexpr int block = 16;
  std::string file;
  std::optional<Color> own;
  Point corner;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORVANE_RESOURCE_DIR) / "images")) {
    // Once a block is found the remaining files are passed over. The directory's order is
    // unspecified, so another machine may settle on another picture.
    if (own || entry.path().extension() != ".png") continue;
    const CairoSurface sheet(cairo_image_surface_create_from_png(entry.path().c_str()));
    const int width = cairo_image_surface_get_width(sheet.get());
    const int height = cairo_image_surface_get_height(sheet.get());
    // Cairo gives the stride in bytes; divided by 4 it counts pixels, and it may exceed the width.
    const int stride = cairo_image_surface_get_stride(sheet.get()) / 4;
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sheet.get()));
    // Looking at every fourth row and column shortens the search, and only blocks that fit wholly
    // inside the picture are tried.
    for (int y = 0; y + block <= height && !own; y += 4) {
      for (int x = 0; x + block <= width && !own; x += 4) {
        const std::uint32_t first = pixels[y * stride + x];
        // A pixel holds alpha, red, green and blue from the top byte down. Cairo premultiplies by
        // alpha, which changes nothing for the opaque pixels accepted below.
        const Color color{static_cast<std::uint8_t>(first >> 16),
                          static_cast<std::uint8_t>(first >> 8), static_cast<std::uint8_t>(first)};
        // Red and blue have to differ by at least 40, so that swapping the two channels could not
        // go unnoticed.
        if (first >> 24 != 0xFF || std::abs(color.red - color.blue) < 40 ||
            std::max({color.red, color.green, color.blue}) > 250) {
          continue;
        }
        bool uniform = true;
        for (int dy = 0; dy < block && uniform; ++dy) {
          for (int dx = 0; dx < block && uniform; ++dx) {
            uniform = pixels[(y + dy) * stride + x + dx] == first;
          }
        }
        if (!uniform) continue;
        own = color;
        corner = {x + 0.0, y + 0.0};
        file = "images/" + entry.path().filename().string();
      }
    }
  }
  ASSERT_TRUE(own) << "no picture has a block of one colour";
  // Cuts the block out of its picture; at scale 0.25 it is still 4 pixels wide, which leaves an
  // interior to probe.
  const Frame frame{"block", file, {corner.x, corner.y, block, block}, {block, block}, {}};

  // Plain, tinted, and half faded onto the white stage.
  constexpr Color tints[] = {white, {200, 100, 50}, white.faded(0.5)};
  // The tint multiplies the channel in whole numbers, then alpha mixes the result with the white
  // stage. A channel of 100 under a tint of 200 gives 78; under white at half alpha it gives 50 +
  // 127.5, rounded to 178.
  const auto shown = [](std::uint8_t channel, const Color& tint, std::uint8_t tintChannel) {
    return static_cast<std::uint8_t>(
        std::lround(channel * tintChannel / 255 * tint.alpha + 255 * (1 - tint.alpha)));
  };
  for (const double scale : {1.0, 0.5, 0.25}) {
    for (const Color& tint : tints) {
      stage.add<Image>(frame, Point{200, 200}, scale).setFill(tint);
      const Color expected = {shown(own->red, tint, tint.red), shown(own->green, tint, tint.green),
                              shown(own->blue, tint, tint.blue)};
      // Read in the middle, away from edges that blend with the stage.
      const Color found = driver.colorAt({200, 200});
      EXPECT_TRUE(std::abs(found.red - expected.red) <= 2 &&
                  std::abs(found.green - expected.green) <= 2 &&
                  std::abs(found.blue - expected.blue) <= 2)
          << "tinted " << int(tint.red) << "," << int(tint.green) << "," << int(tint.blue) << ","
          << tint.alpha << " at scale " << scale << ": " << int(found.red) << ","
          << int(found.green) << "," << int(found.blue) << " for " << int(expected.red) << ","
          << int(expected.green) << "," << int(expected.blue);
      // Two pixels past the lower edge, at y = 210, 206 or 204 depending on the scale, where a
      // frame drawn too large would show.
      EXPECT_EQ(driver.colorAt({200, 200 + block * scale / 2 + 2}), white) << "below the picture";
      stage.removeChildren();
    }
  }
}

}  // namespace
}  // namespace quorvane
