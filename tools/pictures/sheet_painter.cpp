/*
 * Builds one sheet picture at one density by rendering each frame's SVG alone and pasting it into
 * place. A drawing is first loaded and its viewBox checked, then rendered with a margin, then its
 * ink is measured against the rectangle the layout stores. A failed check throws through reject()
 * with the file's path, so no partly painted sheet is returned.
 */
#include "sheet_painter.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// Pixels of room around a drawing, so that ink which leaves it is noticed instead of cut off.
constexpr int margin = 8;

template <class... Parts>
[[noreturn]] void reject(const fs::path& file, const Parts&... parts) {
  std::ostringstream message;
  message << file.string() << ": ";
  (message << ... << parts);
  throw std::runtime_error(message.str());
}

Drawing load(const fs::path& file, const FrameLayout& frame) {
  g_autoptr(GError) error = nullptr;
  Drawing drawing(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
  if (!drawing) reject(file, error->message);

  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(drawing.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                       &viewBox);
  // Layout offsets are in viewBox units, so a drawing of another size would be scaled to fit and
  // its offsets would no longer match.
  if (viewBox.width != frame.untrimmedWidth || viewBox.height != frame.untrimmedHeight) {
    reject(file, "the viewBox must be ", frame.untrimmedWidth, " x ", frame.untrimmedHeight);
  }
  return drawing;
}

/// The whole drawing, with the margin on every side.
Bitmap render(const fs::path& file, const FrameLayout& frame, Density density) {
  const RsvgRectangle viewport{margin, margin, frame.untrimmedWidth * density.scale(),
                               frame.untrimmedHeight * density.scale()};
  // Rounded up so that a fractional edge keeps its pixel: a width of 101 at scale 0.5 gives 51 +
  // 16 = 67.
  Bitmap bitmap(static_cast<int>(std::ceil(viewport.width)) + 2 * margin,
                static_cast<int>(std::ceil(viewport.height)) + 2 * margin);
  g_autoptr(GError) error = nullptr;
  // The handle from load() is a temporary that lives until this condition has been evaluated,
  // which covers the call.
  if (!rsvg_handle_render_document(load(file, frame).get(), bitmap.context(), &viewport, &error)) {
    reject(file, error->message);
  }
  return bitmap;
}

void checkInk(const fs::path& file, const PixelBox& ink, const FrameLayout& frame,
              Density density) {
  // An empty box has to be caught here, since its edges could pass the comparisons below.
  if (ink.left >= ink.right) reject(file, "the drawing is blank");

  // Undoes the margin, then the scale: at scale 0.5, pixel 13 becomes (13 - 8) / 0.5 = 10.
  const auto inDrawing = [&](int pixel) { return (pixel - margin) / density.scale(); };
  const double left = inDrawing(ink.left);
  const double top = inDrawing(ink.top);
  const double right = inDrawing(ink.right);
  const double bottom = inDrawing(ink.bottom);
  const int storedRight = frame.offsetX + frame.width;
  const int storedBottom = frame.offsetY + frame.height;
  if (left < frame.offsetX || top < frame.offsetY || right > storedRight || bottom > storedBottom) {
    reject(file, "the ink reaches from (", left, ", ", top, ") to (", right, ", ", bottom,
           "), but the sheet stores only (", frame.offsetX, ", ", frame.offsetY, ") to (",
           storedRight, ", ", storedBottom, ")");
  }
}

}  // namespace

Bitmap paintSheet(const SheetLayout& sheet, Density density, const fs::path& artDir) {
  Bitmap picture(density.pixels(sheet.width), density.pixels(sheet.height));
  for (const FrameLayout& frame : sheet.frames) {
    const fs::path file = artDir / sheet.family() / (frame.name + ".svg");
    const Bitmap drawing = render(file, frame, density);
    checkInk(file, drawing.inkBox(), frame, density);
    // The margin is in output pixels, so it comes off after scaling. With x = 200 and offsetX =
    // 10, the untrimmed drawing starts at 190 in layout units, which puts its stored part at 200.
    picture.paste(drawing, density.pixels(frame.x - frame.offsetX) - margin,
                  density.pixels(frame.y - frame.offsetY) - margin);
  }
  return picture;
}

}  // namespace quorvane
