/*
 * Draws into an image surface in memory, which is replaced as a whole on resize. Rectangles, lines
 * and stroked circles are painted as paths, while filled circles and text go through the stamp
 * cache, which keeps their masks from frame to frame. Images come from the store already tinted
 * and halved. Clearing also starts a new frame for the cache, so it belongs at the beginning of
 * each frame.
 */
#include "hosts/cairo/cairo_canvas.h"

#include <numbers>
#include <stdexcept>

namespace quorvane {
namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

void traceUnitCircle(cairo_t* context) {
  cairo_arc(context, 0, 0, 1, 0, 4 * quarterTurn);
  cairo_close_path(context);
}

// Scales first, then moves, so something drawn at unit size around zero lands at the origin given.
Matrix placed(Point origin, double scale) {
  return {.a = scale, .d = scale, .tx = origin.x, .ty = origin.y};
}

}  // namespace

CairoCanvas::CairoCanvas(const std::filesystem::path& resourceFolder, Size pixels)
    : images_(resourceFolder) {
  // face() indexes this list by the enum's value, so allFonts has to follow the order of the enum.
  for (const Font font : allFonts) {
    faces_.emplace_back(resourceFolder / "fonts" / std::string(fontName(font)).append(".ttf"));
  }
  resize(pixels);
}

void CairoCanvas::resize(Size pixels) {
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(pixels.width),
                                            static_cast<int>(pixels.height)));
  context_.reset(cairo_create(surface_.get()));
  // A context made for a failed surface carries its error, so this one check covers both.
  if (cairo_status(context_.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a picture of that size");
  }
}

Size CairoCanvas::size() const {
  return {static_cast<double>(cairo_image_surface_get_width(surface_.get())),
          static_cast<double>(cairo_image_surface_get_height(surface_.get()))};
}

cairo_surface_t* CairoCanvas::surface() const {
  // Drawing may still be pending; flushing brings it into the pixels before a caller reads them.
  cairo_surface_flush(surface_.get());
  return surface_.get();
}

std::string CairoCanvas::toPng() const {
  std::string png;
  cairo_surface_write_to_png_stream(
      surface(),
      [](void* sink, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(sink)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  return png;
}

void CairoCanvas::clear(Color color) {
  stamps_.beginFrame();
  setColor(color);
  cairo_paint(context_.get());
}

void CairoCanvas::pushClip(const Box& box) {
  // Undone by popClip, so the two must come in pairs; transform_ is not part of what is saved.
  cairo_save(context_.get());
  cairo_t* context = transformed();
  cairo_rectangle(context, box.left, box.top, box.width, box.height);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);  // A soft edge slows down all that it clips.
  cairo_clip(context);
  cairo_set_antialias(context, CAIRO_ANTIALIAS_DEFAULT);
}

void CairoCanvas::popClip() {
  cairo_restore(context_.get());
}

void CairoCanvas::drawRectangle(const Box& box, double cornerRadius, const Paint& paint) {
  cairo_t* context = transformed();
  if (cornerRadius > 0) {
    const Box inner = box.grown(-cornerRadius);
    const Point centers[] = {{inner.right(), inner.bottom()},
                             {inner.left, inner.bottom()},
                             {inner.left, inner.top},
                             {inner.right(), inner.top}};
    // Angles grow from right towards bottom, so the bottom right corner comes first. Each arc is
    // joined to the last by a line, which makes the straight sides.
    double angle = 0;
    for (const Point center : centers) {
      cairo_arc(context, center.x, center.y, cornerRadius, angle, angle + quarterTurn);
      angle += quarterTurn;
    }
    cairo_close_path(context);
  } else {
    cairo_rectangle(context, box.left, box.top, box.width, box.height);
  }
  paintPath(paint);
}

void CairoCanvas::drawCircle(Point center, double radius, const Paint& paint) {
  if (radius <= 0) return;
  const Matrix toPixels = transform_ * placed(center, radius);
  if (paint.strokeWidth > 0) {
    // Only the path is traced at the circle's scale; paintPath goes back to transform_, so the
    // stroke keeps its width whatever the radius.
    setMatrix(context_.get(), toPixels);
    traceUnitCircle(context_.get());
    paintPath(paint);
  } else {
    setColor(paint.fill);
    stamps_.fill(context_.get(), "", {-1, -1, 2, 2}, toPixels, traceUnitCircle);
  }
}

void CairoCanvas::drawLine(std::span<const Point> points, Color color, double width) {
  cairo_t* context = transformed();
  // With no current point, the first call only moves there.
  for (const Point point : points) cairo_line_to(context, point.x, point.y);
  paintPath({transparent, color, width});
}

void CairoCanvas::drawText(std::string_view text, Font font, double size, Point origin,
                           Color color) {
  const FontFace& fontFace = face(font);
  const FontMetrics metrics = fontFace.metrics();
  constexpr double overhang = 0.25;  // Letters may reach beyond their advances.
  const Box bounds = {0, -metrics.ascent, fontFace.width(text), metrics.ascent + metrics.descent};
  // The stamp is a mask for the current source, so one stamp serves every colour.
  setColor(color);
  stamps_.fill(context_.get(), std::string(fontName(font)).append(text), bounds.grown(overhang),
               transform_ * placed(origin, size),
               [&](cairo_t* context) { fontFace.trace(context, text); });
}

void CairoCanvas::drawImage(const std::string& file, const Box& source, const Box& target,
                            Color tint) {
  const Matrix toPixels = transform_ * Matrix{.a = target.width / source.width,
                                              .d = target.height / source.height,
                                              .tx = target.left,
                                              .ty = target.top};
  const double scale = std::hypot(toPixels.a, toPixels.b);
  if (!(scale > 0)) return;
  // At a scale of 0.3 the logarithm gives 1.7, so one halving, and the half copy is drawn at 0.6.
  // Enlarged pictures clamp to none.
  const int halvings = std::clamp(static_cast<int>(-std::log2(scale)), 0, 8);

  cairo_t* context = context_.get();
  // Makes up for the halvings, so that the picture keeps its size.
  setMatrix(context, toPixels * placed({}, 1 << halvings));
  cairo_set_source_surface(context, images_.frame(file, source, tint, halvings), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(context, tint.alpha);
}

cairo_t* CairoCanvas::transformed() {
  setMatrix(context_.get(), transform_);
  return context_.get();
}

void CairoCanvas::setColor(Color color) {
  cairo_set_source_rgba(context_.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha);
}

void CairoCanvas::paintPath(const Paint& paint) {
  cairo_t* context = transformed();
  if (paint.fill.alpha > 0) {
    setColor(paint.fill);
    cairo_fill_preserve(context);
  }
  if (paint.strokeWidth > 0) {
    setColor(paint.stroke);
    cairo_set_line_width(context, paint.strokeWidth);
    cairo_stroke_preserve(context);
  }
  // Both calls above keep the path, so it is dropped here, or the next shape would add to it.
  cairo_new_path(context);
}

}  // namespace quorvane
