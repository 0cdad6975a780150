// Holds every picture that the app draws, frame by frame, against the reference of its content in
// tests/pictures/reference. The tests only compare: scripts/record-pictures renews the reference.
#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "picture_grid.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

const fs::path imageDir = QUORVANE_RESOURCE_DIR "/images";
const fs::path referenceDir = QUORVANE_PICTURE_REFERENCE_DIR;
const fs::path failureDir = QUORVANE_PICTURE_FAILURE_DIR;
const fs::path artDir = QUORVANE_ART_DIR;

const std::vector<PictureFile>& pictures() {
  static const std::vector<PictureFile> all = readPictures(imageDir);
  return all;
}

const PictureFile& picture(const std::string& key) {
  const auto found = std::ranges::find(pictures(), key, &PictureFile::key);
  if (found == pictures().end()) throw std::runtime_error("the build made no " + key);
  return *found;
}

const DrawnFrame& frame(const std::string& key, const std::string& name) {
  const auto& frames = picture(key).frames;
  const auto found = std::ranges::find(frames, name, &DrawnFrame::name);
  if (found == frames.end()) throw std::runtime_error(key + " has no " + name);
  return *found;
}

Reference referenceOf(const PictureFile& picture) {
  std::ifstream in(referenceFile(referenceDir, picture));
  if (!in) return {};
  return readReference(in);
}

std::uint32_t pixelOr0(const Pixels& pixels, int x, int y) {
  return x >= pixels.width || y >= pixels.height ? 0 : pixels.at(x, y);
}

/// The frame as the reference would keep it.
FrameReference kept(const DrawnFrame& frame) {
  std::istringstream text(referenceText({"kept", 1600, {frame}}, {}));
  return readReference(text).at(0);
}

constexpr int sizeClasses[] = {800, 1600, 3200};

class EverySizeClass : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Pictures, EverySizeClass, testing::ValuesIn(sizeClasses));

TEST_P(EverySizeClass, DrawsEveryFrameAsItsReferenceHoldsIt) {
  const std::string renew = "; scripts/record-pictures renews the reference";
  int files = 0;
  for (const PictureFile& picture : pictures()) {
    if (picture.sizeClass != GetParam()) continue;
    ++files;
    const Reference reference = referenceOf(picture);
    if (reference.empty()) {
      ADD_FAILURE() << picture.key() << " has no reference" << renew;
      continue;
    }
    for (const DrawnFrame& found : picture.frames) {
      const auto expected = std::ranges::find(reference, found.name, &FrameReference::name);
      if (expected == reference.end()) {
        ADD_FAILURE() << picture.key() << ": the frame " << found.name << " is not in the reference"
                      << renew;
        continue;
      }
      if (picture.sizeClass == detailClass && expected->detail.empty()) {
        ADD_FAILURE() << picture.key() << ": the frame " << found.name
                      << " has no small cells in the reference" << renew;
      }
      const std::string change = describeChange(*expected, found);
      const fs::path comparison = failureDir / (picture.key() + '-' + found.name + ".png");
      if (change.empty()) {
        // Left from an earlier failure, it would only mislead.
        fs::remove(comparison);
        continue;
      }
      writeComparison(*expected, found, comparison);
      std::string lookalike;
      for (const FrameReference& other : reference) {
        if (other.name != found.name && describeChange(other, found).empty()) {
          lookalike = "\n  it shows what the reference holds for " + other.name;
        }
      }
      ADD_FAILURE() << picture.name << " at class " << picture.sizeClass << ", frame " << found.name
                    << ": " << change << lookalike
                    << "\n  expected | found | difference: " << comparison.string();
    }
    for (const FrameReference& expected : reference) {
      EXPECT_TRUE(std::ranges::find(picture.frames, expected.name, &DrawnFrame::name) !=
                  picture.frames.end())
          << picture.key() << ": the reference holds a frame " << expected.name
          << " that the picture no longer has" << renew;
    }
  }
  EXPECT_GT(files, 10) << "the build made too few pictures of class " << GetParam();
}

TEST(PictureReference, HoldsOnlyPicturesThatTheBuildMakes) {
  for (const auto& entry : fs::directory_iterator(referenceDir)) {
    EXPECT_TRUE(std::ranges::any_of(pictures(),
                                    [&](const PictureFile& picture) {
                                      return referenceFile(referenceDir, picture) == entry.path();
                                    }))
        << entry.path().filename().string()
        << " is the reference of no picture; scripts/record-pictures removes it";
  }
}

/// Each pixel the mean of four, as a rasteriser that samples a pixel at four points would draw it.
Pixels halved(const Pixels& pixels) {
  Pixels half{(pixels.width + 1) / 2, (pixels.height + 1) / 2};
  half.data.resize(static_cast<std::size_t>(half.width) * half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::uint32_t mean = 0;
      for (const int shift : {0, 8, 16, 24}) {
        std::uint32_t sum = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          sum += pixelOr0(pixels, 2 * x + dx, 2 * y + dy) >> shift & 0xff;
        }
        mean |= (sum + 2) / 4 << shift;
      }
      half.at(x, y) = mean;
    }
  }
  return half;
}

// A frame drawn at twice the density and then halved has every edge blended otherwise, and
// without the palette, more so than a rasteriser's update would blend it. Held against the frame
// as it is drawn at that class, every frame of 800 and 1600 must pass.
TEST(PictureReference, OverlooksHowEdgesAreBlended) {
  for (const PictureFile& picture : pictures()) {
    if (picture.sizeClass == 800) continue;
    const std::string half = picture.name + std::to_string(picture.sizeClass / 2);
    for (const DrawnFrame& drawn : picture.frames) {
      const DrawnFrame found{drawn.name, halved(drawn.pixels)};
      FrameReference expected = kept(frame(half, drawn.name));
      expected.width = found.pixels.width;
      expected.height = found.pixels.height;
      EXPECT_EQ(describeChange(expected, found), "")
          << picture.key() << ' ' << drawn.name << ", halved, against " << half;
    }
  }
}

/// A button of the icons' kind at class 800, with an arrow or a triangle on it.
struct Button {
  double fill[3] = {1, 1, 1};
  double outline[3] = {0x26 / 255.0, 0x32 / 255.0, 0x38 / 255.0};
  bool triangle = false;
  bool arrowhead = true;
  double arrowShift = 0;
  /// Of the whole drawing.
  double shift = 0;
  cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;

  Pixels draw() const {
    constexpr int side = 80;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, antialias);
    cairo_translate(cr, shift, shift);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_arc(cr, 40, 40, 36, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, fill[0], fill[1], fill[2]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, outline[0], outline[1], outline[2]);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0x26 / 255.0, 0x32 / 255.0, 0x38 / 255.0);
    if (triangle) {
      cairo_move_to(cr, 30, 22);
      cairo_line_to(cr, 60, 40);
      cairo_line_to(cr, 30, 58);
      cairo_close_path(cr);
      cairo_fill(cr);
    } else {
      cairo_translate(cr, arrowShift, 0);
      cairo_move_to(cr, 58, 40);
      cairo_line_to(cr, 24, 40);
      if (arrowhead) {
        cairo_move_to(cr, 38, 25);
        cairo_line_to(cr, 22, 40);
        cairo_line_to(cr, 38, 55);
      }
      cairo_set_line_width(cr, 7.5);
      cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* data =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    Pixels pixels{side, side, {data, data + side * side}};
    cairo_surface_destroy(surface);
    return pixels;
  }
};

/// A plot's curve across a card, as thin a part of each cell as the plots' curves are.
Pixels curve(std::uint32_t colour, double shift = 0) {
  constexpr int width = 450;
  constexpr int height = 310;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_move_to(cr, 40 + shift, 250 + shift);
  cairo_curve_to(cr, 200 + shift, 250 + shift, 250 + shift, 60 + shift, 420 + shift, 60 + shift);
  cairo_set_source_rgb(cr, (colour >> 16 & 0xff) / 255.0, (colour >> 8 & 0xff) / 255.0,
                       (colour & 0xff) / 255.0);
  cairo_set_line_width(cr, 6.5);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  Pixels pixels{width, height, {data, data + width * height}};
  cairo_surface_destroy(surface);
  return pixels;
}

// A curve changes too small a part of each cell that it crosses to show there, so the colours that
// fill the frame must tell it.
TEST(PictureReference, SeesACurveOfAnotherColour) {
  const FrameReference reference = kept({"plot", curve(0x01579b)});
  EXPECT_NE(describeChange(reference, {"plot", curve(0x0288d1)}), "");
  EXPECT_EQ(describeChange(reference, {"plot", curve(0x01579b, 0.5)}), "");
}

// On a frame as small as the smallest that the app draws, where a cell is fewest pixels, a
// tolerance too wide or too narrow shows first.
TEST(PictureReference, TellsWhatAPupilWouldSeeFromWhatNoPupilWould) {
  const FrameReference reference = kept({"button", Button{}.draw()});
  const struct {
    const char* drawn;
    Button button;
    bool seen;
  } cases[] = {
      {"red", {.fill = {1, 0, 0}}, true},
      {"with a blue outline", {.outline = {0x01 / 255.0, 0x57 / 255.0, 0x9b / 255.0}}, true},
      {"with a triangle in place of the arrow", {.triangle = true}, true},
      {"with the arrow moved right by 3 pixels", {.arrowShift = 3}, true},
      {"without the arrowhead", {.arrowhead = false}, true},
      {"moved by half a pixel", {.shift = 0.5}, false},
      {"without anti-aliasing", {.antialias = CAIRO_ANTIALIAS_NONE}, false},
      {"with the best anti-aliasing", {.antialias = CAIRO_ANTIALIAS_BEST}, false},
  };
  for (const auto& [drawn, button, seen] : cases) {
    const std::string change = describeChange(reference, {"button", button.draw()});
    EXPECT_EQ(!change.empty(), seen) << "the button drawn " << drawn << ": " << change;
  }
}

/// A drawing of the art as another machine's rasteriser might draw it, into a frame of `size`.
struct Drawing {
  std::string svg;
  double shift = 0;
  bool blended = true;
  /// Drawn at twice the class's density, and then halved.
  bool denser = false;

  Pixels draw(const Pixels& size) const {
    const int times = denser ? 2 : 1;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width * times, size.height * times);
    cairo_t* cr = cairo_create(surface);
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) throw std::runtime_error(error->message);
    if (!blended) {
      const std::string unblended = "* { shape-rendering: crispEdges; }";
      rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(unblended.data()),
                                 unblended.size(), nullptr);
    }
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &viewBox);
    const double scale = static_cast<double>(detailClass) / 1600 * times;
    const RsvgRectangle viewport{shift * times, shift * times, viewBox.width * scale,
                                 viewBox.height * scale};
    rsvg_handle_render_document(handle, cr, &viewport, nullptr);
    g_object_unref(handle);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    const auto* data =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    Pixels pixels{width, cairo_image_surface_get_height(surface)};
    for (int y = 0; y < pixels.height; ++y) {
      pixels.data.insert(pixels.data.end(), data + y * stride, data + y * stride + width);
    }
    cairo_surface_destroy(surface);
    return denser ? halved(pixels) : pixels;
  }
};

std::string svgOf(const std::string& family, const std::string& frame) {
  std::ostringstream text;
  text << std::ifstream(artDir / family / (frame + ".svg")).rdbuf();
  return text.str();
}

/// The drawing with `from` replaced by `to`, which it must hold.
std::string changed(std::string svg, const std::string& from, const std::string& to) {
  const auto at = svg.find(from);
  if (at == std::string::npos) throw std::runtime_error("the drawing holds no " + from);
  return svg.replace(at, from.size(), to);
}

// A digit or a letter is a small part of any cell of the grid, so the small cells of the largest
// class must tell it, and still overlook how another rasteriser blends, or fails to blend, edges.
// The drawings are those with the finest details, drawn from the art as the build would draw them.
TEST(PictureReference, SeesADigitOrALetterChangedButNotHowItIsBlended) {
  const struct {
    const char* family;
    const char* frame;
  } drawings[] = {{"storyVisuals", "popgraph"},
                  {"storyVisuals", "popProj"},
                  {"icons", "exitIcon"},
                  {"icons", "helpIcon"}};
  for (const auto& [family, name] : drawings) {
    const std::string key = family + std::to_string(detailClass);
    const Reference reference = referenceOf(picture(key));
    const auto expected = std::ranges::find(reference, name, &FrameReference::name);
    ASSERT_NE(expected, reference.end()) << key << ' ' << name;
    const Pixels& size = frame(key, name).pixels;
    const std::string svg = svgOf(family, name);
    for (const auto& [drawn, drawing] : {std::pair{"half a pixel over", Drawing{svg, 0.5}},
                                         {"without anti-aliasing", {svg, 0, false}},
                                         {"at twice the density, halved", {svg, 0, true, true}}}) {
      // Held by its cells alone: drawn half a pixel over, a grid line as thin as popProj's has
      // half its pixels blended, and no longer counts among the flat colours.
      const Pixels pixels = drawing.draw(size);
      FrameReference cells = *expected;
      cells.colours = flatColoursOf(pixels);
      EXPECT_EQ(describeChange(cells, {name, pixels}), "")
          << key << ' ' << name << " drawn " << drawn;
    }
  }
  const struct {
    const char* drawn;
    const char* family;
    const char* frame;
    const char* from;
    const char* to;
  } changes[] = {
      {"with 1600 for 1500", "storyVisuals", "popgraph",
       R"(<use href="#digit1" x="-37"/><use href="#digit5" x="-20"/>)",
       R"(<use href="#digit1" x="-37"/><use href="#digit6" x="-20"/>)"},
      {"with \"near\" for \"year\"", "storyVisuals", "popgraph", R"(<use href="#letterY")",
       R"(<use href="#letterN")"},
      {"with 2200 for 2100", "storyVisuals", "popProj",
       R"(<use href="#digit2" x="-37"/><use href="#digit1" x="-17"/>)",
       R"(<use href="#digit2" x="-37"/><use href="#digit2" x="-17"/>)"},
      {"without the door's knob", "icons", "exitIcon", R"(r="3.5" fill="#263238")",
       R"(r="0" fill="#263238")"},
  };
  for (const auto& [drawn, family, name, from, to] : changes) {
    const std::string key = family + std::to_string(detailClass);
    const Reference reference = referenceOf(picture(key));
    const auto expected = std::ranges::find(reference, name, &FrameReference::name);
    ASSERT_NE(expected, reference.end()) << key << ' ' << name;
    const Drawing drawing{changed(svgOf(family, name), from, to)};
    EXPECT_NE(describeChange(*expected, {name, drawing.draw(frame(key, name).pixels)}), "")
        << key << ' ' << name << " drawn " << drawn;
  }
}

TEST(PictureReference, ReadsAsItIsWritten) {
  for (const char* text : {".", "#2339", "#fffd", "#f00f"}) {
    const auto cell = readCellText(text);
    ASSERT_TRUE(cell) << text;
    EXPECT_EQ(cellText(*cell), text);
  }
  for (const char* text : {"#233", "2339a", "#23g9", "-"}) EXPECT_FALSE(readCellText(text)) << text;
}

}  // namespace
}  // namespace quorvane
