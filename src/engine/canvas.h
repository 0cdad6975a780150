// The seam through which the engine draws and measures. Each host implements it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/color.h"
#include "engine/geometry.h"

namespace quorvane {

enum class Font { roboto, robotoCondensed, handlee };

inline constexpr std::array allFonts = {Font::roboto, Font::robotoCondensed, Font::handlee};

/// The font's file is "fonts/", this name and ".ttf" in the resource folder.
constexpr std::string_view fontName(Font font) {
  constexpr std::array names = {"Roboto-Regular", "RobotoCondensed-Regular", "Handlee-Regular"};
  return names.at(static_cast<std::size_t>(font));
}

/// How far a line reaches above and below its baseline, at a font size of 1.
struct FontMetrics {
  double ascent = 0;
  double descent = 0;
};

struct Paint {
  Color fill = white;
  /// Centred on the shape's edge, and drawn over the fill.
  Color stroke = transparent;
  double strokeWidth = 0;
};

/// Images are named by their path in the resource folder, such as "images/icons800.png".
class Canvas {
 public:
  virtual ~Canvas() = default;

  /// Begins a frame by filling the whole surface.
  virtual void clear(Color color) = 0;

  /// Sets the transform from the coordinates of later calls to the surface's pixels.
  virtual void setTransform(const Matrix& transform) = 0;

  /// Confines drawing to a box until the matching `popClip`, which may also undo the transform.
  virtual void pushClip(const Box& box) = 0;
  virtual void popClip() = 0;

  /// The radius is at most half the shorter side.
  virtual void drawRectangle(const Box& box, double cornerRadius, const Paint& paint) = 0;
  virtual void drawCircle(Point center, double radius, const Paint& paint) = 0;
  virtual void drawLine(std::span<const Point> points, Color color, double width) = 0;

  /// One line of UTF-8 whose baseline starts at `origin`.
  virtual void drawText(std::string_view text, Font font, double size, Point origin,
                        Color color) = 0;

  /// Stretches the pixels in `source` over `target`, multiplied by the tint and its opacity.
  virtual void drawImage(const std::string& file, const Box& source, const Box& target,
                         Color tint) = 0;

  /// The sum of the characters' advances at a font size of 1. There is no hinting, kerning or
  /// ligature, so that lines break alike at every zoom and on every host.
  virtual double textWidth(std::string_view text, Font font) = 0;
  virtual FontMetrics fontMetrics(Font font) = 0;

  /// Throws std::runtime_error if there is no such image.
  virtual Size imageSize(const std::string& file) = 0;
};

}  // namespace quorvane
