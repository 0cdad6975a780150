// The canvas of the desktop host, the tests and the tools: pixels in memory, drawn by Cairo.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/canvas.h"
#include "hosts/cairo/cairo_handles.h"
#include "hosts/cairo/font_face.h"
#include "hosts/cairo/image_store.h"
#include "hosts/cairo/stamp_cache.h"

namespace quorvane {

class CairoCanvas final : public Canvas {
 public:
  /// Throws std::runtime_error if the resource folder lacks a font.
  CairoCanvas(const std::filesystem::path& resourceFolder, Size pixels);

  void resize(Size pixels);
  Size size() const;

  /// Opaque pixels, each a 32-bit word 0x00RRGGBB.
  cairo_surface_t* surface() const;

  /// The pixels as the contents of a PNG file.
  std::string toPng() const;

  void clear(Color color) override;
  void setTransform(const Matrix& transform) override { transform_ = transform; }
  void pushClip(const Box& box) override;
  void popClip() override;
  void drawRectangle(const Box& box, double cornerRadius, const Paint& paint) override;
  void drawCircle(Point center, double radius, const Paint& paint) override;
  void drawLine(std::span<const Point> points, Color color, double width) override;
  void drawText(std::string_view text, Font font, double size, Point origin, Color color) override;
  void drawImage(const std::string& file, const Box& source, const Box& target,
                 Color tint) override;
  double textWidth(std::string_view text, Font font) override { return face(font).width(text); }
  FontMetrics fontMetrics(Font font) override { return face(font).metrics(); }
  Size imageSize(const std::string& file) override { return images_.sizeOf(file); }

 private:
  const FontFace& face(Font font) const { return faces_[static_cast<std::size_t>(font)]; }
  cairo_t* transformed();
  void setColor(Color color);
  void paintPath(const Paint& paint);

  std::vector<FontFace> faces_;
  ImageStore images_;
  StampCache stamps_;
  CairoSurface surface_;
  CairoContext context_;
  Matrix transform_;
};

}  // namespace quorvane
