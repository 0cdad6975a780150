// Every picture that the build makes, each frame as the app draws it, and the coarse grid of
// colours by which the tests hold it. The grid is coarse enough that a rasteriser which blends an
// edge a little differently leaves it as it was, and fine enough that a changed colour, a swapped
// frame, or a part moved or lost, changes some cell by more than that. Finer details, a digit or
// a letter, show in small cells of brightness at the largest class.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

/// Premultiplied, alpha in the top byte, as Cairo keeps them.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;

  std::uint32_t at(int x, int y) const { return data.at(y * width + x); }
  std::uint32_t& at(int x, int y) { return data.at(y * width + x); }
};

Pixels readPng(const std::filesystem::path& file);
void writePng(const Pixels& pixels, const std::filesystem::path& file);

/// A picture as the app puts it on the screen: a sheet's frame has its stored part at its offset
/// within its untrimmed size.
struct DrawnFrame {
  std::string name;
  Pixels pixels;
};

/// One image file of one size class, and the frames that the app cuts from it.
struct PictureFile {
  /// The file's name without its size class: "icons", "modelVisualsA", "radioButtonSheet".
  std::string name;
  int sizeClass = 0;
  std::vector<DrawnFrame> frames;

  /// "icons1600", which also names its reference.
  std::string key() const { return name + std::to_string(sizeClass); }
};

/// Each sheet that has a descriptor, by its frames; the radio button's sheet by its halves, as the
/// app halves it; any other image as one frame. Ordered by key.
std::vector<PictureFile> readPictures(const std::filesystem::path& imageDir);

/// The mean over a cell, premultiplied, each of 0 to 255.
struct Cell {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;
};

struct Grid {
  int columns = 0;
  int rows = 0;
  /// Row by row, from the top left.
  std::vector<Cell> cells;

  const Cell& at(int column, int row) const { return cells.at(row * columns + column); }
};

/// Twelve cells along the longer side, and square cells as nearly as whole numbers of them allow.
/// A pixel that two cells share counts to each by its part in it.
Grid gridOf(const Pixels& pixels);

/// How differently the two cells look, over white or over black, whichever shows it more: the
/// largest change of a channel, from 0 to 255.
double difference(const Cell& a, const Cell& b);

/// The difference that a cell may show before a pupil could see it. An edge that a rasteriser
/// blends otherwise stays well within it: a frame drawn at twice the density and halved differs
/// from the frame drawn at its class by no more than 20 in any cell. A quarter of a cell turned
/// from white to red, or an edge moved by a quarter of a cell, goes beyond it.
inline constexpr double tolerance = 40;

/// A digit on an axis or a letter on an icon is too small a part of any cell to move its mean, so
/// the frames of one class are also held by the brightness of small cells. Every class is drawn
/// from the same drawing, and only the largest holds this: there a cell has the most pixels, and so
/// an edge blended otherwise, drawn half a pixel over, or not blended at all, the least weight.
inline constexpr int detailClass = 3200;
/// Of the class's pixels: six of the drawing's units, or a third of a digit's height.
inline constexpr int detailCellPixels = 12;

/// Each small cell's brightness, from 0 to 255: its mean over the cell of each pixel's brightest
/// channel, over a mid grey, so that white and dark ink both show on a clear ground.
struct Detail {
  int columns = 0;
  int rows = 0;
  std::vector<double> cells;

  double at(int column, int row) const { return cells.at(row * columns + column); }
  bool empty() const { return cells.empty(); }
};

Detail detailOf(const Pixels& pixels);

/// The change of a small cell's brightness that a rasteriser may make. Measured on every drawing at
/// class 3200 against its reference: drawn half a pixel over, a cell moves by up to 24; without
/// anti-aliasing, by 19; drawn at twice the density and halved, by 9, no more than the palette and
/// the reference's sixteen levels alone. A digit or a letter changed, or the exit's door knob lost,
/// moves some cell by 94 or more.
inline constexpr double detailTolerance = 48;

/// "#2339": the mean colour and the coverage, from 0 to f, at four bits each; "." for nothing.
std::string cellText(const Cell& cell);
std::optional<Cell> readCellText(std::string_view text);

/// A colour that fills a part of a frame, and the share of the frame's area that it fills exactly.
/// A thin curve or outline is a small part of any cell, but not of these: the colour of a stroke
/// shows here when the cells could not tell it.
struct FlatColour {
  /// Not premultiplied, alpha in the top byte.
  std::uint32_t colour = 0;
  double share = 0;
};

/// The colours that fill at least half a percent of the frame, the largest share first. The
/// blends along edges are spread over so many colours that none of them counts.
std::vector<FlatColour> flatColoursOf(const Pixels& pixels);

/// Empty if the two hold the same colours; otherwise what came and what went. Only a colour of at
/// least 2% must be in both, with no less than half its share in the other, and a colour may move
/// by a few steps, as the palette moves it.
std::string describeColourChange(const std::vector<FlatColour>& expected,
                                 const std::vector<FlatColour>& found);

/// A frame as its reference holds it.
struct FrameReference {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<FlatColour> colours;
  Grid grid;
  /// Only at the detail class.
  Detail detail;
};

/// The frames of one picture file, in the picture's order.
using Reference = std::vector<FrameReference>;

std::filesystem::path referenceFile(const std::filesystem::path& folder,
                                    const PictureFile& picture);
/// Throws if the text is not a reference.
Reference readReference(std::istream& in);
/// Where a frame's kept cell still holds for what is found, the kept text is written again, so that
/// renewing the reference after a change rewrites only the cells that changed.
std::string referenceText(const PictureFile& picture, const Reference& kept);

/// Empty if the frame is as its reference holds it; otherwise what changed, in words, naming the
/// cells by row and column from 1 at the top left.
std::string describeChange(const FrameReference& expected, const DrawnFrame& found);

/// Expected | found | difference, side by side, each as large as is easy to look at: the
/// reference's cells, the frame itself, and its own cells, those that differ outlined.
void writeComparison(const FrameReference& expected, const DrawnFrame& found,
                     const std::filesystem::path& file);

}  // namespace quorvane
