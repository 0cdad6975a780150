/*
 * Translates the engine's drawing calls into the page's functions, which take plain numbers and
 * addresses. A shape is drawn in two steps: a trace call begins the path in the page, and
 * paintPath then fills and strokes that same path. So nothing may trace another path between the
 * two.
 */
#include "hosts/web/web_canvas.h"

#include <stdexcept>

#include "hosts/web/page.h"

namespace quorvane {
namespace {

// Packs channels from 0 to 255 into one number: red 255, green 128 and blue 0 give 0xFF8000. Alpha
// is left out and has to be passed beside it.
int rgb(Color color) {
  return color.red << 16 | color.green << 8 | color.blue;
}

/// The names are literals, so each ends in a zero byte.
const char* nameOf(Font font) {
  return fontName(font).data();
}

// The fill comes first so that the stroke lies on top of it. A width of 0 means no outline,
// whatever the stroke's colour.
void paintPath(const Paint& paint) {
  if (paint.fill.alpha > 0) pageFill(rgb(paint.fill), paint.fill.alpha);
  if (paint.strokeWidth > 0) pageStroke(rgb(paint.stroke), paint.stroke.alpha, paint.strokeWidth);
}

}  // namespace

void WebCanvas::clear(Color color) {
  pageClear(rgb(color));
}

void WebCanvas::setTransform(const Matrix& transform) {
  pageSetTransform(transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty);
}

void WebCanvas::pushClip(const Box& box) {
  pagePushClip(box.left, box.top, box.width, box.height);
}

void WebCanvas::popClip() {
  pagePopClip();
}

void WebCanvas::drawRectangle(const Box& box, double cornerRadius, const Paint& paint) {
  pageTraceRectangle(box.left, box.top, box.width, box.height, cornerRadius);
  paintPath(paint);
}

void WebCanvas::drawCircle(Point center, double radius, const Paint& paint) {
  // A circle that has shrunk to nothing shows no outline either.
  if (radius <= 0) return;
  pageTraceCircle(center.x, center.y, radius);
  paintPath(paint);
}

void WebCanvas::drawLine(std::span<const Point> points, Color color, double width) {
  pageTraceLine(points.data(), points.size());
  // The transparent fill leaves just the stroke, so a bent line is not filled in as a shape.
  paintPath({transparent, color, width});
}

void WebCanvas::drawText(std::string_view text, Font font, double size, Point origin, Color color) {
  // A view need not end in a zero byte, so the length goes with it.
  pageDrawText(text.data(), text.size(), nameOf(font), size, origin.x, origin.y, rgb(color),
               color.alpha);
}

void WebCanvas::drawImage(const std::string& file, const Box& source, const Box& target,
                          Color tint) {
  pageDrawImage(file.c_str(), &source, &target, rgb(tint), tint.alpha);
}

double WebCanvas::textWidth(std::string_view text, Font font) {
  return pageTextWidth(text.data(), text.size(), nameOf(font));
}

FontMetrics WebCanvas::fontMetrics(Font font) {
  return {pageFontAscent(nameOf(font)), pageFontDescent(nameOf(font))};
}

Size WebCanvas::imageSize(const std::string& file) {
  Size size;
  // The page fills in `size` only through its address, and its answer says whether the image
  // exists.
  if (!pageImageSize(file.c_str(), &size)) throw std::runtime_error("there is no picture " + file);
  return size;
}

}  // namespace quorvane
