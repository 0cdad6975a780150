// The canvas of the browser host: every call goes on to the page's 2D canvas.
#pragma once

#include "engine/canvas.h"

namespace quorvane {

// Adds no state of its own: the transform, the clips and the choice between screen and photo are
// set through the page's functions. So all instances draw to the same place, and
// WebHost::savePhoto can make a canvas for one photo and drop it afterwards.
class WebCanvas final : public Canvas {
 public:
  void clear(Color color) override;
  void setTransform(const Matrix& transform) override;
  void pushClip(const Box& box) override;
  void popClip() override;
  void drawRectangle(const Box& box, double cornerRadius, const Paint& paint) override;
  void drawCircle(Point center, double radius, const Paint& paint) override;
  void drawLine(std::span<const Point> points, Color color, double width) override;
  void drawText(std::string_view text, Font font, double size, Point origin, Color color) override;
  void drawImage(const std::string& file, const Box& source, const Box& target,
                 Color tint) override;
  double textWidth(std::string_view text, Font font) override;
  FontMetrics fontMetrics(Font font) override;
  // Throws std::runtime_error if the page has no such image.
  Size imageSize(const std::string& file) override;
};

}  // namespace quorvane
