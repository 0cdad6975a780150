/*
 * Draws a frame as if its cut-away borders were still there: the shape takes the untrimmed size,
 * and the stored pixels are painted at their offset within it.
 */
#include "engine/image.h"

namespace quorvane {

Frame wholeImage(Canvas& ruler, const std::string& file) {
  const Size size = ruler.imageSize(file);
  return {.name = file, .file = file, .source = {0, 0, size.width, size.height}, .untrimmed = size};
}

Image::Image(Group& parent, Frame frame, Point position, double scale)
    : Shape(parent, position, frame.untrimmed, white), frame_(std::move(frame)) {
  setScale(scale);
}

void Image::drawShape(Canvas& canvas, const Paint& paint) const {
  const Box box = localBounds();
  // With a box whose left is -50 and an offset of 10, the pixels start at -40.
  const Box target = {box.left + frame_.offset.x, box.top + frame_.offset.y, frame_.source.width,
                      frame_.source.height};
  canvas.drawImage(frame_.file, frame_.source, target, paint.fill);
  if (paint.strokeWidth > 0) {
    canvas.drawRectangle(box, 0, {transparent, paint.stroke, paint.strokeWidth});
  }
}

}  // namespace quorvane
