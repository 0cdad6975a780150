/*
 * Turns one sheet's layout into the JSON for one density. Each length is scaled from the reference
 * class, and each frame becomes a record in an array. A second object maps the frame's name to its
 * number in that array.
 */
#include "descriptor.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quorvane {
namespace {

using Json = nlohmann::ordered_json;

Json describe(const FrameLayout& frame, Density density) {
  const int width = density.pixels(frame.width);
  const int height = density.pixels(frame.height);
  Json record{{"x", density.pixels(frame.x)},
              {"y", density.pixels(frame.y)},
              {"width", width},
              {"height", height}};

  // A drawing is rounded up to whole pixels, so one density may trim a frame that another does not.
  const int wholeWidth = static_cast<int>(std::ceil(frame.untrimmedWidth * density.scale()));
  const int wholeHeight = static_cast<int>(std::ceil(frame.untrimmedHeight * density.scale()));
  // Take a stored width of 100 for a drawing 99.5 wide: at 1600 both come to 100 and nothing is
  // added, but at 3200 they are 200 and 199, so the record gains all four fields.
  if (frame.offsetX != 0 || frame.offsetY != 0 || wholeWidth != width || wholeHeight != height) {
    record["offsetX"] = density.pixels(frame.offsetX);
    record["offsetY"] = density.pixels(frame.offsetY);
    record["untrimmedWidth"] = wholeWidth;
    record["untrimmedHeight"] = wholeHeight;
  }
  return record;
}

}  // namespace

void writeDescriptor(const SheetLayout& sheet, Density density, const std::filesystem::path& file) {
  Json frames = Json::array();
  Json frameIndex = Json::object();
  for (const FrameLayout& frame : sheet.frames) {
    frames.push_back(describe(frame, density));
    // Read after the push, so frame numbers start at 1.
    frameIndex[frame.name] = frames.size();
  }
  const Json layout{{"width", density.pixels(sheet.width)},
                    {"height", density.pixels(sheet.height)},
                    {"frames", frames}};

  std::ofstream stream(file);
  // `std::endl` flushes, so a failed write shows in the check below.
  stream << Json{{"sheet", layout}, {"frameIndex", frameIndex}} << std::endl;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace quorvane
