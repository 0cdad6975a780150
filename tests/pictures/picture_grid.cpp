/*
 * Reads the app's images into frames, boils each frame down to coarse colour cells, flat colours
 * and, at one size class, small brightness cells, and compares these with a reference kept as
 * text. readPictures supplies the frames; gridOf, flatColoursOf and detailOf measure them, the two
 * grids both by way of spreadOver. referenceText and readReference are a matching pair: the layout
 * that one writes is what the other parses, so they must change together. describeChange puts
 * differences into words, and writeComparison paints them with Cairo using the same measures and
 * tolerances. Failures to read, write or parse are thrown as std::runtime_error, while a frame
 * that differs is reported as text.
 */
#include "picture_grid.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "common/sprite_sheets.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// A change here gives every grid that is not tiny another shape, so references written before no
// longer compare cell by cell and describeChange reports another shape until they are renewed.
constexpr int cellsAlongLongerSide = 12;
/// Four bits to a channel and to the coverage.
constexpr double levels = 15;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface surfaceOf(const Pixels& pixels) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height),
                  cairo_surface_destroy);
  // Cairo asks for a flush before its pixel memory is touched directly, and for
  // cairo_surface_mark_dirty afterwards, so that it does not go on using what it knew of the old
  // contents.
  cairo_surface_flush(surface.get());
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
  // Cairo gives the stride in bytes and may pad a row, so rows are stepped by the stride in 32-bit
  // words and not by the width.
  const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
  for (int y = 0; y < pixels.height; ++y) {
    std::copy_n(pixels.data.begin() + y * pixels.width, pixels.width, data + y * stride);
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

Pixels pixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Pixels pixels{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int y = 0; y < pixels.height; ++y) {
    // Only the first width words of a row are taken, so that the result is tightly packed as
    // Pixels::at expects, whatever padding the surface has.
    pixels.data.insert(pixels.data.end(), data + y * stride, data + y * stride + pixels.width);
  }
  return pixels;
}

/// Copies the box of `from` onto `to` with its top left at (x, y).
void copyBox(const Pixels& from, int left, int top, int width, int height, Pixels& to, int x,
             int y) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // Both sides go through Pixels::at, which checks the index into the whole vector and not x
      // against the width. A box wider than its target would therefore run on into the next row,
      // so callers must make the target wide enough.
      to.at(x + column, y + row) = from.at(left + column, top + row);
    }
  }
}

// Halves round away from zero, so 2.5 becomes 3. Used wherever a measure in fractions has to
// become pixels, cells or digits.
int whole(double value) {
  return static_cast<int>(std::lround(value));
}

DrawnFrame drawnFrame(const Pixels& sheet, const Frame& frame) {
  // A stored part rounded up to even pixels may stand out of its untrimmed size, and is drawn
  // whole.
  const int width =
      std::max(whole(frame.untrimmed.width), whole(frame.offset.x + frame.source.width));
  // With an untrimmed height of 10 and a stored part 8 high at offset 3, the frame becomes 11
  // high, so that copyBox has room for the last row.
  const int height =
      std::max(whole(frame.untrimmed.height), whole(frame.offset.y + frame.source.height));
  DrawnFrame drawn{frame.name, {width, height}};
  // Zero is a fully transparent pixel, so whatever the stored part does not cover stays clear.
  drawn.pixels.data.assign(static_cast<std::size_t>(drawn.pixels.width) * drawn.pixels.height, 0);
  copyBox(sheet, whole(frame.source.left), whole(frame.source.top), whole(frame.source.width),
          whole(frame.source.height), drawn.pixels, whole(frame.offset.x), whole(frame.offset.y));
  return drawn;
}

// Cuts a full-height strip that starts at column left. Inside this function the parameter hides
// the rounding function of the same name.
DrawnFrame part(const Pixels& whole, const std::string& name, int left, int width) {
  DrawnFrame drawn{name, {width, whole.height}};
  drawn.pixels.data.resize(static_cast<std::size_t>(width) * whole.height);
  copyBox(whole, left, 0, width, whole.height, drawn.pixels, 0, 0);
  return drawn;
}

/// For each pixel along a side, the cells that it falls in and its part in each.
std::vector<std::vector<std::pair<int, double>>> shares(int pixels, int cells) {
  std::vector<std::vector<std::pair<int, double>>> result(pixels);
  // The cell length need not be a whole number: 5 pixels over 2 cells give 2.5, so pixel 2 lies
  // half in cell 0 and half in cell 1. The parts of one pixel add up to 1, but for rounding, also
  // when there are more cells than pixels.
  const double cellLength = static_cast<double>(pixels) / cells;
  for (int cell = 0; cell < cells; ++cell) {
    const double from = cell * cellLength;
    const double to = from + cellLength;
    // The start is rounded down and the end up, to take in pixels that are only partly inside. The
    // bound by pixels keeps a rounding error in the last cell's end from indexing past the result.
    for (int pixel = static_cast<int>(from); pixel < std::min(pixels, whole(std::ceil(to)));
         ++pixel) {
      const double overlap = std::min<double>(to, pixel + 1) - std::max<double>(from, pixel);
      if (overlap > 0) result[pixel].emplace_back(cell, overlap);
    }
  }
  return result;
}

// The shift is 24 for alpha, 16 for red, 8 for green and 0 for blue; the result runs from 0 to
// 255.
double channel(std::uint32_t pixel, int shift) {
  return static_cast<double>(pixel >> shift & 0xff);
}

// Maps 0 to 255 onto 0 to 15 by rounding to the nearest step: 128 gives 7.53 and so 8. The clamp
// matters because sums of pixel shares, and colours divided by their alpha, can land slightly
// outside the range, and hexDigit indexes a table of sixteen with the result.
int nibble(double value) {
  return std::clamp(whole(value / 255 * levels), 0, static_cast<int>(levels));
}

// The value must be from 0 to 15, which nibble ensures for its callers here.
std::string hexDigit(int value) {
  return std::string(1, "0123456789abcdef"[value]);
}

std::optional<double> readPercent(const std::string& text) {
  std::istringstream in(text);
  // The classic locale fixes the decimal point as a dot, whatever the global locale is.
  in.imbue(std::locale::classic());
  double value = 0;
  // The number must reach the end of the text: "1.8" passes, while "1.8x" or an empty text gives
  // nothing.
  if (!(in >> value) || !in.eof()) return std::nullopt;
  return value;
}

/// The ground under a small cell, as a share of white: a level of its own, so that a clear cell
/// reads as one digit.
constexpr double greyGround = 8 / levels;

/// How many small cells changed, and which, for a message and for the comparison's outline.
struct DetailChange {
  // Column and row count from 0 here; describeChange adds 1 when it names them.
  struct Changed {
    int column, row;
    double by;
  };
  std::vector<Changed> cells;
  // The box around the changed cells, with right and bottom one past the last of them. It means
  // something only when cells is not empty.
  int left = 0, top = 0, right = 0, bottom = 0;
};

DetailChange detailChange(const Detail& expected, const Detail& found) {
  DetailChange change;
  // A reference without small cells, or with another number of them, yields no changes at all.
  // Callers that need to tell another shape from no change must compare the shapes themselves, as
  // describeChange does.
  if (expected.empty() || expected.columns != found.columns || expected.rows != found.rows) {
    return change;
  }
  // Left and top start at the far edge and right and bottom at 0, so the first changed cell sets
  // all four.
  change.left = found.columns;
  change.top = found.rows;
  for (int row = 0; row < found.rows; ++row) {
    for (int column = 0; column < found.columns; ++column) {
      const double by = std::abs(found.at(column, row) - expected.at(column, row));
      if (by <= detailTolerance) continue;
      change.cells.push_back({column, row, by});
      change.left = std::min(change.left, column);
      change.right = std::max(change.right, column + 1);
      change.top = std::min(change.top, row);
      change.bottom = std::max(change.bottom, row + 1);
    }
  }
  return change;
}

// The smallest share that flatColoursOf lists. It has to stay at or below half of checkedShare: a
// checked colour may lose half its share and still hold, and it can be found again only if the
// smaller share is still listed.
constexpr double listedShare = 0.0025;
// The smallest share at which describeColourChange asks for a colour's counterpart. Lesser colours
// are listed and can serve as a counterpart, but are not missed themselves.
constexpr double checkedShare = 0.01;

// Each of the four bytes may move by up to 12 on its own, alpha included.
bool nearColour(std::uint32_t a, std::uint32_t b) {
  for (const int shift : {0, 8, 16, 24}) {
    if (std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > 12) {
      return false;
    }
  }
  return true;
}

/// "#01579b 1.8%", with the alpha after the colour where it is not opaque.
std::string colourText(const FlatColour& colour) {
  std::ostringstream text;
  text << '#' << std::hex << std::setfill('0') << std::setw(6) << (colour.colour & 0xffffff);
  if (colour.colour >> 24 != 0xff) text << std::setw(2) << (colour.colour >> 24);
  // The share is kept as coarsely as it is printed: 1.84% is written as 1.8% and 23.4% as 23%, and
  // readColourText gets back only that.
  const double percent = colour.share * 100;
  text << std::dec << std::fixed << std::setprecision(percent < 10 ? 1 : 0) << ' ' << percent
       << '%';
  return text.str();
}

// The inverse of colourText, given its two words separately. Only lower-case hex digits are taken,
// and any other form gives nothing instead of throwing, so that readReference can name the line.
std::optional<FlatColour> readColourText(const std::string& colour, const std::string& share) {
  if (colour.size() != 7 && colour.size() != 9) return std::nullopt;
  if (colour[0] != '#' || share.empty() || share.back() != '%') return std::nullopt;
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < colour.size(); ++i) {
    const auto digit = std::string_view("0123456789abcdef").find(colour[i]);
    if (digit == std::string_view::npos) return std::nullopt;
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  // The text ends with the alpha, but FlatColour keeps it in the top byte. So "#01579b80" is first
  // read as 0x01579b80 and then turned into 0x8001579b, and a text of six digits is given full
  // alpha.
  if (colour.size() == 7)
    value |= 0xff000000;
  else
    value = value >> 8 | (value & 0xff) << 24;
  const auto percent = readPercent(share.substr(0, share.size() - 1));
  if (!percent) return std::nullopt;
  return FlatColour{value, *percent / 100};
}

/// "#fff" and how much of the cell it covers, for a message.
std::string describe(const Cell& cell) {
  // The test uses the rounded coverage, as cellText does, so a cell written as "." is also called
  // nothing. Past it the text has all five characters: "#2339" becomes "#233 over 60%" when the
  // alpha is 153.
  if (nibble(cell.alpha) == 0) return "nothing";
  std::string text = cellText(cell);
  return text.substr(0, 4) + " over " + std::to_string(whole(cell.alpha / 2.55)) + "%";
}

/// "icons1600" as "icons" and 1600, "800radioButtonSheet" as "radioButtonSheet" and 800; 0 for
/// no size class.
std::pair<std::string, int> splitSizeClass(const std::string& stem, bool inFront) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t digits = 0;
  if (inFront) {
    while (digits < stem.size() && digit(stem[digits])) ++digits;
    // No digits leave the stem whole with class 0. This also keeps std::stoi from being given an
    // empty text, on which it would throw.
    if (digits == 0) return {stem, 0};
    return {stem.substr(digits), std::stoi(stem.substr(0, digits))};
  }
  while (digits < stem.size() && digit(stem[stem.size() - 1 - digits])) ++digits;
  if (digits == 0) return {stem, 0};
  return {stem.substr(0, stem.size() - digits), std::stoi(stem.substr(stem.size() - digits))};
}

/// The frames of a family, as the app reads its descriptor.
std::vector<DrawnFrame> sheetFrames(const fs::path& descriptor, const fs::path& picture) {
  const SheetDescriptor sheet(nlohmann::json::parse(std::ifstream(descriptor)), picture);
  // The sheet is decoded once, and every frame of the descriptor is cut from that copy.
  const Pixels pixels = readPng(picture);
  std::vector<DrawnFrame> frames;
  for (const Frame& frame : sheet.getSheet().frames) frames.push_back(drawnFrame(pixels, frame));
  return frames;
}

}  // namespace

Pixels readPng(const fs::path& file) {
  const Surface surface(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
  // Cairo reports a file that is missing or cannot be decoded through the status of the surface it
  // returns, not by a null pointer, so the status has to be checked before the pixels are read.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return pixelsOf(surface.get());
}

void writePng(const Pixels& pixels, const fs::path& file) {
  // The temporary surface lives until the whole condition has been evaluated, so the raw pointer
  // stays valid during the write.
  if (cairo_surface_write_to_png(surfaceOf(pixels).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::vector<PictureFile> readPictures(const fs::path& imageDir) {
  std::vector<PictureFile> pictures;
  std::vector<fs::path> sheets;
  for (const auto& entry : fs::directory_iterator(imageDir)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".json") continue;
    // "modelVisualsDataA1600.json" describes "modelVisualsA1600.png".
    const auto [rest, sizeClass] = splitSizeClass(file.stem().string(), false);
    const std::size_t data = rest.rfind("Data");
    // Other JSON files are passed over without an error. A descriptor that does match must have
    // its image beside it, or readPng throws.
    if (data == std::string::npos || sizeClass == 0) continue;
    const std::string name = rest.substr(0, data) + rest.substr(data + 4);
    sheets.push_back(imageDir / (name + std::to_string(sizeClass) + ".png"));
    pictures.push_back({name, sizeClass, sheetFrames(file, sheets.back())});
  }
  // A second pass, because a directory is listed in no fixed order: every descriptor must have
  // been seen before an image can be taken to have none. The paths compare equal because both are
  // formed from imageDir and a file name.
  for (const auto& entry : fs::directory_iterator(imageDir)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".png" || std::ranges::find(sheets, file) != sheets.end()) continue;
    const std::string stem = file.stem().string();
    if (stem.ends_with("radioButtonSheet")) {
      const auto [name, sizeClass] = splitSizeClass(stem, true);
      const Pixels sheet = readPng(file);
      // The left half is off and the right half on. With an odd width the last column belongs to
      // neither.
      const int side = sheet.width / 2;
      pictures.push_back(
          {name, sizeClass, {part(sheet, "off", 0, side), part(sheet, "on", side, side)}});
      continue;
    }
    const auto [name, sizeClass] = splitSizeClass(stem, false);
    pictures.push_back({name, sizeClass, {{"whole", readPng(file)}}});
  }
  for (const PictureFile& picture : pictures) {
    // A missing size class is an error, since the class is part of the key that names the
    // reference file.
    if (picture.sizeClass == 0) throw std::runtime_error(picture.name + " names no size class");
  }
  // Keys compare as text and not by number, so "icons1600" comes before "icons800". This makes the
  // order independent of the directory listing.
  std::ranges::sort(pictures, {}, &PictureFile::key);
  return pictures;
}

/// Hands each pixel to the cells of a grid that it falls in, with its part in each, and returns the
/// area of a cell in pixels.
template <class Take>
double spreadOver(const Pixels& pixels, int columns, int rows, const Take& take) {
  // The two directions are worked out once each and multiplied per pixel: a pixel half in a column
  // and half in a row gives that cell a weight of 0.25.
  const auto across = shares(pixels.width, columns);
  const auto down = shares(pixels.height, rows);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t pixel = pixels.at(x, y);
      for (const auto& [row, rowShare] : down[y]) {
        for (const auto& [column, columnShare] : across[x]) {
          take(static_cast<std::size_t>(row) * columns + column, rowShare * columnShare, pixel);
        }
      }
    }
  }
  // This is the total weight that each cell received, fractions included, so dividing a cell's sum
  // by it gives the mean.
  return static_cast<double>(pixels.width) / columns * (static_cast<double>(pixels.height) / rows);
}

Grid gridOf(const Pixels& pixels) {
  const int longer = std::max(pixels.width, pixels.height);
  const auto cellsAlong = [&](int side) {
    // A frame of 160x80 gets 12 by 6 cells. One of 160x4 would round to 0 rows, so each side has
    // at least one cell.
    return std::max(1, whole(cellsAlongLongerSide * static_cast<double>(side) / longer));
  };
  Grid grid{cellsAlong(pixels.width), cellsAlong(pixels.height)};
  grid.cells.resize(static_cast<std::size_t>(grid.columns) * grid.rows);
  // The callback only adds up weighted channels; the loop below turns the sums into means. The
  // channels stay premultiplied, so clear pixels bring no colour of their own into the mean.
  const double cellArea = spreadOver(pixels, grid.columns, grid.rows,
                                     [&](std::size_t index, double share, std::uint32_t pixel) {
                                       Cell& cell = grid.cells[index];
                                       cell.red += share * channel(pixel, 16);
                                       cell.green += share * channel(pixel, 8);
                                       cell.blue += share * channel(pixel, 0);
                                       cell.alpha += share * channel(pixel, 24);
                                     });
  for (Cell& cell : grid.cells) {
    cell = {cell.red / cellArea, cell.green / cellArea, cell.blue / cellArea,
            cell.alpha / cellArea};
  }
  return grid;
}

Detail detailOf(const Pixels& pixels) {
  const auto cellsAlong = [](int side) {
    // A side of 480 pixels gives 40 cells. Where the side is no multiple of the cell length, the
    // cells stretch or shrink a little to fill it.
    return std::max(1, whole(static_cast<double>(side) / detailCellPixels));
  };
  Detail detail{cellsAlong(pixels.width), cellsAlong(pixels.height)};
  detail.cells.resize(static_cast<std::size_t>(detail.columns) * detail.rows);
  const double cellArea =
      spreadOver(pixels, detail.columns, detail.rows,
                 [&](std::size_t index, double share, std::uint32_t pixel) {
                   // The channels are premultiplied, so the ground is added only for the part that
                   // is not covered. A clear pixel gives 136, which is written as 8; opaque black
                   // gives 0 and opaque white 255. A white pixel at alpha 128 gives 128 + 127 * 8
                   // / 15, about 196.
                   const double brightness =
                       std::max({channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)}) +
                       (255 - channel(pixel, 24)) * greyGround;
                   detail.cells[index] += share * brightness;
                 });
  for (double& cell : detail.cells) cell /= cellArea;
  return detail;
}

double difference(const Cell& a, const Cell& b) {
  // Over white, a cell shows its channel plus 255 minus its alpha, so its change there is the
  // channel's change less the alpha's. Opaque black turned clear changes by 0 over black but by
  // 255 over white; opaque white turned clear does the reverse. Taking the larger catches both.
  const double alpha = b.alpha - a.alpha;
  double largest = 0;
  for (const double change : {b.red - a.red, b.green - a.green, b.blue - a.blue}) {
    // Over black a cell shows its premultiplied colour; over white, that and white where it is not.
    largest = std::max({largest, std::abs(change), std::abs(change - alpha)});
  }
  return largest;
}

std::vector<FlatColour> flatColoursOf(const Pixels& pixels) {
  // Only a pixel of the same colour as its four neighbours counts, which leaves out the blends
  // along every edge, however a rasteriser makes them.
  std::unordered_map<std::uint32_t, int> counts;
  // The outermost pixels lack a neighbour and are not counted, yet they belong to the area: a
  // 10x10 frame of one colour yields a share of 0.64. Expected and found are measured alike, so
  // the shares still compare.
  for (int y = 1; y + 1 < pixels.height; ++y) {
    for (int x = 1; x + 1 < pixels.width; ++x) {
      const std::uint32_t pixel = pixels.at(x, y);
      // Zero is the clear pixel. In premultiplied data it is the only one with alpha 0, so leaving
      // it out also keeps the division by alpha below from dividing by zero.
      if (pixel != 0 && pixels.at(x - 1, y) == pixel && pixels.at(x + 1, y) == pixel &&
          pixels.at(x, y - 1) == pixel && pixels.at(x, y + 1) == pixel) {
        ++counts[pixel];
      }
    }
  }
  std::vector<FlatColour> colours;
  const double area = static_cast<double>(pixels.width) * pixels.height;
  for (const auto& [pixel, count] : counts) {
    if (count < area * listedShare) continue;
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t colour = alpha << 24;
    for (const int shift : {16, 8, 0}) {
      // Undoes the premultiplication, with half the alpha added so that the whole-number division
      // rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      colour |= ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha << shift;
    }
    colours.push_back({colour, count / area});
  }
  std::ranges::sort(colours, [](const FlatColour& a, const FlatColour& b) {
    // The map yields its entries in no fixed order, so equal shares are ordered by colour to keep
    // the written reference the same from run to run.
    return a.share != b.share ? a.share > b.share : a.colour < b.colour;
  });
  return colours;
}

std::string describeColourChange(const std::vector<FlatColour>& expected,
                                 const std::vector<FlatColour>& found) {
  // Looks one way only and is called both ways round. A colour that falls from 10% to 4% is
  // reported as gone, because 4 * 2 is less than 10; one that grows from 4% to 10% is reported as
  // new.
  const auto lacking = [](const std::vector<FlatColour>& from, const std::vector<FlatColour>& in) {
    std::vector<FlatColour> missing;
    for (const FlatColour& colour : from) {
      if (colour.share < checkedShare) continue;
      const bool held = std::ranges::any_of(in, [&](const FlatColour& other) {
        return nearColour(colour.colour, other.colour) && other.share * 2 >= colour.share;
      });
      if (!held) missing.push_back(colour);
    }
    return missing;
  };
  std::string text;
  for (const auto& [colours, what] : {std::pair{lacking(expected, found), " is gone"},
                                      std::pair{lacking(found, expected), " is new"}}) {
    for (const FlatColour& colour : colours) {
      text += (text.empty() ? "" : ", ") + colourText(colour) + what;
    }
  }
  return text;
}

std::string cellText(const Cell& cell) {
  const int coverage = nibble(cell.alpha);
  // Any other coverage means an alpha of at least 8.5, so the division below cannot be by zero.
  if (coverage == 0) return ".";
  std::string text = "#";
  for (const double premultiplied : {cell.red, cell.green, cell.blue}) {
    // The colour is written as it is without its coverage, so that a half-covered red edge still
    // reads as red.
    text += hexDigit(nibble(premultiplied * 255 / cell.alpha));
  }
  return text + hexDigit(coverage);
}

std::optional<Cell> readCellText(std::string_view text) {
  if (text == ".") return Cell{};
  if (text.size() != 5 || text[0] != '#') return std::nullopt;
  double values[4]{};
  for (int i = 0; i < 4; ++i) {
    const auto digit = std::string_view("0123456789abcdef").find(text[i + 1]);
    if (digit == std::string_view::npos) return std::nullopt;
    values[i] = static_cast<double>(digit) / levels;
  }
  // The digits hold a plain colour, so it is premultiplied again to match what gridOf yields.
  // "#2339" gives alpha 153, red 20.4, and green and blue 30.6.
  const double alpha = values[3] * 255;
  return Cell{values[0] * alpha, values[1] * alpha, values[2] * alpha, alpha};
}

fs::path referenceFile(const fs::path& folder, const PictureFile& picture) {
  return folder / (picture.key() + ".txt");
}

Reference readReference(std::istream& in) {
  Reference reference;
  std::string line;
  int lineNumber = 0;
  // This always throws, and the parsing below relies on it: after a call to it, an optional is
  // read and reference.back() is used without another check.
  const auto fail = [&](const std::string& what) {
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
  };
  while (std::getline(in, line)) {
    ++lineNumber;
    // Only a '#' in the first column marks a remark. Rows of cells begin with spaces, so their
    // "#2339" is not mistaken for one.
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream words(line);
    // This prefix and "  :" must be tested before the general row of cells, which also begins with
    // a space. All three kinds belong to the latest frame line above them.
    if (line.starts_with("  colours")) {
      if (reference.empty()) fail("colours before any frame");
      std::string word;
      words >> word;
      for (std::string colour, share; words >> colour >> share;) {
        const auto flat = readColourText(colour, share);
        if (!flat) fail("\"" + colour + ' ' + share + "\" is not a colour and its share");
        reference.back().colours.push_back(*flat);
      }
      continue;
    }
    if (line.starts_with("  :")) {
      if (reference.empty()) fail("a row of small cells before any frame");
      Detail& detail = reference.back().detail;
      const std::string_view row = std::string_view(line).substr(3);
      for (const char digit : row) {
        const auto value = std::string_view("0123456789abcdef").find(digit);
        if (value == std::string_view::npos)
          fail("\"" + std::string(1, digit) + "\" is not a small cell");
        detail.cells.push_back(static_cast<double>(value) * 255 / levels);
      }
      // The first row sets the number of columns and the later ones must match it, as Detail::at
      // finds a cell by row times columns.
      if (detail.rows > 0 && static_cast<int>(row.size()) != detail.columns) {
        fail("a row of small cells of another length");
      }
      detail.columns = static_cast<int>(row.size());
      ++detail.rows;
      continue;
    }
    if (!line.starts_with(' ')) {
      FrameReference frame;
      char by = 0;
      // For "backIcon 160x160" the first number stops at the x, which is then read as a single
      // character before the height.
      if (!(words >> frame.name >> frame.width >> by >> frame.height) || by != 'x') {
        fail("a frame begins with its name and size, such as \"backIcon 160x160\"");
      }
      reference.push_back(frame);
      continue;
    }
    if (reference.empty()) fail("a row of cells before any frame");
    Grid& grid = reference.back().grid;
    int columns = 0;
    for (std::string text; words >> text; ++columns) {
      const auto cell = readCellText(text);
      if (!cell) fail("\"" + text + "\" is not a cell");
      grid.cells.push_back(*cell);
    }
    // Checked before the column count is stored, since the comparison needs the count of the rows
    // before this one.
    if (grid.rows > 0 && columns != grid.columns) fail("a row of another length");
    grid.columns = columns;
    ++grid.rows;
  }
  return reference;
}

std::string referenceText(const PictureFile& picture, const Reference& kept) {
  std::ostringstream text;
  text << "# " << picture.key()
       << ": each frame as the app draws it, in cells of its mean colour and coverage.\n"
          "# \"#2339\" is colour #233 over 9/15 of the cell; \".\" is an empty cell. The colours "
          "that\n"
          "# fill at least half a percent of the frame come first, with their shares of it.\n";
  if (picture.sizeClass == detailClass) {
    text << "# The rows after \":\" hold the brightness of cells of " << detailCellPixels
         << " pixels, 0 to f, over grey.\n";
  }
  text << "# scripts/record-pictures renews this file.\n";
  for (const DrawnFrame& frame : picture.frames) {
    const Grid grid = gridOf(frame.pixels);
    // Frames are matched by name, so the kept order does not matter, and a frame that is new
    // simply has nothing to keep.
    const auto keptFrame = std::ranges::find(kept, frame.name, &FrameReference::name);
    const bool sameShape = keptFrame != kept.end() && keptFrame->grid.columns == grid.columns &&
                           keptFrame->grid.rows == grid.rows;
    text << '\n' << frame.name << ' ' << frame.pixels.width << 'x' << frame.pixels.height << '\n';
    const std::vector<FlatColour> colours = flatColoursOf(frame.pixels);
    // The colours are kept or replaced as one line, unlike the cells, which are decided one by
    // one.
    const bool coloursHold =
        keptFrame != kept.end() && describeColourChange(keptFrame->colours, colours).empty();
    text << "  colours";
    for (const FlatColour& colour : coloursHold ? keptFrame->colours : colours) {
      text << "  " << colourText(colour);
    }
    text << '\n';
    for (int row = 0; row < grid.rows; ++row) {
      text << ' ';
      for (int column = 0; column < grid.columns; ++column) {
        const Cell& found = grid.at(column, row);
        // A kept cell goes through cellText to the same five characters it was read from. As the
        // kept value is written and not the found one, small moves over several renewals do not
        // creep along: they are still measured from the old value until they pass the tolerance.
        const bool holds =
            sameShape && difference(keptFrame->grid.at(column, row), found) <= tolerance;
        text << ' ' << std::setw(5) << cellText(holds ? keptFrame->grid.at(column, row) : found);
      }
      text << '\n';
    }
    // The small cells are written at the one class that holds them; a frame of any other class
    // ends here, and its reference reads back with an empty Detail.
    if (picture.sizeClass != detailClass) continue;
    const Detail detail = detailOf(frame.pixels);
    const Detail* keptDetail = keptFrame == kept.end() ? nullptr : &keptFrame->detail;
    // A frame kept without small cells has 0 columns and so never matches here, and the found
    // values are written.
    const bool sameDetailShape = keptDetail != nullptr && keptDetail->columns == detail.columns &&
                                 keptDetail->rows == detail.rows;
    for (int row = 0; row < detail.rows; ++row) {
      text << "  :";
      for (int column = 0; column < detail.columns; ++column) {
        const double found = detail.at(column, row);
        const bool holds =
            sameDetailShape && std::abs(keptDetail->at(column, row) - found) <= detailTolerance;
        text << hexDigit(nibble(holds ? keptDetail->at(column, row) : found));
      }
      text << '\n';
    }
  }
  return text.str();
}

std::string describeChange(const FrameReference& expected, const DrawnFrame& found) {
  std::ostringstream text;
  const Pixels& pixels = found.pixels;
  // A frame of another size ends the comparison, because its cells would cover other parts of the
  // drawing.
  if (pixels.width != expected.width || pixels.height != expected.height) {
    text << "it is " << pixels.width << 'x' << pixels.height << " pixels, not " << expected.width
         << 'x' << expected.height;
    return text.str();
  }
  const Grid grid = gridOf(pixels);
  // The sizes agree at this point, so the rows of the reference itself do not fit the present
  // grid. Grid::at must not be asked for cells that they lack.
  if (grid.columns != expected.grid.columns || grid.rows != expected.grid.rows) {
    return "the reference has cells of another shape";
  }
  struct Change {
    int column, row;
    double by;
  };
  std::vector<Change> changes;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      const double by = difference(expected.grid.at(column, row), grid.at(column, row));
      if (by > tolerance) changes.push_back({column, row, by});
    }
  }
  const std::string colourChange = describeColourChange(expected.colours, flatColoursOf(pixels));
  // Takes both ends counted from 1 and included, and gives "row 5" for equal ends or "rows 2 to
  // 4".
  const auto span = [](const char* what, int from, int to) {
    return std::string(what) + (from == to ? " " : "s ") + std::to_string(from) +
           (from == to ? "" : " to " + std::to_string(to));
  };
  std::string detailText;
  if (!expected.detail.empty()) {
    const Detail detail = detailOf(pixels);
    if (detail.columns != expected.detail.columns || detail.rows != expected.detail.rows) {
      detailText = "the reference has small cells of another shape";
    }
    // With another shape this comes back empty, so the message set just above stays as it is.
    DetailChange change = detailChange(expected.detail, detail);
    if (!change.cells.empty()) {
      std::ranges::sort(change.cells, std::greater{}, &DetailChange::Changed::by);
      const DetailChange::Changed& most = change.cells.front();
      // The box starts at 0 and ends one past its last cell, so only the start needs 1 added: a
      // change in column index 4 alone has left 4 and right 5 and reads "column 5".
      detailText = std::to_string(change.cells.size()) + " of its " +
                   std::to_string(detail.cells.size()) + " small cells look otherwise, in " +
                   span("row", change.top + 1, change.bottom) + " and " +
                   span("column", change.left + 1, change.right) +
                   " of them; the most changed, row " + std::to_string(most.row + 1) + ", column " +
                   std::to_string(most.column + 1) + ": brightness expected " +
                   hexDigit(nibble(expected.detail.at(most.column, most.row))) + ", found " +
                   hexDigit(nibble(detail.at(most.column, most.row)));
    }
  }
  // The cells may all hold while a thin stroke or a digit has changed, so colours and detail are
  // still reported here. An empty result means that none of the three differs.
  if (changes.empty()) {
    std::string only = colourChange.empty() ? "" : "its colours changed: " + colourChange;
    if (!detailText.empty())
      only += (only.empty() ? "" : "; ") + ("its detail changed: " + detailText);
    return only;
  }

  // These bounds count from 1 and include both ends, unlike the box in DetailChange, so they go to
  // span unaltered.
  int left = grid.columns, top = grid.rows, right = 0, bottom = 0;
  for (const Change& change : changes) {
    left = std::min(left, change.column + 1);
    right = std::max(right, change.column + 1);
    top = std::min(top, change.row + 1);
    bottom = std::max(bottom, change.row + 1);
  }
  text << changes.size() << " of its " << grid.cells.size() << " cells look otherwise, in "
       << span("row", top, bottom) << " and " << span("column", left, right);
  if (!colourChange.empty()) text << "; its colours changed: " << colourChange;
  if (!detailText.empty()) text << "; its detail changed: " << detailText;
  text << "; the most changed cells:";
  // The largest changes come first, and at most five are spelled out to keep the message short.
  std::ranges::sort(changes, std::greater{}, &Change::by);
  for (std::size_t i = 0; i < std::min<std::size_t>(changes.size(), 5); ++i) {
    const Change& change = changes[i];
    text << "\n    row " << change.row + 1 << ", column " << change.column + 1 << ": expected "
         << describe(expected.grid.at(change.column, change.row)) << ", found "
         << describe(grid.at(change.column, change.row));
  }
  return text.str();
}

void writeComparison(const FrameReference& expected, const DrawnFrame& found,
                     const fs::path& file) {
  const Pixels& pixels = found.pixels;
  const Grid grid = gridOf(pixels);
  // With another shape there is no cell to pair with, so the third panel's cells and outlines are
  // left out, while the reference's cells and the frame are still painted.
  const bool comparable = grid.columns == expected.grid.columns && grid.rows == expected.grid.rows;
  // Small frames are enlarged, and large ones shrunk, to about the same size.
  const double scale = 360.0 / std::max(pixels.width, pixels.height);
  const double width = pixels.width * scale;
  const double height = pixels.height * scale;
  constexpr double gap = 16;

  // Three panels and a gap around each: a frame of 160x80 has scale 2.25 and panels of 360x180,
  // which makes an image of 1144x212.
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole(3 * width + 4 * gap),
                                                   whole(height + 2 * gap)),
                        cairo_surface_destroy);
  const Context context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();
  // A checked ground, so that white and transparent tell apart.
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
  cairo_paint(cr);
  for (int y = 0; y * 8 < height + 2 * gap; ++y) {
    // Every other row starts one square further along, which makes the pattern. The squares gather
    // in one path, and the single cairo_fill after the loops paints them all.
    for (int x = (y % 2); x * 8 < 3 * width + 4 * gap; x += 2) {
      cairo_rectangle(cr, x * 8, y * 8, 8, 8);
    }
  }
  cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
  cairo_fill(cr);

  const auto paintCells = [&](const Grid& cells, double left) {
    const double cellWidth = width / cells.columns;
    const double cellHeight = height / cells.rows;
    for (int row = 0; row < cells.rows; ++row) {
      for (int column = 0; column < cells.columns; ++column) {
        const Cell& cell = cells.at(column, row);
        // A clear cell lets the checked ground show, and skipping it avoids dividing by zero in
        // the next step.
        if (cell.alpha <= 0) continue;
        // Cairo takes a source colour that is not premultiplied, from 0 to 1. Channel and alpha
        // share the scale of 0 to 255, so their quotient is already in that range.
        cairo_set_source_rgba(cr, cell.red / cell.alpha, cell.green / cell.alpha,
                              cell.blue / cell.alpha, cell.alpha / 255);
        cairo_rectangle(cr, left + column * cellWidth, gap + row * cellHeight, cellWidth,
                        cellHeight);
        cairo_fill(cr);
      }
    }
  };
  paintCells(expected.grid, gap);

  // The shift and scale are for the frame alone. Without the restore, the outlines below, which
  // are worked out in image pixels, would land elsewhere and be scaled.
  cairo_save(cr);
  cairo_translate(cr, 2 * gap + width, gap);
  cairo_scale(cr, scale, scale);
  const Surface frame = surfaceOf(pixels);
  // Cairo fixes a source to the coordinates in force when it is set, so this has to come after the
  // translate and scale.
  cairo_set_source_surface(cr, frame.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);

  const double left = 3 * gap + 2 * width;
  if (comparable) {
    paintCells(grid, left);
    const double cellWidth = width / grid.columns;
    const double cellHeight = height / grid.rows;
    // Black and white together stand out on any colour.
    for (const auto& [inset, lineWidth, shade] : {std::tuple{1.5, 3.0, 0.0}, {3.5, 1.0, 1.0}}) {
      cairo_set_line_width(cr, lineWidth);
      cairo_set_source_rgb(cr, shade, shade, shade);
      for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
          if (difference(expected.grid.at(column, row), grid.at(column, row)) <= tolerance) {
            continue;
          }
          cairo_rectangle(cr, left + column * cellWidth + inset, gap + row * cellHeight + inset,
                          cellWidth - 2 * inset, cellHeight - 2 * inset);
          cairo_stroke(cr);
        }
      }
    }
  }
  // Small cells too small to outline one by one: the box that holds those that changed, on the
  // frame and on its cells.
  const Detail detail = detailOf(pixels);
  const DetailChange change = detailChange(expected.detail, detail);
  if (!change.cells.empty()) {
    const double cellWidth = width / detail.columns;
    const double cellHeight = height / detail.rows;
    for (const double panel : {2 * gap + width, left}) {
      // Here both lines follow the same path, so the white must come second: it covers the middle
      // of the black and leaves a dark edge on either side. The outset keeps the box clear of the
      // cells it marks.
      for (const auto& [outset, lineWidth, shade] : {std::tuple{6.0, 3.0, 0.0}, {6.0, 1.0, 1.0}}) {
        cairo_set_line_width(cr, lineWidth);
        cairo_set_source_rgb(cr, shade, shade, shade);
        cairo_rectangle(cr, panel + change.left * cellWidth - outset,
                        gap + change.top * cellHeight - outset,
                        (change.right - change.left) * cellWidth + 2 * outset,
                        (change.bottom - change.top) * cellHeight + 2 * outset);
        cairo_stroke(cr);
      }
    }
  }
  // Made just before writing, so the caller need not prepare the folder; one that already exists
  // is no error.
  fs::create_directories(file.parent_path());
  if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace quorvane
